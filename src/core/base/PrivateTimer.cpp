/*
 * Adds up frame time until it passes the total, then runs the stored action once.
 */
#include "core/base/PrivateTimer.h"

#include "engine/platform/Time.h"

namespace core {

using namespace engine;

PrivateTimer::PrivateTimer(float totalTime, Action nextAction)
    : m_totalTime(totalTime), m_nextAction(std::move(nextAction)), m_active(true) {}

void PrivateTimer::Update() {
    if (!m_active)
        return;
    m_time += Time::Delta();
    if (m_totalTime < m_time) {
        // Cleared before the call, since the action may destroy this timer or put another in its
        // place.
        m_active = false;
        InvokeOnce(m_nextAction);
    }
}

void PrivateTimer::NotifyDestroy() {
    m_active = false;
    m_nextAction = nullptr;
}

} // namespace core
