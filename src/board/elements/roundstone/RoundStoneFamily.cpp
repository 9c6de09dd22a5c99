/*
 * Fetches the round stone logic from the rules, which go on owning it.
 */
#include "board/elements/roundstone/RoundStoneFamily.h"

#include "board/elements/roundstone/Match3RoundStoneLogic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* RoundStoneLogicOf(const Match3Logic& rules) {
    return rules.m_roundStone.get();
}

} // namespace board
