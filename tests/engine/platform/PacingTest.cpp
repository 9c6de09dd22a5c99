#include "engine/render/DrawingTest.h"
#include "engine/render/Graphics.h"

#include <chrono>

namespace test {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

class PacingTest : public WindowDrawingTest {
protected:
    // What so many frames spent before their work began, that is waiting for their turn: unlike the frames' whole
    // length, a loaded machine hardly changes it.
    double SecondsWaited(int count) {
        double waited = 0;
        for (int frame = 0; frame < count; ++frame) {
            const Clock::time_point start = Clock::now();
            const double work = runtime->PacedFrame();
            waited += std::chrono::duration<double>(Clock::now() - start).count() - work;
        }
        return waited;
    }

    double SecondsOfFrames(int count) {
        const Clock::time_point start = Clock::now();
        for (int frame = 0; frame < count; ++frame)
            runtime->PacedFrame();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

TEST_F(PacingTest, FramesWaitForTheirTurnOnlyOnceTheWindowShowsSomething) {
    const double frameSeconds = 1.0 / 60;
    runtime->PacedFrame();
    // Twelve paced frames would take at least 0.2 s.
    EXPECT_LT(SecondsWaited(12), 6 * frameSeconds) << "the blank window's frames waited for their turn";
    EXPECT_FALSE(Graphics::ShownAnything());

    AddCamera();
    Show(Plain(Green));
    runtime->PacedFrame();
    ASSERT_TRUE(Graphics::ShownAnything());
    EXPECT_GE(SecondsOfFrames(6), 4.5 * frameSeconds) << "frames that show something must keep the pace";
}

} // namespace
} // namespace test
