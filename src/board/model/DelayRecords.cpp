/*
 * Copies every field, then replaces block, which would otherwise still point to the source board's
 * piece.
 */
#include "board/model/DelayRecords.h"

#include "board/rules/Match3Logic.h"

namespace board {

DelayProceedGrid::DelayProceedGrid(const DelayProceedGrid& other, const Match3Logic& logic) : DelayProceedGrid(other) {
    block = logic.GetBlock(x, y);
}

} // namespace board
