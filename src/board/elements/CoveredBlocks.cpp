/*
 * Hides and locks the pieces under a cover, then releases them cell by cell. Both steps work from
 * the cover's map, which the caller owns.
 */
#include "board/elements/CoveredBlocks.h"

#include "board/rules/Match3Logic.h"

namespace board {

void HideCoveredBlocks(Match3Logic& logic, const Grid<bool>& map) {
    for (const Position cell : AllCells) {
        if (const BlockPtr block = map[cell] ? logic.GetBlock(cell) : nullptr) {
            block->SetVisible(false);
            block->SetCurState(BlockState::Locked);
        }
    }
}

void UncoverCell(Match3Logic& logic, Grid<bool>& map, Position cell) {
    map[cell] = false;
    if (const BlockPtr block = logic.GetBlock(cell)) {
        block->InitLockState(cell.x, cell.y);
        block->SetVisible(true);
        block->RefreshBlock();
    }
    // Runs for a cell without a piece too.
    logic.EatMatchResultSecondCheck(cell, false);
}

} // namespace board
