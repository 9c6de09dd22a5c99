#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/backend/PicturePreparer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/util/Singletons.h"
#include "support/EngineTest.h"
#include "ui/loading/UILoadingGame.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <thread>

namespace ui {
namespace {

using namespace engine;

// The curtain on its real template, frame by frame, as a change between town and level sees it.
class LoadingCurtainTest : public test::EngineTest {
protected:
    LoadingCurtainTest() {
        content::GameBundleManager::LoadPackagedBundles();
        Scene::Load("Roots", Template(Json::parse(test::BareWindowRoots)));
    }
};

// Where the awning hangs at the end of the last frame; none once the curtain has gone.
std::optional<float> Awning() {
    const NodeHandle curtain = Scene::Find("UILoadingGame");
    const NodeHandle awning = curtain ? curtain->Find("Awning") : nullptr;
    if (!awning || !awning->IsActiveInHierarchy())
        return std::nullopt;
    return awning->LocalPosition().y;
}

TEST_F(LoadingCurtainTest, ItTakesNoFrameMoreThanItsFallAndItsRiseShowOnScreen) {
    Handle<UILoadingGame> covering;
    UILoadingGame::Cover([&](Handle<UILoadingGame> curtain) { covering = curtain; });
    EXPECT_TRUE(core::GlobalVars::Instance().IsLoading);

    // Each frame shows the awning lower than the one before, from the first; the frame that brings it to rest starts
    // the work, so the fall takes as many frames as its length and no more.
    std::vector<float> lowering;
    float fallSeconds = 0;
    while (!covering && lowering.size() < 120) {
        RunFrames();
        ASSERT_TRUE(Awning());
        lowering.push_back(*Awning());
        const Handle<Animator> moving = Scene::Find("UILoadingGame")->Get<Animator>();
        if (moving->IsInState("lowering"))
            fallSeconds = moving->StateLength();
    }
    ASSERT_TRUE(covering) << "the work never started";
    ASSERT_GT(fallSeconds, 0);
    EXPECT_EQ(std::ssize(lowering), std::lround(std::ceil(fallSeconds * 60 - 1e-3)));
    for (size_t frame = 1; frame < lowering.size(); ++frame)
        EXPECT_LT(lowering[frame], lowering[frame - 1]) << "frame " << frame << " showed the awning as the one before";
    const float closed = lowering.back();
    RunFrames(5);
    EXPECT_EQ(*Awning(), closed) << "the work started before the awning came to rest";

    // The work done, no frame shows the curtain closed any more: the next one has it on its way up. It goes in the
    // frame that has it all the way up.
    covering->Hide();
    RunFrames();
    ASSERT_TRUE(Awning());
    EXPECT_GT(*Awning(), closed);
    for (float last = *Awning(); Awning() && Time::FrameCount() < 600; RunFrames()) {
        EXPECT_GE(*Awning(), last);
        last = *Awning();
    }
    EXPECT_FALSE(Scene::Find("UILoadingGame")) << "the curtain stayed, all the way up, for a frame";
    EXPECT_FALSE(core::GlobalVars::Instance().IsLoading);
}

// Paced frames wake up a little after their turns, so their times add up to the fall's length give or take a few
// microseconds: a hair short must not cost a frame, while a fall cut short by more than that still runs its course.
TEST_F(LoadingCurtainTest, AFallShortOfItsEndByAHairStartsTheWorkInThatFrame) {
    struct Case {
        double shortBy;
        int frames;
    };
    for (const auto& [shortBy, frames] : {Case{0, 12}, Case{3e-6, 12}, Case{2e-4, 13}}) {
        Handle<UILoadingGame> covering;
        UILoadingGame::Cover([&](Handle<UILoadingGame> curtain) { covering = curtain; });
        int ran = 0;
        for (; !covering && ran < 120; ++ran)
            runtime->Frame(Runtime::FrameSeconds - shortBy);
        EXPECT_EQ(ran, frames) << "frames " << shortBy << " s short of their turns";
        ASSERT_TRUE(Awning());
        const float closed = *Awning();
        RunFrames(5);
        EXPECT_EQ(*Awning(), closed) << "the work started before the awning came to rest";
        covering->Hide();
        RunSeconds(1);
        ASSERT_FALSE(Scene::Find("UILoadingGame"));
    }
}

TEST_F(LoadingCurtainTest, WithoutWorkItStillOpensOnHideAndGoes) {
    const Handle<UILoadingGame> curtain = UILoadingGame::Show();
    RunSeconds(1);
    ASSERT_TRUE(Awning());
    const float closed = *Awning();
    curtain->Hide();
    RunFrames();
    EXPECT_GT(*Awning(), closed);
    RunSeconds(1);
    EXPECT_FALSE(Scene::Find("UILoadingGame"));
    EXPECT_FALSE(core::GlobalVars::Instance().IsLoading);
}

// The same in a window, where a frame that would draw a picture still on its way is held back from the window, as the
// board's first frames are while its pages are decoded on a loaded machine.
class LoadingCurtainWindowTest : public test::WindowDrawingTest {
protected:
    LoadingCurtainWindowTest() {
        content::GameBundleManager::LoadPackagedBundles();
        Scene::Load("Roots", Template(Json::parse(test::BareWindowRoots)));
        // The roots took the place of the fixture's scene.
        camera = AddCamera();
    }
};

TEST_F(LoadingCurtainWindowTest, TheRiseWaitsForTheFramesThatReachTheWindow) {
    Handle<UILoadingGame> covering;
    UILoadingGame::Cover([&](Handle<UILoadingGame> curtain) { covering = curtain; });
    for (int frame = 0; (!covering || !Graphics::LastFrameShown()) && frame < 600; ++frame)
        runtime->Frame();
    ASSERT_TRUE(covering) << "the work never started";

    // A picture decoded and not yet uploaded counts against the decoders' allowance of memory, which a page as large
    // as the board's fills on its own: the page cannot begin to decode before a frame has uploaded the first, so once
    // frames are held back for it they are held, run back to back, for as long as its whole decoding takes, and the
    // curtain opens then.
    const std::shared_ptr<Texture> first = Texture::Decode({"First", Bitmap({16, 16}, Blue).EncodePng()});
    const PicturePreparer& preparer = Singletons::Get<PicturePreparer>();
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
         preparer.Decoded().empty() && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(preparer.Decoded().empty());
    Show(Sprite::FromTexture(Texture::Decode({"Page", Bitmap({4096, 4096}, Red).EncodePng()})))
        ->Owner()
        .SetLocalScale({0.01f, 0.01f, 1});
    for (int frame = 0; Graphics::LastFrameShown() && frame < 60; ++frame)
        runtime->Frame();
    ASSERT_FALSE(Graphics::LastFrameShown()) << "no frame was held back for the picture";
    covering->Hide();
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!Graphics::LastFrameShown() && std::chrono::steady_clock::now() < end)
        runtime->Frame();
    ASSERT_TRUE(Graphics::LastFrameShown());
    // The first frame that reaches the window has the curtain at most a frame or two into its rise.
    ASSERT_TRUE(Awning()) << "the curtain rose and went in frames that never reached the window";
    const Handle<Animator> moving = Scene::Find("UILoadingGame")->Get<Animator>();
    EXPECT_TRUE(moving->IsInState("raising"));
    EXPECT_LE(moving->StateProgress() * moving->StateLength(), 2 / 60.0f);
    RunSeconds(1);
    EXPECT_FALSE(Scene::Find("UILoadingGame"));
}

} // namespace
} // namespace ui
