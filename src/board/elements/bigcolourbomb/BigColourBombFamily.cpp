/*
 * Returns the board's big colour bomb logic as a plain ElementLogic pointer, without handing over
 * ownership.
 */
#include "board/elements/bigcolourbomb/BigColourBombFamily.h"

#include "board/elements/bigcolourbomb/Match3BigEatAColor2Logic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* BigEatAColor2LogicOf(const Match3Logic& rules) {
    return rules.m_bigEatAColor2.get();
}

} // namespace board
