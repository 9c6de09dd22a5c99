/*
 * Surrounds each test with a lockstep runtime and gathers the log lines it writes, errors also in
 * a list of their own. The sink may be called from other threads, so both lists are touched under
 * one mutex while the runtime lives. The destructor turns error lines that nobody took into a test
 * failure.
 */
#include "support/EngineTest.h"

#include "engine/platform/WallClock.h"

namespace test {

using namespace engine;

EngineTest::EngineTest() {
    m_previousSink = Log::Redirect([this](LogLevel level, std::string_view line) {
        const std::lock_guard lock(m_logMutex);
        m_lines.emplace_back(line);
        if (level == LogLevel::Error)
            m_errors.emplace_back(line);
    });
    options.profile = m_profile.Path();
    options.size = {1920, 1080};
    options.lockstep = true;
    options.seed = 1;
    options.clock = DateTime(2026, 3, 2, 9, 0, 0);
    runtime = std::make_unique<Runtime>(options);
}

EngineTest::~EngineTest() {
    // The runtime goes first, so that lines logged while it shuts down still reach the sink and
    // count.
    runtime.reset();
    Log::Redirect(std::move(m_previousSink));
    EXPECT_THAT(m_errors, testing::IsEmpty()) << "unexpected error lines";
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        runtime->Frame();
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to the nearest frame, so less than half a frame runs none.
    RunFrames(static_cast<int>(std::lround(seconds / Runtime::FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked before the first frame and again after the last one, before time is
    // called.
    for (double elapsed = 0; !done(); elapsed += Runtime::FrameSeconds) {
        if (elapsed >= seconds)
            return false;
        runtime->Frame();
    }
    return true;
}

void EngineTest::Relaunch() {
    options.clock = WallClock::UtcNow();
    // Destroyed first, since assigning alone would build the new runtime while the old one still
    // lived.
    runtime.reset();
    runtime = std::make_unique<Runtime>(options);
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::lock_guard lock(m_logMutex);
    // Only the error list is emptied; LogLines still returns the taken lines.
    return std::exchange(m_errors, {});
}

std::vector<std::string> EngineTest::LogLines() {
    const std::lock_guard lock(m_logMutex);
    return m_lines;
}

} // namespace test
