/*
 * Looks up the staged collector logic in the rules and returns it without passing on ownership.
 */
#include "board/elements/stagedcollect/StagedCollectorFamily.h"

#include "board/elements/stagedcollect/Match3BigStagedCollectLogic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* BigStagedCollectLogicOf(const Match3Logic& rules) {
    return rules.m_bigStagedCollect.get();
}

} // namespace board
