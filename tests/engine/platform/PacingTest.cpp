#include "engine/platform/Host.h"
#include "engine/platform/Time.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/util/Singletons.h"

#include <chrono>

namespace test {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double FrameSeconds = 1.0 / 60;

// After a first frame, six more each wait for their turn and are shown.
void ExpectPacedAndShown(Runtime& runtime) {
    runtime.PacedFrame();
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < 6; ++frame) {
        runtime.PacedFrame();
        EXPECT_TRUE(Graphics::LastFrameShown());
    }
    EXPECT_GE(std::chrono::duration<double>(Clock::now() - start).count(), 4.5 * FrameSeconds);
}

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

    // Something on the screen, shown once.
    void ShowSomething() {
        AddCamera();
        Show(Plain(Green));
        runtime->PacedFrame();
        ASSERT_TRUE(Graphics::ShownAnything());
    }

    void SetLoading(bool loading) {
        Host::SetLoadingTest([loading] { return loading; });
    }
};

TEST_F(PacingTest, FramesWaitForTheirTurnOnlyOnceTheWindowShowsSomething) {
    runtime->PacedFrame();
    // Twelve paced frames would take at least 0.2 s.
    EXPECT_LT(SecondsWaited(12), 6 * FrameSeconds) << "the blank window's frames waited for their turn";
    EXPECT_FALSE(Graphics::ShownAnything());

    ShowSomething();
    EXPECT_GE(SecondsOfFrames(6), 4.5 * FrameSeconds) << "frames that show something must keep the pace";
}

// While the game loads, frames that are not due yet run at once, undrawn, and those that are due are shown at the
// window's pace; once it has loaded, every frame waits for its turn and is shown.
TEST_F(PacingTest, WhileLoadingFramesThatAreNotDueRunUndrawn) {
    ShowSomething();
    SetLoading(true);
    int frames = 0;
    int shown = 0;
    const int firstFrame = Time::FrameCount();
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < std::chrono::duration<double>(10 * FrameSeconds)) {
        runtime->PacedFrame();
        ++frames;
        shown += Graphics::LastFrameShown() ? 1 : 0;
    }
    EXPECT_EQ(Time::FrameCount() - firstFrame, frames) << "every frame runs its logic";
    EXPECT_GE(frames, 3 * shown) << "frames that were not due waited for their turn";
    EXPECT_GE(shown, 8) << "the window must still show a frame at each turn";
    EXPECT_LE(shown, 11) << "frames run ahead must not be shown";

    SetLoading(false);
    ExpectPacedAndShown(*runtime);
}

// A camera that draws its target only in a frame that is run ahead undrawn, as one that renders a single frame and
// is then switched off, has the target drawn by the next frame shown, before anything samples it.
TEST_F(PacingTest, ATargetOwedByAnUndrawnFrameIsDrawnByTheNextOneShown) {
    ShowSomething();
    SetLoading(true);
    const Handle<Camera> once = AddCamera();
    once->SetEnabled(false);
    const GlDevice& device = Singletons::Get<GlDevice>();
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::shared_ptr<RenderTexture> target = RenderTexture::Create({64, 64}, "Once");
        once->SetTarget(target);
        once->SetEnabled(true);
        runtime->PacedFrame();
        once->SetEnabled(false);
        once->SetTarget(nullptr);
        // That frame was due, and drew the target at once.
        if (Graphics::LastFrameShown())
            continue;
        EXPECT_FALSE(device.HoldsPicture(*target)) << "a frame run ahead drew";
        do
            runtime->PacedFrame();
        while (!Graphics::LastFrameShown());
        EXPECT_TRUE(device.HoldsPicture(*target)) << "the frame shown did not draw what the undrawn one owed";
        return;
    }
    FAIL() << "no frame ran ahead";
}

// A change of scene made in frames run ahead, such as the town hidden on the way into a level, gives back the pictures
// that the scene no longer draws, though the last frame drawn drew them, and keeps those that it still draws.
TEST_F(PacingTest, AChangeOfSceneInFramesRunAheadGivesBackWhatTheSceneNoLongerDraws) {
    ShowSomething();
    const auto encoded = [](Color color) {
        return Sprite::FromTexture(Texture::Decode({"Picture", Bitmap({8, 8}, color).EncodePng()}));
    };
    const auto left = Show(encoded(Red), {-30, 0});
    Show(encoded(Blue), {30, 0});
    GlDevice& device = Singletons::Get<GlDevice>();
    SetLoading(true);
    for (int attempt = 0; attempt < 20; ++attempt) {
        left->Owner().SetActive(true);
        for (int frame = 0; frame < 600 && (device.IsWaiting() || !Graphics::LastFrameShown()); ++frame)
            runtime->PacedFrame();
        ASSERT_FALSE(device.IsWaiting()) << "the pictures never came";
        left->Owner().SetActive(false);
        runtime->PacedFrame();
        if (Graphics::LastFrameShown())
            continue;
        Graphics::ReleaseUndrawnPictures();
        EXPECT_TRUE(device.IsWaiting()) << "the picture hidden in a frame run ahead was kept";
        SetLoading(false);
        runtime->PacedFrame();
        EXPECT_TRUE(Graphics::LastFrameShown()) << "the picture still in the scene was given back";
        return;
    }
    FAIL() << "no frame ran ahead";
}

using PacingWithoutWindowTest = EngineTest;

// Without a window every frame waits for its turn and draws, loading or not, as the harness has them.
TEST_F(PacingWithoutWindowTest, FramesAreNotRunAheadWithoutAWindow) {
    Host::SetLoadingTest([] { return true; });
    ExpectPacedAndShown(*runtime);
}

} // namespace
} // namespace test
