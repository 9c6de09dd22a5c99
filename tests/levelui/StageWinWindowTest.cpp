#include "LevelWindowTest.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/config/CustomConfig.h"
#include "core/player/LocalUser.h"
#include "engine/assets/PackageResolver.h"
#include "engine/render/Graphics.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "levelui/windows/UIStageWin.h"
#include "ui/loading/UILoadingGame.h"

#include <chrono>
#include <cstdlib>

namespace levelui {
namespace {

// The win window of level 11, the player's newest until it was won.
class StageWinWindowTest : public LevelWindowTest {
protected:
    StageWinWindowTest() : LevelWindowTest(true) { WonFrontier(); }

    static void WonFrontier() {
        core::GlobalVars::Instance().CurStageNum = 12;
        core::LocalUser::Current().CurStage = 12;
    }
};

TEST_F(StageWinWindowTest, ThePlainRewardIsOfferedAndCollectingLocksTheButtons) {
    const auto window = std::make_shared<UIStageWin>(7);
    EXPECT_EQ(window->CurStageNum, 11);
    EXPECT_EQ(window->m_goldNumTotal, 34);
    EXPECT_EQ(window->Child<engine::Label>("GoldTxt").Text(), "34");
    EXPECT_TRUE(window->Child("CoinRoot").IsActiveSelf());
    EXPECT_FALSE(window->Child("CoinHardRoot").IsActiveSelf());
    Windows().Push(window);
    RunGameFrames(30);
    // Without an ad service there is no video offer, only the plain collect.
    EXPECT_EQ(window->mutiTimes, 1);
    EXPECT_TRUE(window->Child("NormaltBtn").IsActiveSelf());
    EXPECT_FALSE(window->Child("Plus2Btn").IsActiveSelf());

    window->SetCoin(2);
    EXPECT_EQ(window->m_goldNumTotal, 102);
    window->SetCoin(1);
    window->OnBackKey();
    EXPECT_FALSE(window->Child("NormaltBtn").IsActiveSelf());
    EXPECT_FALSE(window->Child("CloseBtn").IsActiveSelf());
    EXPECT_FALSE(window->Child<engine::Button>("Plus2Btn").IsInteractable());
}

// A video pays one multiple more than its offer; the button says what it pays, and its bonus badge carries no second
// count beside it.
TEST_F(StageWinWindowTest, EachVideoButtonSaysWhatTheVideoPays) {
    for (const int times : {2, 4}) {
        const auto window = std::make_shared<UIStageWin>(7);
        const int plain = window->m_goldNumTotal;
        window->SetCoin(times);
        const std::string button = "Plus" + std::to_string(times) + "Btn";
        EXPECT_EQ(window->Child<engine::Label>(button + "/Label").Text(),
                  "X" + std::to_string(window->m_goldNumTotal / plain));
        const engine::Node& bonus = window->Child("Plus" + std::to_string(times) + "_Bonus");
        EXPECT_TRUE(bonus.GetAllInChildren<engine::Label>(engine::Inactive::Include).empty()) << times;
    }
}

// After a video the collected button and the greyed decline stand together; without one, the collected button stands
// in place of the decline beside the greyed video button.
TEST_F(StageWinWindowTest, TheCollectedButtonsCoverNeitherTheDeclineNorTheVideo) {
    const auto window = std::make_shared<UIStageWin>(0);
    Windows().Push(window);
    RunGameFrames(30);
    const auto bounds = [&](std::string_view path) { return window->Child<engine::AnchoredRect>(path).WorldBounds(); };
    EXPECT_FALSE(bounds("ADGetBtn").Overlaps(bounds("CloseBtn")));
    for (const char* video : {"Plus2Btn", "Plus4Btn"})
        EXPECT_FALSE(bounds("ADGetBtn_1").Overlaps(bounds(video))) << video;
}

TEST_F(StageWinWindowTest, AReplayedHardLevelPaysItsOwnBonusAndNotTheLevelBeforeIt) {
    test::FakeBoardContext::Installed().BundleTexts()["HardLevels"] = "19";
    core::CustomConfig::Instance().HardLevelReward = 60;
    core::LocalUser::Current().CurStage = 21;
    struct Case {
        int won;
        bool hard;
        int coins;
    };
    for (const Case& c : {Case{19, true, 80}, Case{20, false, 20}}) {
        // A replay leaves the level's number as it was.
        core::GlobalVars::Instance().CurStageNum = c.won;
        const auto window = std::make_shared<UIStageWin>(0);
        EXPECT_EQ(window->CurStageNum, c.won);
        EXPECT_EQ(window->Child("CoinHardRoot").IsActiveSelf(), c.hard) << c.won;
        EXPECT_EQ(window->m_goldNumTotal, c.coins) << c.won;
    }
}

TEST_F(StageWinWindowTest, OnANarrowScreenTheBackdropStillCoversTheWholeScreen) {
    RelaunchAt({1440, 1080});
    WonFrontier();
    const auto window = std::make_shared<UIStageWin>(0);
    Windows().Push(window);
    RunGameFrames(30);
    // The window shrinks as far as the chef, its panel and the challenge strip need.
    const float scale = window->GetScale();
    ASSERT_LT(scale, 1);
    const engine::Node& dark = window->Child("DarkSide");
    const engine::Handle<engine::AnchoredRect> rect = dark.Get<engine::AnchoredRect>();
    ASSERT_TRUE(rect);
    // Its size in screen units, and its centre on the screen's.
    EXPECT_NEAR(rect->Width() * scale * dark.LocalScale().x, 1442, 1);
    EXPECT_NEAR(rect->Height() * scale * dark.LocalScale().y, 1082, 1);
    EXPECT_NEAR(dark.Position().y, 0, 1);
}

// The chef stands beside the panel, on the screen, at every shape of screen; at 4:3 he steps out to make room.
TEST_F(StageWinWindowTest, TheChefStandsClearOfThePanel) {
    for (const int width : {1920, 2400, 1440}) {
        RelaunchAt({width, 1080});
        WonFrontier();
        const auto window = std::make_shared<UIStageWin>(0);
        Windows().Push(window);
        RunGameFrames(30);
        const engine::Rect chef = window->Child("Role").FindDeep<engine::AnchoredRect>("Chef")->WorldBounds();
        const engine::Rect panel = window->Child<engine::AnchoredRect>("Panel").WorldBounds();
        ASSERT_TRUE(window->Child("Role").IsActiveInHierarchy()) << width;
        EXPECT_LE(chef.Max().x, panel.x) << width;
        EXPECT_GE(chef.x, -width / 2.0f) << width;
    }
}

// The same in a window, whose pictures are decoded and uploaded as a player's are, at the game's own pace.
class StageWinInAWindowTest : public StageWinWindowTest {
protected:
    StageWinInAWindowTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.display = engine::Display::Window;
        options.lockstep = false;
        RelaunchAt({480, 270});
        WonFrontier();
    }

    // Runs paced frames until `done`, for ten seconds at most.
    bool RunPacedUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            runtime->PacedFrame();
            core::Timer::Update();
            Windows().Update();
        }
        return done();
    }

    struct Flow : core::AppFlow {
        std::function<void()> back;
        void BackToMap() override { back(); }
    };
};

// As the win window shows, the pictures that the board's frames no longer draw give back their memory, the curtain's
// among them, which the level's entry drew. The way back's curtain falls once the rewards have flown: its picture is
// uploaded again by then, so that its first frame need not be held back while it is decoded.
TEST_F(StageWinInAWindowTest, TheWayBacksCurtainIsUploadedBeforeItFalls) {
    const std::shared_ptr<engine::Texture> awning = engine::PackageResolver::TryFind<engine::Texture>("Awning");
    ASSERT_TRUE(awning);
    const engine::GlDevice& device = engine::Singletons::Get<engine::GlDevice>();
    const engine::Handle<ui::UILoadingGame> entry = ui::UILoadingGame::Show();
    ASSERT_TRUE(RunPacedUntil([&] { return engine::Graphics::HasDrawn(*awning); }));
    entry->Hide();
    ASSERT_TRUE(RunPacedUntil([] { return !engine::Scene::Find("UILoadingGame"); }));

    const auto window = std::make_shared<UIStageWin>(7);
    Windows().Push(window);
    ASSERT_TRUE(RunPacedUntil([&] { return !device.HoldsPicture(*awning); })) << "the window gave nothing back";
    RunPacedUntil([&] { return window->Child("NormaltBtn").IsActiveInHierarchy(); });
    bool back = false;
    bool uploaded = false;
    auto flow = std::make_shared<Flow>();
    flow->back = [&] {
        back = true;
        uploaded = device.HoldsPicture(*awning);
    };
    core::AppFlow::Wire(flow);
    Tap(*window, "NormaltBtn");
    ASSERT_TRUE(RunPacedUntil([&] { return back; })) << "the window never went back to the town";
    EXPECT_TRUE(uploaded);
}

} // namespace
} // namespace levelui
