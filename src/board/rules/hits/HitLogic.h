#pragma once

#include "board/model/DelayRecords.h"

namespace board {

// The one entry through which the rules, the elements and level play hit a cell.
class HitLogic {
public:
    explicit HitLogic(Match3Logic& logic) : m_logic(logic) {}

    // Offers a special's hit to the cell's layers and obstacles. True when one of them absorbed it.
    bool Special(Position pos, bool isBomb, bool isPlane, float delay);
    // Eats the cell's piece.
    void Block(Position position, bool bExpoded, Position eatPos, float delay, bool clearAround, bool isEatAColor2);
    // The same for a piece that a special has struck.
    void Blast(Position pos, float delay, bool clearAround);
    // Breaks a layer of ice, unless the piece on it keeps hits off.
    bool Ice(Position pos, bool isSpecial);
    // Hits the four neighbours on behalf of an eaten piece of that kind.
    void ClearAround(Position pos, TBlockColor color);
    // Runs the after-effects of an eaten cell.
    void Environment(const DelayProceedGrid& processGrid);
    void Bottle(Position pos, TBlockColor color, TDirection dir);

private:
    Match3Logic& m_logic;
};

} // namespace board
