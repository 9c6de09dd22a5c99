/*
 * Looks up the logics of the regrowing block and of its level target version in the rules.
 */
#include "board/elements/growhp/GrowHpFamily.h"

#include "board/elements/growhp/Match3GrowHpLogic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* GrowHpLogicOf(const Match3Logic& rules) {
    return rules.m_growHp.get();
}

ElementLogic* GrowHpCollectLogicOf(const Match3Logic& rules) {
    return rules.m_growHpCollect.get();
}

} // namespace board
