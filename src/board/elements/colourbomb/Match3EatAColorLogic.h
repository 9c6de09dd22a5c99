#pragma once

#include "board/model/Position.h"
#include "board/model/TBlockColor.h"

#include <vector>

namespace board {

class Match3Logic;

// Decides which cells a colour bomb eats.
class Match3EatAColorLogic {
public:
    explicit Match3EatAColorLogic(Match3Logic& logic) : m_logic(logic) {}

    // Column by column. The "colour" EatAColor stands for everything.
    std::vector<Position> GetEatList(TBlockColor color) const;
    // Whether a colour bomb of a plain colour could eat what stands there.
    bool IsEatAColorEatBlock(int x, int y) const;

private:
    bool IsEatenWithEverything(Position p) const;

    Match3Logic& m_logic;
};

} // namespace board
