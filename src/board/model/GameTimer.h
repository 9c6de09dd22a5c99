#pragma once

#include "engine/util/Event.h"

#include <cstdint>
#include <vector>

namespace board {

// A game clock that runs actions after a delay. It moves only in Update, so it stands still with its owner.
class GameTimer {
public:
    // Runs the actions whose time has passed, newest first. Those that they add wait for the next call.
    void Update(float dt);

    // A delay of zero runs the action before returning.
    void AddDelayFunc(float delay, engine::Action action);

    float GetGameTimeSinceStartUp() const { return m_currentGameTime; }
    int64_t MillisecondNow() const;

    // Drops the pending actions; the time stays. An action may call it.
    void Clear();
    // Drops the pending actions and takes the other clock's time.
    void DeepCopy(const GameTimer& other);

private:
    struct DelayedAction {
        float startTime;
        engine::Action action;
    };

    float m_currentGameTime = 0;
    std::vector<DelayedAction> m_delayActoinList;
    int m_clearCount = 0;
};

} // namespace board
