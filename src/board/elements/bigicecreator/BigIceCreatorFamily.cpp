/*
 * Returns the board's big ice creator logic as a plain ElementLogic pointer, without handing over
 * ownership.
 */
#include "board/elements/bigicecreator/BigIceCreatorFamily.h"

#include "board/elements/bigicecreator/Match3BigIceCreatorLogic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* BigIceCreatorLogicOf(const Match3Logic& rules) {
    return rules.m_bigIceCreator.get();
}

} // namespace board
