#include "core/base/ThreadManager.h"

#include "engine/platform/Workers.h"
#include "engine/util/Log.h"

namespace core {

using namespace engine;

void ThreadManager::RunAsync(Action threadProc, Action threadEndCb) {
    const auto isEnd = std::make_shared<std::atomic<bool>>(false);
    Instance().Add({std::move(threadEndCb), isEnd});
    Workers::Run([isEnd, threadProc = std::move(threadProc)]() mutable {
        // The work and what it holds are gone before the main thread hears of its end.
        Guarded([&threadProc] { InvokeOnce(threadProc); });
        *isEnd = true;
    });
}

void ThreadManager::RunInMainThread(Action callback) {
    Instance().Add({std::move(callback), nullptr});
}

void ThreadManager::Update() {
    // New entries go to the end, so they neither move the others nor run in this frame.
    ThreadManager& manager = Instance();
    for (size_t index = manager.PendingCount(); index-- > 0;)
        Invoke(manager.TakeIfFinished(index));
}

void ThreadManager::Add(ThreadBind bind) {
    const std::lock_guard lock(m_mutex);
    m_threadBinds.push_back(std::move(bind));
}

size_t ThreadManager::PendingCount() {
    const std::lock_guard lock(m_mutex);
    return m_threadBinds.size();
}

Action ThreadManager::TakeIfFinished(size_t index) {
    const std::lock_guard lock(m_mutex);
    ThreadBind& bind = m_threadBinds.at(index);
    if (bind.isEnd && !*bind.isEnd)
        return nullptr;
    Action callback = std::move(bind.callback);
    m_threadBinds.erase(m_threadBinds.begin() + static_cast<ptrdiff_t>(index));
    return callback;
}

} // namespace core
