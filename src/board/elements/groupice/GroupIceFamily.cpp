/*
 * Hands out the logic for ice-ringed blocks as a pointer that the rules keep owning.
 */
#include "board/elements/groupice/GroupIceFamily.h"

#include "board/elements/groupice/Match3GroupIceBlockLogic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* GroupIceLogicOf(const Match3Logic& rules) {
    return rules.m_groupIce.get();
}

} // namespace board
