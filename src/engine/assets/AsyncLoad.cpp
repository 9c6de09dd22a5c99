#include "engine/assets/AsyncLoad.h"

#include "engine/platform/Host.h"
#include "engine/platform/Workers.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace engine {

namespace {

// The part of a load that may run on another thread. Whichever thread comes to it first runs it.
class Aside {
public:
    explicit Aside(Action work) : m_work(std::move(work)) {}

    // For a worker: runs it unless another thread has begun it.
    void Try() {
        if (m_claimed.exchange(true))
            return;
        Guarded(m_work);
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_finished.notify_all();
    }

    // Runs it, or waits until the thread that began it has finished it.
    void RunOrAwait() {
        if (!m_claimed.exchange(true)) {
            Guarded(m_work);
            return;
        }
        std::unique_lock lock(m_mutex);
        m_finished.wait(lock, [this] { return m_done; });
    }

private:
    Action m_work;
    std::atomic<bool> m_claimed = false;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
};

struct PendingLoad {
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<Aside> aside;
    Action work;
};

struct PendingLoads {
    std::vector<PendingLoad> queue;
};

} // namespace

void AsyncLoads::Queue(std::shared_ptr<AsyncOperation> operation, Action work) {
    Singletons::Get<PendingLoads>().queue.push_back({std::move(operation), nullptr, std::move(work)});
}

void AsyncLoads::Queue(std::shared_ptr<AsyncOperation> operation, Action aside, Action work) {
    auto shared = std::make_shared<Aside>(std::move(aside));
    // Begun at once on the workers, so that several loads of a frame, such as the bundles that the start-up opens five
    // at a time, are read side by side and mostly before the frame that needs them. In lockstep the frame runs it.
    if (!Host::IsLockstep())
        Workers::Run([shared] { shared->Try(); });
    Singletons::Get<PendingLoads>().queue.push_back({std::move(operation), std::move(shared), std::move(work)});
}

void AsyncLoads::Dispatch() {
    for (const PendingLoad& load : std::exchange(Singletons::Get<PendingLoads>().queue, {})) {
        // A worker that has not come to it yet would only keep this frame waiting.
        if (load.aside)
            load.aside->RunOrAwait();
        Guarded(load.work);
        Guarded([&load] { load.operation->Finish(); });
    }
}

} // namespace engine
