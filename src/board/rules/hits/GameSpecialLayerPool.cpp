#include "board/rules/hits/GameSpecialLayerPool.h"

#include "board/rules/Match3Logic.h"

namespace board {

bool GameSpecialLayerPool::OnDelayProcess() {
    if (m_eatPos.empty())
        return false;
    for (int i = engine::Count(m_eatPos) - 1; i >= 0; --i) {
        const Position cell = m_eatPos.at(i);
        m_eatPos.erase(m_eatPos.begin() + i);
        m_logic.EatMatchResultSecondCheck(cell, true);
    }
    return true;
}

} // namespace board
