/*
 * Looks up the cat-paw logic in the rules object, which keeps ownership of it.
 */
#include "board/elements/catpaw/CatPawCandyFamily.h"

#include "board/elements/catpaw/Match3CatPawCandyLogic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* CatPawCandyLogicOf(const Match3Logic& rules) {
    return rules.m_catPawCandy.get();
}

} // namespace board
