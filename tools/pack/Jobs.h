#pragma once

#include <atomic>
#include <functional>

namespace pack {

// Spreads loops over a fixed number of threads. Loops may nest: an inner one takes the threads that are idle.
class Jobs {
public:
    explicit Jobs(int threads) : m_idle(threads - 1) {}

    // Runs every step, and then throws what the first failing one threw.
    void ForEach(size_t count, const std::function<void(size_t)>& step);

private:
    bool TakeIdleThread();

    std::atomic<int> m_idle;
};

} // namespace pack
