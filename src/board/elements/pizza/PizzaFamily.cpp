/*
 * Finds, for the family table, the logic of each kind of box in a given rules object.
 */
#include "board/elements/pizza/PizzaFamily.h"

#include "board/elements/pizza/Match3PizzaLogic.h"
#include "board/rules/Match3Logic.h"

namespace board {

ElementLogic* PizzaLogicOf(const Match3Logic& rules) {
    return rules.m_pizza.get();
}

ElementLogic* PizzaSoftBoxLogicOf(const Match3Logic& rules) {
    return rules.m_pizzaSoftBox.get();
}

} // namespace board
