#include "engine/platform/Workers.h"

#include "engine/platform/Host.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <thread>
#include <vector>

namespace engine {

namespace {

// The media library keeps state, such as the last error, for each thread that calls it; a thread that it did not start
// must hand that back before it ends, or it is lost.
void EndThread() {
    SDL_TLSCleanup();
}

class WorkerPool {
public:
    WorkerPool() {
        for (std::jthread& thread : m_threads)
            thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }

    void Add(Action job) {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_wake.notify_one();
    }

    void Stop() {
        for (std::jthread& thread : m_threads)
            thread.request_stop();
        m_threads = {};
        m_jobs.clear();
    }

private:
    void Work(const std::stop_token& stop) {
        while (const Action job = NextJob(stop))
            Guarded(job);
        EndThread();
    }

    Action NextJob(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); });
        if (stop.stop_requested())
            return nullptr;
        Action job = std::move(m_jobs.front());
        m_jobs.pop_front();
        return job;
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Action> m_jobs;
    // Last, so that the threads end before what they use.
    std::array<std::jthread, 3> m_threads;
};

} // namespace

void Workers::Run(Action job) {
    if (!job)
        return;
    if (Host::IsLockstep())
        Guarded(job);
    else
        Singletons::Get<WorkerPool>().Add(std::move(job));
}

void Workers::SideBySide(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++)
            Guarded([&] { job(index); });
    };
    // The calling thread takes a share too.
    const size_t helpers = std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())) - (count > 0);
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i)
        threads.emplace_back([&work] {
            work();
            EndThread();
        });
    work();
}

void Workers::Stop() {
    if (WorkerPool* pool = Singletons::Find<WorkerPool>())
        pool->Stop();
}

} // namespace engine
