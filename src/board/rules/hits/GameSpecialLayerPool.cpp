/*
 * Empties the queue from the back, removing each cell before its match test, so cells queued by
 * that test are not disturbed.
 */
#include "board/rules/hits/GameSpecialLayerPool.h"

#include "board/rules/Match3Logic.h"

namespace board {

bool GameSpecialLayerPool::OnDelayProcess() {
    if (eatPos.empty())
        return false;
    for (int i = engine::Count(eatPos) - 1; i >= 0; --i) {
        const Position cell = eatPos.at(i).pos;
        eatPos.erase(eatPos.begin() + i);
        m_logic.EatMatchResultSecondCheck(cell, true);
    }
    return true;
}

} // namespace board
