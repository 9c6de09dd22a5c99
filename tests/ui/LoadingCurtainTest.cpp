#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "ui/loading/UILoadingGame.h"

#include <nlohmann/json.hpp>

#include <cmath>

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

    // Where the awning hangs at the end of the last frame; none once the curtain has gone.
    static std::optional<float> Awning() {
        const NodeHandle curtain = Scene::Find("UILoadingGame");
        const NodeHandle awning = curtain ? curtain->Find("Awning") : nullptr;
        if (!awning || !awning->IsActiveInHierarchy())
            return std::nullopt;
        return awning->LocalPosition().y;
    }
};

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

} // namespace
} // namespace ui
