/*
 * Checks the offers built on ads: the wait between interstitials, the offer wall's coins, the
 * free-coins offer and the bubble rewards. The first tests set values in FirebaseConfig, call a
 * manager and read its answer or the DB keys. The later ones wire OneVideo as the mediation
 * service beneath MAX_Android, so that a video request travels through the game's ad layer and its
 * outcome returns on a later frame. A test has to step frames between asking for a video and
 * checking its effect, because the outcome is queued for the main thread.
 */
#include "ads_analytics/GameADS.h"
#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/ads/MAX_Android.h"
#include "ads_analytics/offers/ADSManager.h"
#include "ads_analytics/offers/AdsBubbleManager.h"
#include "ads_analytics/offers/AdsFreeCoinsManager.h"
#include "ads_analytics/offers/WallManager.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/ThreadManager.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "live/WindowTest.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "support/EngineTest.h"

namespace ads_analytics {
namespace {

using core::DB;
using core::FirebaseConfig;
using core::GameRewardType;
using testing::ElementsAre;
using testing::HasSubstr;
using RewardType = AdsBubbleManager::RewardType;

class OffersTest : public test::EngineTest {};

TEST_F(OffersTest, TheFirstIntervalPairAboveTheStageGivesTheWaitAndTheLastWholePairHoldsBeyond) {
    const struct {
        // Stage limits and waits in seconds take turns. With {10, 30, 50, 60}, stage 9 lies below
        // 10 and waits 30, stage 10 is no longer below 10 and waits 60, and stage 50 is past both
        // limits and keeps the last wait. In {10, 30, 50} the final limit has no wait, so stage 60
        // gets 30. Without one whole pair the answer is 0.
        std::vector<int> table;
        int stage;
        int seconds;
    } cases[] = {
        {{10, 30, 50, 60}, 1, 30},  {{10, 30, 50, 60}, 9, 30},
        {{10, 30, 50, 60}, 10, 60}, {{10, 30, 50, 60}, 49, 60},
        {{10, 30, 50, 60}, 50, 60}, {{2, 4}, 1, 4},
        {{2, 4}, 500, 4},           {{}, 5, 0},
        {{10, 30, 50}, 60, 30},     {{10}, 5, 0},
    };
    for (const auto& entry : cases) {
        FirebaseConfig::Instance().InterstitialADIntervalNew = entry.table;
        EXPECT_EQ(ADSManager::Instance().GetInterstitialADInterval(entry.stage), entry.seconds)
            << testing::PrintToString(entry.table) << " at stage " << entry.stage;
    }
}

TEST_F(OffersTest, WallCoinsCreditedWhileTheRewardWindowIsOpenStayForTheNextOne) {
    WallManager& wall = WallManager::Instance();
    // Zero and negative credits are ignored, so they cannot cut into coins that were credited
    // earlier.
    wall.AddWallCoin(0);
    wall.AddWallCoin(-5);
    EXPECT_FALSE(wall.HasWallCoin());
    wall.AddWallCoin(100);
    // Asking for the rewards fixes how much this window hands out. The 30 credited afterwards are
    // not part of it: using the coins takes 100 from 130 and leaves 30.
    const core::GameRewards offered = wall.GetGameRewards();
    ASSERT_EQ(offered.Items.size(), 1u);
    EXPECT_EQ(offered.Items[0].Type, GameRewardType::Gold);
    EXPECT_EQ(offered.Items[0].Value, 100);
    wall.AddWallCoin(30);
    wall.UseWallCoin();
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::WallAddCoins), 30);
    EXPECT_TRUE(wall.HasWallCoin());
    // Switching the feature off hides the coins without touching the stored 30.
    FirebaseConfig::Instance().WallABTest = "FALSE";
    EXPECT_FALSE(wall.HasWallCoin());
}

TEST_F(OffersTest, FreeCoinsWithoutAStartTimeHaveNoTimeLeftAndTheRewardIsTheLatestReadableText) {
    // The amount is not a number. The text has to be in place before Create, which reads it at
    // once, logs the configuration error and falls back to 300 gold.
    FirebaseConfig::Instance().AdsFreeCoinsRewardItems = "gold:lots";
    AdsFreeCoinsManager& offer = AdsFreeCoinsManager::Create();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("广告免费金币配置表错误")));
    EXPECT_EQ(offer.GetLeftTime(), 0);
    EXPECT_EQ(offer.GetRewardCoins(), 300);
    const core::GameRewards rewards = offer.Rewards();
    ASSERT_EQ(rewards.Items.size(), 1u);
    EXPECT_EQ(rewards.Items[0].Type, GameRewardType::Gold);
    EXPECT_EQ(rewards.Items[0].Value, 300);

    // With a start time of this moment the whole activity time is still left.
    DB::SetString(ads_analytics::keys::DB_StartTime, core::Util::ParseDateTimeToString(core::GlobalVars::TimeNow()));
    EXPECT_EQ(offer.GetLeftTime(), FirebaseConfig::Instance().AdsFreeCoinsActivityTime);
    // A remote value that arrives after the offer was made counts from the next look at the button on.
    FirebaseConfig::Instance().AdsFreeCoinsRewardItems = "gold:250";
    EXPECT_EQ(offer.GetRewardCoins(), 300);
    // The answer is false either way; the call matters because it reads the configuration again,
    // which turns 300 into 250.
    EXPECT_FALSE(offer.CanShowBtn()) << "no ad back end";
    EXPECT_EQ(offer.GetRewardCoins(), 250);
    FirebaseConfig::Instance().AdsFreeCoinsRewardItems = "gold:";
    offer.CanShowBtn();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("广告免费金币配置表错误")));
    EXPECT_EQ(offer.GetRewardCoins(), 250) << "an unreadable text keeps the bundle before it";
    // The unreadable text is remembered, so looking at the button repeatedly does not log the same
    // error each time.
    offer.CanShowBtn();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "and is not read again";

    // Catching by hand allows the message to be compared too. It is Chinese for "duplicate
    // singleton", followed by the class name.
    try {
        AdsFreeCoinsManager::Create();
        ADD_FAILURE() << "a second offer was made";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "重复的单例:AdsFreeCoinsManager");
    }
}

TEST_F(OffersTest, TheBubblesDrawFollowsTheWeightsInOrder) {
    const struct {
        std::vector<int> weights;
        RewardType only;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0}, RewardType::Step1},
        {{0, 0, 0, 4, 0, 0, 0}, RewardType::Bomb2},
        {{0, 0, 0, 0, 0, 0, 9}, RewardType::Plane},
    };
    AdsBubbleManager& bubbles = AdsBubbleManager::Instance();
    for (const auto& entry : cases) {
        FirebaseConfig::Instance().AdsBubbleRandomWeight = entry.weights;
        // In each table a single outcome is possible, so twenty random draws must agree. The
        // weight's position picks the reward: the fourth gives Bomb2 and the seventh Plane, while
        // a table of zeros falls back to Step1.
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_EQ(bubbles.GetRandomReward(), entry.only) << testing::PrintToString(entry.weights);
    }
    // A table of the wrong length is reported but still used: the second of its two weights is the
    // one above zero, which gives Step2.
    FirebaseConfig::Instance().AdsBubbleRandomWeight = {0, 5};
    EXPECT_EQ(bubbles.GetRandomReward(), RewardType::Step2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AdsBubbleRandomWeight配置错误！")));
}

// A mediation service whose rewarded video is always loaded; each show ends on the next frame as scripted.
class OneVideo : public AdMediationSdk {
public:
    void OnInitialized(InitHandler handler) override { m_onInit = std::move(handler); }
    void Initialize() override {
        // The handler runs when the main-thread queue is next worked off, not inside Initialize.
        // The task holds a plain pointer to the service, so the service has to outlive it.
        core::ThreadManager::RunInMainThread([this] { engine::Invoke(m_onInit, ConsentDialogState::DoesNotApply); });
    }
    // Keeps one handler per event and ignores formats other than rewarded video. A later
    // subscription to the same event replaces the earlier one.
    void Subscribe(AdFormat format, AdEvent event, AdHandler handler) override {
        if (format == AdFormat::Rewarded)
            m_handlers[event] = std::move(handler);
    }
    bool IsReady(AdFormat format, const std::string&) override { return format == AdFormat::Rewarded; }
    void Show(AdFormat, const std::string& unitId) override {
        // The outcome is settled when the show is asked for, so changing paysOut afterwards does
        // not affect a show already under way.
        const AdEvent outcome = paysOut ? AdEvent::RewardReceived : AdEvent::DisplayFailed;
        core::ThreadManager::RunInMainThread(
            [this, outcome, unitId] { engine::Invoke(m_handlers[outcome], unitId, ""); });
    }

    bool paysOut = true;

private:
    InitHandler m_onInit;
    std::map<AdEvent, AdHandler> m_handlers;
};

class OneVideoTest : public OffersTest {
protected:
    // The service is wired before MAX_Android is initialised, and the closing step lets the queued
    // initialisation answer arrive before a test asks for a video.
    OneVideoTest() {
        AdMediationSdk::Wire(service);
        engine::Node::Create("GlobalObject")->Add<MAX_Android>()->Init();
        step();
    }

    void step() {
        for (int i = 0; i < 3; ++i) {
            RunFrames();
            core::ThreadManager::Update();
        }
    }

    std::shared_ptr<OneVideo> service = std::make_shared<OneVideo>();
};

TEST_F(OneVideoTest, ASecondRequestTakesOverTheCallbacksAndAClearedOneCallsNobody) {
    int first = 0;
    int second = 0;
    // The success and failure callbacks raise the same counter, so a leftover call would show up
    // whichever way the video ended.
    GameADS::ShowVideo([&first] { ++first; }, [&first] { ++first; });
    GameADS::ShowVideo([&second] { ++second; }, [&second] { ++second; });
    step();
    EXPECT_EQ(first, 0);
    EXPECT_GT(second, 0);

    GameADS::ShowVideo([&first] { ++first; }, [&first] { ++first; });
    GameADS::ClearVideoCB();
    step();
    EXPECT_EQ(first, 0);
}

TEST_F(OneVideoTest, ABubbleVideoThatEndsAfterTheLevelCountsButPutsNothingOnABoard) {
    int heard = 0;
    AdsBubbleManager::Instance().UseBubble([&heard](RewardType) { ++heard; });
    step();
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::AdsBubble_ShowToday), 1);
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::RewardVideoShown), 1);

    service->paysOut = false;
    AdsBubbleManager::Instance().UseBubble([&heard](RewardType) { ++heard; });
    step();
    // The logged text says that the video failed but the steps are awarded all the same, which is
    // why the day's count rises to 2.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("播放视频失败，但还是奖励步数！")));
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::AdsBubble_ShowToday), 2) << "a video that fails pays as well";
    EXPECT_EQ(heard, 0) << "no level runs";
}

// The free-coins offer over the HUD, its video always paying.
class FreeCoinsFlightTest : public live::HudWindowTest {
protected:
    FreeCoinsFlightTest() {
        AdMediationSdk::Wire(service);
        engine::Node::Create("GlobalObject")->Add<MAX_Android>()->Init();
        Step();
    }

    // Does the work of the other fixture's step, but with game frames, so that the windows and the
    // flying coins move as well.
    void Step() {
        for (int i = 0; i < 3; ++i) {
            RunGameFrames(1);
            core::ThreadManager::Update();
        }
    }

    std::shared_ptr<OneVideo> service = std::make_shared<OneVideo>();
};

TEST_F(FreeCoinsFlightTest, TheOfferClosesWithTheFirstCreditOfItsCoins) {
    Config().AdsFreeCoinsRewardItems = "gold:250";
    // Marks the offer as open and started just now, so that it has time left when the video is
    // asked for.
    DB::SetInt(ads_analytics::keys::DB_IsOpen, 1);
    DB::SetString(ads_analytics::keys::DB_StartTime, core::Util::ParseDateTimeToString(core::GlobalVars::TimeNow()));
    AdsFreeCoinsManager::Instance().ShowVideo();
    Step();
    const auto window = Windows().GetUI(live::UIDailyRewardOPen::Name);
    ASSERT_NE(window, nullptr);
    RunGameSeconds(1);
    // Killed before the coins arrive, the offer is still there to be watched.
    EXPECT_TRUE(DB::HasKey(ads_analytics::keys::DB_IsOpen));
    Tap(*window, "NormalBtn1");
    // Stops at the first frame on which coins have arrived, with 6 as the limit. Waiting a fixed
    // time could run past the flight and miss the moment when the offer is already closed and the
    // window still open.
    ASSERT_TRUE(RunUntil(
        [&] {
            RunGameFrames(1);
            return User().Coins > 0;
        },
        6));
    EXPECT_TRUE(Windows().GetUI(live::UIDailyRewardOPen::Name)) << "the flight is still under way";
    EXPECT_FALSE(DB::HasKey(ads_analytics::keys::DB_IsOpen));
    // Lets the rest of the flight land: the coins add up to the configured 250 and the window goes
    // away by itself.
    RunGameSeconds(6);
    EXPECT_EQ(User().Coins, 250);
    EXPECT_FALSE(Windows().HasUI());
}

} // namespace
} // namespace ads_analytics
