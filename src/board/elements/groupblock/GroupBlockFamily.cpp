/*
 * Returns the rules' own logic object for each of the three group block kinds, as a plain pointer
 * that the rules keep owning.
 */
#include "board/elements/groupblock/GroupBlockFamily.h"

#include "board/elements/groupblock/Match3GroupBlockLogic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* GroupBlock1LogicOf(const Match3Logic& rules) {
    return rules.m_groupBlock1.get();
}

ElementLogic* GroupBlock2LogicOf(const Match3Logic& rules) {
    return rules.m_groupBlock2.get();
}

ElementLogic* GroupBlock3LogicOf(const Match3Logic& rules) {
    return rules.m_groupBlock3.get();
}

} // namespace board
