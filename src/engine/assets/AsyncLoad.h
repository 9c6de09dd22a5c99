#pragma once

#include "engine/util/Event.h"

namespace engine {

// Work that ends in a later frame, never inside the call that starts it. Poll it, or give it a completion.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return m_done; }
    float Progress() const { return m_done ? 1.0f : 0.0f; }
    void OnCompleted(Action completion) { m_completion = std::move(completion); }

    void Finish() {
        m_done = true;
        InvokeOnce(m_completion);
    }

private:
    Action m_completion;
    bool m_done = false;
};

template <class T>
class AsyncLoad : public AsyncOperation {
public:
    // Null until it is done, and when it failed.
    std::shared_ptr<T> result;
};

// The loads that are under way. Opening a bundle reads only its index and pictures are decoded when first drawn, so
// they are done on the main thread, a frame after they were asked for, which also keeps runs repeatable. The part of a
// load that touches nothing shared, such as reading and checking a file, may run beside the others of its frame.
class AsyncLoads {
public:
    template <class T>
    static std::shared_ptr<AsyncLoad<T>> Start(std::function<std::shared_ptr<T>()> load) {
        auto operation = std::make_shared<AsyncLoad<T>>();
        Queue(operation, [&result = operation->result, load = std::move(load)] { result = load(); });
        return operation;
    }

    static void Queue(std::shared_ptr<AsyncOperation> operation, Action work);
    // `aside` shares nothing that it changes, and runs on any thread before `work`, beside the other loads' in the
    // frame (in lockstep on the main thread); `work` runs on the main thread, in the order of queueing.
    static void Queue(std::shared_ptr<AsyncOperation> operation, Action aside, Action work);

    // For the runtime, once a frame.
    static void Dispatch();
};

} // namespace engine
