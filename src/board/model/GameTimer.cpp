/*
 * Keeps a clock advanced by frame time and a list of actions stamped with the time they fall due.
 * Clear also raises a counter, which is how a running Update notices that its list has gone.
 */
#include "board/model/GameTimer.h"

#include "engine/util/Checked.h"
#include "engine/util/Numbers.h"

namespace board {

void GameTimer::Update(float dt) {
    m_currentGameTime += dt;
    const int clearCount = m_clearCount;
    // Going backwards, an erase shifts only entries already visited, and actions added meanwhile
    // land at i or above, out of reach.
    for (int i = engine::Count(m_delayActoinList) - 1; i >= 0 && m_clearCount == clearCount; --i) {
        if (m_delayActoinList.at(i).startTime >= m_currentGameTime)
            continue;
        // Taken out of the list before it runs, since the action may add to the list or clear it.
        const engine::Action action = std::move(m_delayActoinList[i].action);
        m_delayActoinList.erase(m_delayActoinList.begin() + i);
        action();
    }
}

void GameTimer::AddDelayFunc(float delay, engine::Action action) {
    if (delay == 0)
        action();
    else
        m_delayActoinList.push_back({m_currentGameTime + delay, std::move(action)});
}

int64_t GameTimer::MillisecondNow() const {
    return engine::TruncateToLong(m_currentGameTime * 1000);
}

void GameTimer::Clear() {
    m_delayActoinList.clear();
    ++m_clearCount;
}

void GameTimer::DeepCopy(const GameTimer& other) {
    Clear();
    m_currentGameTime = other.m_currentGameTime;
}

} // namespace board
