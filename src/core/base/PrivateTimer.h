#pragma once

#include "engine/util/Event.h"

namespace core {

// A one-shot delay that moves only when its owner calls Update. Its action may replace or destroy the timer.
class PrivateTimer {
public:
    // One that never fires.
    PrivateTimer() = default;
    PrivateTimer(float totalTime, engine::Action nextAction);

    void Update();
    void NotifyDestroy();
    bool IsActive() const { return m_active; }

private:
    float m_time = 0;
    float m_totalTime = 0;
    engine::Action m_nextAction;
    bool m_active = false;
};

} // namespace core
