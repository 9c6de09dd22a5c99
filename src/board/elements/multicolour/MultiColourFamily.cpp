/*
 * Lets the family table reach the multi-colour logic that a given rules object holds.
 */
#include "board/elements/multicolour/MultiColourFamily.h"

#include "board/elements/multicolour/Match3MultipleColorLogic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* MultipleColorLogicOf(const Match3Logic& rules) {
    return rules.m_multipleColor.get();
}

} // namespace board
