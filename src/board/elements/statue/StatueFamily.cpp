/*
 * Returns the statue logic that the rules hold and continue to own.
 */
#include "board/elements/statue/StatueFamily.h"

#include "board/elements/statue/Match3StatueLogic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* StatueLogicOf(const Match3Logic& rules) {
    return rules.m_statue.get();
}

} // namespace board
