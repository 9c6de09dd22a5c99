/*
 * Runs a counted loop on the calling thread and on the idle threads it can claim, all drawing
 * indices from one counter. The caller works too, so a nested loop finishes even when no thread is
 * idle.
 */
#include "pack/Jobs.h"

#include <thread>
#include <vector>

namespace pack {

void Jobs::ForEach(size_t count, const std::function<void(size_t)>& step) {
    std::atomic<size_t> next = 0;
    std::vector<std::exception_ptr> errors(count);
    const auto runNext = [&] {
        const size_t index = next++;
        if (index >= count)
            return false;
        try {
            step(index);
        } catch (...) {
            errors[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> helpers;
    do {
        // With 3 steps and none begun, at most two helpers start.
        while (next + helpers.size() + 1 < count && TakeIdleThread()) {
            helpers.emplace_back([&] {
                while (runNext())
                    continue;
                ++m_idle;
            });
        }
    } while (runNext());

    // Others may have this thread's share while it only waits.
    ++m_idle;
    // Destroying a jthread joins it, so the errors are complete below.
    helpers.clear();
    --m_idle;

    for (const std::exception_ptr& error : errors) {
        if (error)
            std::rethrow_exception(error);
    }
}

bool Jobs::TakeIdleThread() {
    int idle = m_idle;
    return idle > 0 && m_idle.compare_exchange_strong(idle, idle - 1);
}

} // namespace pack
