#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Event.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace core {

// Background work whose completions run on the main thread, the newest first.
class ThreadManager : public SingletonClass<ThreadManager> {
public:
    // The work must own what it touches. The completion runs also when the work throws.
    static void RunAsync(engine::Action threadProc, engine::Action threadEndCb = nullptr);
    // From any thread, once the main thread has used the manager.
    static void RunInMainThread(engine::Action callback);

    static void Update();

private:
    struct ThreadBind {
        engine::Action callback;
        // Null for an entry that was complete from the start.
        std::shared_ptr<std::atomic<bool>> isEnd;
    };

    void Add(ThreadBind bind);
    size_t PendingCount();
    engine::Action TakeIfFinished(size_t index);

    std::mutex m_mutex;
    std::vector<ThreadBind> m_threadBinds;
};

} // namespace core
