#pragma once

#include "engine/util/Event.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace core {

// The application's clock, in scaled seconds, and the actions that wait on it. At most one of them completes in a
// frame, and none can be cancelled: hold weakly whatever may be gone by then. An instance is a stopwatch.
class Timer {
public:
    using Condition = std::function<bool()>;

    // Never zero: 0.2 before the first frame.
    static float GetSysTimeSinceStartUp();
    static float GetGameTimeSinceStartUp();
    static int64_t millisecondNow();

    // A delay of zero runs the action before returning.
    static void AddDelayFunc(float seconds, engine::Action action);
    static void AddDelayFunc(Condition condition, engine::Action action);
    // Calls the function every frame until it answers true.
    static void AddIntervalFunc(Condition condition);

    static void Update();

    // Real-time marks for profiling by hand, in slots 0 to 99.
    static void StartTicker(int slot);
    static void LogTick(int slot, std::string_view text);

    void Play() { m_startTime = millisecondNow(); }
    void Stop() { m_startTime = Stopped; }
    // True when stopped.
    bool GetState() const { return m_startTime == Stopped; }
    int64_t GetTime() const { return millisecondNow() - m_startTime; }
    void AddTime(int64_t milliseconds) { m_startTime -= milliseconds; }

private:
    static constexpr int64_t Stopped = -1;

    int64_t m_startTime = Stopped;
};

} // namespace core
