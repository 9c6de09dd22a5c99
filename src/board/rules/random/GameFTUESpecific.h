#pragma once

#include "board/model/Position.h"
#include "board/model/TBlockColor.h"

#include <span>

namespace board {

// The random choices that tutorial levels replace with fixed cells, so that their texts can point at them. Each fires
// once a play; a position is unavailable when nothing fires.
class GameFTUESpecific {
public:
    // Where cream and growing ice spread to.
    Position SelfGrow();
    Position SelfGrowIce();
    // Where the energy meter puts a colour bomb.
    Position Rainbow();
    // Whether that random box opens into a colour bomb.
    bool Randbox(Position pos);

    // Where the pre-level boosters land.
    Position Bomb2();
    Position Bomb3();
    Position EatAColor();

    // These replace as many of the targets as they have cells for.
    void BigChocolate(std::span<Position> posList);
    void Salmon(std::span<Position> posList);

    // No tutorial fixes these.
    TBlockColor RainbowColor() const { return TBlockColor::None; }
    void PlaneFactory(std::span<Position> /*toList*/) const {}
    void PlaneModifyFactory(std::span<Position> /*posList*/) const {}
    void PlaneBless(std::span<Position> /*toList*/) const {}

private:
    // Sets the flag when it fires.
    static bool Fires(int level, bool& fired);
    static Position CellWhenFires(int level, bool& fired, Position cell);

    bool m_ftueSignal1 = false;
    bool m_ftueSignal2 = false;
    bool m_ftueSignal3 = false;
    bool m_ftueSignal4 = false;
};

} // namespace board
