/*
 * Finds the logic of the waking blocks in the rules, which keep owning it.
 */
#include "board/elements/invoke/InvokeBlockFamily.h"

#include "board/elements/invoke/Match3InvokeBlockLogic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* InvokeBlockLogicOf(const Match3Logic& rules) {
    return rules.m_invokeBlock.get();
}

} // namespace board
