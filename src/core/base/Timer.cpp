/*
 * Keeps the shared game clock and a queue of actions that wait on it. Adding a delay or a
 * condition puts an entry at the end of the queue; Update, called once a frame, advances the clock
 * and completes at most the first ready entry. The ticker slots stand apart from this and measure
 * real time.
 */
#include "core/base/Timer.h"

#include "engine/platform/Time.h"
#include "engine/util/Log.h"
#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"

#include <list>

namespace core {

using namespace engine;

namespace {

constexpr float TimeBeforeFirstFrame = 0.2f;
constexpr size_t TickerSlots = 100;

struct DelayAction {
    float dueTime = 0;
    Timer::Condition condition;
    Action action;
};

struct GameClock {
    // The two clocks advance together; each caller reads the one it was written against.
    float s_currentTime = 0;
    float s_currentGameTime = 0;
    float s_deltaTime = 0;
    float s_deltaGameTime = 0;
    // A list, because a condition may add to it while it is being called.
    std::list<DelayAction> pending;
    std::array<int64_t, TickerSlots> ticker{};
};

GameClock& Clock() {
    return Singletons::Get<GameClock>();
}

int64_t RealMilliseconds() {
    return TruncateToLong(Time::Real() * 1000.0);
}

} // namespace

float Timer::GetSysTimeSinceStartUp() {
    return Clock().s_currentTime == 0 ? TimeBeforeFirstFrame : Clock().s_currentTime;
}

float Timer::GetGameTimeSinceStartUp() {
    return Clock().s_currentGameTime;
}

int64_t Timer::millisecondNow() {
    return TruncateToLong(Clock().s_currentGameTime * 1000);
}

// Due times count from the raw clock, not from the 0.2 reported before the first frame: 0.5 asked
// at clock 0 is due once the clock passes 0.5.
void Timer::AddDelayFunc(float seconds, Action action) {
    if (seconds == 0)
        Invoke(std::move(action));
    else
        Clock().pending.push_back({Clock().s_currentTime + seconds, nullptr, std::move(action)});
}

void Timer::AddDelayFunc(Condition condition, Action action) {
    Clock().pending.push_back({0, std::move(condition), std::move(action)});
}

void Timer::AddIntervalFunc(Condition condition) {
    AddDelayFunc(std::move(condition), nullptr);
}

void Timer::Update() {
    GameClock& clock = Clock();
    const float frame = Time::Delta();
    clock.s_currentGameTime += frame;
    clock.s_deltaGameTime = frame;
    clock.s_currentTime += frame;
    clock.s_deltaTime = frame;
    for (auto entry = clock.pending.begin(); entry != clock.pending.end(); ++entry) {
        // Entries behind the first ready one are not looked at in this frame, so their conditions
        // are not called either.
        if (entry->condition ? entry->condition() : entry->dueTime < clock.s_currentTime) {
            // The entry leaves the list before its action runs, so an action that adds entries or
            // throws cannot bring it back.
            Action action = std::move(entry->action);
            clock.pending.erase(entry);
            Invoke(std::move(action));
            return;
        }
    }
}

void Timer::StartTicker(int slot) {
    Clock().ticker.at(slot) = RealMilliseconds();
}

void Timer::LogTick(int slot, std::string_view text) {
    // A slot that was never started holds 0, so its first figure is the whole real clock.
    Log::Info("LogTick: {} takes {}", text, RealMilliseconds() - Clock().ticker.at(slot));
    StartTicker(slot);
}

} // namespace core
