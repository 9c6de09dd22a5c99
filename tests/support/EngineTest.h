#pragma once

#include "engine/platform/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/util/Log.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>

namespace test {

// Runs the engine without a screen, in lockstep, on an empty profile and a virtual clock that starts on Monday
// 2026-03-02 at 09:00 UTC. A test fails if it leaves an error line that it has not taken.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    // False when the time ran out first.
    bool RunUntil(const std::function<bool()>& done, float seconds = 30);

    // Quits and starts again on the same profile and clock, with `options` as they are now.
    void Relaunch();

    // The error lines so far, which then no longer count against the test.
    std::vector<std::string> TakeErrors();
    // Every line so far, of any level.
    std::vector<std::string> LogLines();

    engine::RuntimeOptions options;
    std::unique_ptr<engine::Runtime> runtime;

private:
    engine::TemporaryFolder m_profile;
    engine::Log::Sink m_previousSink;
    std::mutex m_logMutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
};

} // namespace test
