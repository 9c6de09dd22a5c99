#pragma once

#include "engine/util/Handle.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// Names a running routine. Zero is none.
using RoutineId = int;

// What a routine can wait for. None of them ends in the pass in which it began.
struct Wait {
    enum class Phase { Update, EndOfFrame };

    Phase phase = Phase::Update;
    // Asked once a frame; without it the wait ends at the first chance.
    std::function<bool()> isOver;
};

Wait NextFrame();
// Ends after this frame is drawn.
Wait EndOfFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

// A function that runs a step a frame:
//
//     Routine Lamp::Blink() {
//         co_await Seconds(0.5f);
//         co_await Flicker(); // another Routine, to its end
//     }
//
// Take parameters by value, and never write one as a lambda that captures: the captures would not outlive the call.
// A condition for Until that captures anything with a destructor is named before the co_await and moved into it: the
// compiler destroys a capturing lambda written inside the co_await's operand twice, so a captured pointer loses a
// count that it never took.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }

        std::suspend_always await_transform(Routine routine) {
            nested = std::exchange(routine.m_frame, nullptr);
            return {};
        }

        Wait wait;
        // Until the scheduler takes it over.
        Frame nested;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}

    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }

    ~Routine() {
        if (m_frame)
            m_frame.destroy();
    }

private:
    friend class Routines;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

class Component;

// The running routines, resumed in the order of their start. What one throws is logged and ends only that one.
class Routines {
public:
    // The first step has run when this returns. Without an owner the routine runs until it ends or is stopped.
    static RoutineId Start(Routine routine, Component* owner = nullptr);
    static void Stop(RoutineId id);
    static void StopAll(const Component& owner);
    static bool IsRunning(RoutineId id);

    static void Resume(Wait::Phase phase);
    static void Clear();

private:
    struct Running;
    struct State;

    static void Step(Running& running);
};

} // namespace engine
