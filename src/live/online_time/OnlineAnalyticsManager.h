#pragma once

#include "core/base/SingletonClass.h"

#include <array>

namespace live {

// Adds up how long the game has run today, and reports each milestone that the total passes.
class OnlineAnalyticsManager : public core::Manager<OnlineAnalyticsManager> {
public:
    // In seconds.
    static constexpr std::array KeyTime{900, 1200, 2400, 3600, 5400};

    // Every fixed step.
    void Update();
    void ResetPlayToday();

private:
    // The game time of the last count.
    float m_lastTime = 0;
};

} // namespace live
