/*
 * Hands out the one-cell and the four-cell wheel logic as borrowed pointers; the rules object
 * keeps ownership of both.
 */
#include "board/elements/rotatecolors/RotatingColoursFamily.h"

#include "board/elements/rotatecolors/Match3RotateColorsLogic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* RotateColorsLogicOf(const Match3Logic& rules) {
    return rules.m_rotateColors.get();
}

ElementLogic* BigRotateColorsLogicOf(const Match3Logic& rules) {
    return rules.m_bigRotateColors.get();
}

} // namespace board
