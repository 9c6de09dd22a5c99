#pragma once

#include "board/data/RandArea.h"
#include "board/model/Area.h"
#include "engine/util/Event.h"
#include "engine/util/Handle.h"

#include <optional>
#include <set>

namespace board {

class GameRandom;
class Match3Logic;

// A bread or a salmon.
struct UnderIceItemRuntime {
    CellRange Cells() const { return {pos, size.x, size.y}; }
    bool Contains(int x, int y) const { return Cells().Contains({x, y}); }

    Position pos;
    Position size;
    // One that is hidden waits for a big ice creator to cover it, and cannot be collected before.
    bool visible = true;
    // Its packed cells that are still under ice, and those that a big ice creator has reached.
    std::set<int> ice;
    std::set<int> bigIceCreatorCover;
};

// The breads and salmons under the ice. A bread is collected when the last ice over it breaks; a salmon is cut into
// slices, which fly onto plain pieces.
class Match3UnderIceLayerLogic {
public:
    Match3UnderIceLayerLogic(Match3Logic& logic, GameRandom& random);

    // Puts each item at a random place inside its area.
    void InitData(GameRandom& random);
    // The last ice on a cell has broken.
    void Collect(int x, int y);
    // A big ice creator has spread its ice.
    void RefreshObject();
    // Slices the waiting salmons once all their cuts have played. True when it did.
    bool OnDelayProcess();

    bool HasFlyingSalmon() const { return flyingSalmon > 0; }
    bool HasDelaySalmon() const { return !m_delaySalmon.empty(); }
    bool Exist(int x, int y) const { return map(x, y); }
    // The slices that the salmons still under the ice will give.
    int GetSlicedSalmonNum() const;

    std::vector<UnderIceItemRuntime> breads;
    std::vector<UnderIceItemRuntime> salmons;

private:
    using Items = std::vector<UnderIceItemRuntime>;

    void PlaceItems(Items& items, const std::vector<RandArea>& areas, GameRandom& random);
    void InitObject(Items& items);
    void RefreshCells(UnderIceItemRuntime& item) const;
    void MarkCells(const UnderIceItemRuntime& item, bool present);
    // The index of the item that breaking this cell's ice has freed.
    std::optional<int> BreakIce(Items& items, Position cell);
    void CollectBread(Position cell);
    void CollectSalmon(Position cell);
    void StartCut(const UnderIceItemRuntime& salmon);
    void Slice(const UnderIceItemRuntime& salmon, std::vector<Position>& taken);
    void LandSlice(Position cell);

    Match3Logic& m_logic;
    Grid<bool> map;
    Items m_delaySalmon;
    std::vector<engine::NodeHandle> salmonObject;
    int flyingSalmon = 0;
    int cuttingSalmon = 0;
    engine::Lifetime m_lifetime;
};

} // namespace board
