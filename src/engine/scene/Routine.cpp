/*
 * Runs coroutines in steps. Start records a routine and runs it to its first wait; Resume, called
 * with a phase, steps those whose wait in that phase is over. Step keeps a stack for each record,
 * so that a routine waiting for another continues when that one ends. Stopping only sets a flag,
 * and Resume removes the flagged records at its end.
 */
#include "engine/scene/Routine.h"

#include "engine/platform/Time.h"
#include "engine/scene/Component.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

namespace engine {

struct Routines::Running {
    RoutineId id = 0;
    const Component* owner = nullptr;
    // The routine that was started, then those it is waiting for.
    std::vector<Routine> stack;
    Wait wait;
    int waitingSince = 0;
    // A routine may stop itself, so its frames are only freed between passes.
    bool ended = false;
};

struct Routines::State {
    std::vector<std::shared_ptr<Running>> running;
    // Raised before use, so the first id is 1 and 0 stays free for none.
    RoutineId lastId = 0;
};

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame};
}

Wait Seconds(float seconds) {
    // The end is fixed when Seconds is called, not at the first check.
    return Until([end = Time::Now() + seconds] { return Time::Now() >= end; });
}

Wait RealSeconds(float seconds) {
    return Until([end = Time::Real() + seconds] { return Time::Real() >= end; });
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Phase::Update, std::move(condition)};
}

RoutineId Routines::Start(Routine routine, Component* owner) {
    State& state = Singletons::Get<State>();
    const auto running = std::make_shared<Running>();
    running->id = ++state.lastId;
    running->owner = owner;
    running->stack.push_back(std::move(routine));
    if (owner)
        owner->m_hasRoutines = true;
    // Listed before the first step, so that Stop and StopAll already find the routine while that
    // step runs.
    state.running.push_back(running);

    if (!Guarded([&] { Step(*running); }))
        running->ended = true;
    return running->id;
}

void Routines::Stop(RoutineId id) {
    for (const auto& running : Singletons::Get<State>().running)
        running->ended |= running->id == id;
}

void Routines::StopAll(const Component& owner) {
    for (const auto& running : Singletons::Get<State>().running)
        running->ended |= running->owner == &owner;
}

bool Routines::IsRunning(RoutineId id) {
    return std::ranges::any_of(Singletons::Get<State>().running,
                               [id](const auto& running) { return running->id == id && !running->ended; });
}

void Routines::Resume(Wait::Phase phase) {
    auto& all = Singletons::Get<State>().running;
    if (all.empty())
        return;

    // A step may start routines and so reallocate the list. The copy keeps the walk valid and the
    // records alive, and leaves newcomers to a later pass.
    const auto snapshot = all;
    for (const auto& running : snapshot) {
        // A wait begun in frame 10 is not looked at by an Update pass before frame 11. EndOfFrame
        // waits have no such check, so one begun during Update ends in the same frame.
        const bool beganThisFrame = phase == Wait::Phase::Update && running->waitingSince == Time::FrameCount();
        if (running->ended || running->wait.phase != phase || beganThisFrame)
            continue;
        // The condition is asked inside the guard as well, so one that throws ends its routine.
        const bool survived = Guarded([&] {
            if (!running->wait.isOver || running->wait.isOver())
                Step(*running);
        });
        running->ended |= !survived;
    }
    std::erase_if(all, [](const auto& running) { return running->ended; });
}

void Routines::Clear() {
    // The list is already empty when the frames are destroyed, in case a destructor in them calls
    // back into Routines.
    const auto dropped = std::exchange(Singletons::Get<State>().running, {});
}

void Routines::Step(Running& running) {
    while (!running.ended) {
        const Routine::Frame frame = running.stack.back().m_frame;
        frame.resume();

        Routine::promise_type& promise = frame.promise();
        // An error from a nested routine leaves Step at once and ends the whole stack; the
        // routines waiting for it get no chance to catch it.
        if (promise.error)
            std::rethrow_exception(promise.error);
        // Popping destroys the frame and its promise, so neither is touched afterwards. The loop
        // then resumes the routine below within the same step, just as a newly nested one starts
        // without waiting a frame.
        if (frame.done()) {
            running.stack.pop_back();
            running.ended |= running.stack.empty();
        } else if (promise.nested) {
            running.stack.push_back(Routine(std::exchange(promise.nested, nullptr)));
        } else {
            running.wait = std::move(promise.wait);
            running.waitingSince = Time::FrameCount();
            return;
        }
    }
}

} // namespace engine
