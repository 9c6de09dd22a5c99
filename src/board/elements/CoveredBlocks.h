#pragma once

#include "board/model/Grid.h"

namespace board {

class Match3Logic;

// Hides and locks the pieces on the cells that a cover's map marks.
void HideCoveredBlocks(Match3Logic& logic, const Grid<bool>& map);

// Takes a cell off a cover's map, shows its piece again and tests it for a match.
void UncoverCell(Match3Logic& logic, Grid<bool>& map, Position cell);

} // namespace board
