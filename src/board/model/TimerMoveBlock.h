#pragma once

#include "board/model/GameTimer.h"

namespace board {

enum class TimerEnum { ERunning, EStop };

// A stopwatch on the board's clock that times the movement of a swap, in milliseconds.
class TimerMoveBlock {
public:
    explicit TimerMoveBlock(const GameTimer& timer) : m_timer(timer) {}

    void Play() { m_startTime = m_timer.MillisecondNow(); }
    void Stop() { m_startTime = Idle; }
    TimerEnum GetState() const { return m_startTime == Idle ? TimerEnum::EStop : TimerEnum::ERunning; }
    int64_t GetTime() const { return m_timer.MillisecondNow() - m_startTime; }
    void Adjust(int64_t milliseconds) { m_startTime -= milliseconds; }
    void DeepCopy(const TimerMoveBlock& other) { m_startTime = other.m_startTime; }

private:
    static constexpr int64_t Idle = -1;

    const GameTimer& m_timer;
    int64_t m_startTime = Idle;
};

} // namespace board
