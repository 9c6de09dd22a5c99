/*
 * Looks up the chips logic in the rules object, which keeps ownership.
 */
#include "board/elements/chips/ChipsFamily.h"

#include "board/elements/chips/Match3ChipsLogic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* ChipsLogicOf(const Match3Logic& rules) {
    return rules.m_chips.get();
}

} // namespace board
