#include "app/MapPopManager.h"

#include "account/login/CloudLoginManager.h"
#include "account/windows/UICommentStar.h"
#include "ads_analytics/offers/WallManager.h"
#include "app/states/MapState.h"
#include "cloud/CloudStore.h"
#include "content/DownloadManager.h"
#include "core/base/DB.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "live/WindowTest.h"
#include "live/daily_reward/DailyRewardManager.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/returning_user/ReturnUserManager.h"
#include "live/subscription/SubscriptionManager.h"
#include "mapwindows/StoredKeys.h"
#include "mapwindows/UIGetReward.h"
#include "story/StoryManager.h"

namespace app {
namespace {

using account::UICommentStar;

// The town's pop-ups, with every live feature present and none of them due.
class MapPopManagerTest : public live::HudWindowTest {
protected:
    MapPopManagerTest() {
        live::DailyRewardManager::Create();
        live::ReturnUserManager::Create();
        live::SubscriptionManager::Create();
        story::StoryManager::Create();
        content::DownloadManager::Create();
        cloud::CloudStore::Create();
        account::CloudLoginManager::Create();
        MapPopManager::Create();
        // Nothing is due today.
        User().CurStage = 1;
        RunGameSeconds(2);
    }

    static MapPopManager& Pops() { return MapPopManager::Instance(); }

    // One check, as the map runs it, after the given time.
    std::shared_ptr<ui::UI> CheckAfter(float seconds) {
        RunGameSeconds(seconds);
        Pops().CheckPopUpWindow();
        return Windows().GetTop();
    }
};

TEST_F(MapPopManagerTest, AQueuedWindowComesFirstAndTheChecksWaitASecondBetweenThem) {
    const auto queued = std::make_shared<UICommentStar>();
    const auto held = std::make_shared<UICommentStar>();
    Pops().AddUIShowInMap(held);
    Globals().SetPopWindowInMap(queued);
    Globals().SetPopWindowInMap(queued);

    EXPECT_EQ(CheckAfter(1.1f), queued);
    Windows().Pop();
    RunGameFrames(1);
    // The last full check was under a second ago.
    EXPECT_EQ(CheckAfter(0.5f), nullptr);
    EXPECT_TRUE(Globals().InMapNeedPopWindowQueue.empty());
    EXPECT_EQ(CheckAfter(0.6f), held);
    // While a window is open nothing else is looked at.
    Globals().SetPopWindowInMap(queued);
    EXPECT_EQ(CheckAfter(1.1f), held);
    EXPECT_EQ(Globals().InMapNeedPopWindowQueue.size(), 1u);
}

TEST_F(MapPopManagerTest, AVisitShowsTwoCountedPopUpsAndTheNextVisitMore) {
    for (int shown = 0; shown < 2; ++shown) {
        Pops().m_isLocalComment = true;
        CheckAfter(1.1f);
        // The rating window is held back to the next check.
        EXPECT_NE(CheckAfter(1.1f), nullptr) << shown;
        Windows().Pop();
        RunGameFrames(1);
    }
    Pops().m_isLocalComment = true;
    CheckAfter(1.1f);
    EXPECT_EQ(CheckAfter(1.1f), nullptr);
    EXPECT_TRUE(Pops().m_isLocalComment);

    Pops().ResetCanPop();
    CheckAfter(1.1f);
    EXPECT_NE(CheckAfter(1.1f), nullptr);
    EXPECT_FALSE(Pops().m_isLocalComment);
}

TEST_F(MapPopManagerTest, TheMustRestartBoxIsShownOnceAndNothingElseWhileItStands) {
    MapState::Instance().m_QuitGame = true;
    Globals().SetPopWindowInMap(std::make_shared<UICommentStar>());
    const auto box = CheckAfter(1.1f);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetName(), "UIMessageBox");
    Windows().Pop();
    RunGameFrames(1);
    EXPECT_EQ(CheckAfter(1.1f), nullptr);
    EXPECT_EQ(Globals().InMapNeedPopWindowQueue.size(), 1u);
    MapState::Instance().m_QuitGame = false;
}

// A kill during the flight must find the mark stored with the coins it has credited.
TEST_F(MapPopManagerTest, TheReturningGiftAndTheWallCoinsAreMarkedWithTheirFirstCredit) {
    User().LastLoginDay = core::Util::ParseDateTimeToString(core::GlobalVars::TimeNow().AddDays(-30));
    live::ReturnUserManager& returning = live::ReturnUserManager::Instance();
    returning.SyncLoad();
    core::FirebaseConfig::Instance().ReturnUserRewardItems = "gold:70";
    ASSERT_TRUE(returning.CanShowUI());
    ASSERT_NE(CheckAfter(1.1f), nullptr);
    RunGameSeconds(1);
    CollectUntil([] { return User().Coins > 0; });
    EXPECT_FALSE(returning.CanShowUI());
    RunGameSeconds(6);
    EXPECT_EQ(User().Coins, 70);
    EXPECT_FALSE(Windows().HasUI());

    core::FirebaseConfig::Instance().WallABTest = "true";
    ads_analytics::WallManager& wall = ads_analytics::WallManager::Instance();
    wall.AddWallCoin(40);
    // The first check of a visit after the gift loads the wall; the coins come with the next.
    Pops().m_loadWall = false;
    ASSERT_NE(CheckAfter(1.1f), nullptr);
    RunGameSeconds(1);
    CollectUntil([] { return User().Coins > 70; });
    EXPECT_FALSE(wall.HasWallCoin());
    RunGameSeconds(6);
    EXPECT_EQ(User().Coins, 110);
}

// A kill between the chapter's end and the reward's flight leaves only the stored mark: the next visit pays it, once.
TEST_F(MapPopManagerTest, AChapterRewardOwedAtAKillIsOfferedAgainAndPaidOnce) {
    core::DB::SetInt(mapwindows::keys::ChapterReward_Owed, 1);
    const auto gift = CheckAfter(1.1f);
    ASSERT_NE(gift, nullptr);
    ASSERT_EQ(gift->GetName(), "UIGetReward");
    auto& window = static_cast<mapwindows::UIGetReward&>(*gift);
    window.OnShowReward();
    RunGameSeconds(0.5f);
    window.OnBackKey();
    ASSERT_TRUE(RunUntil(
        [this] {
            RunGameFrames(1);
            return !core::DB::HasKey(mapwindows::keys::ChapterReward_Owed);
        },
        6));
    RunGameSeconds(6);
    EXPECT_EQ(User().Coins, 1000);
    EXPECT_EQ(core::DB::GetInt(mapwindows::keys::ChapterReward_Paid), 1);

    // Neither a later visit nor a replayed chapter end gives it again.
    while (Windows().HasUI())
        Windows().Pop();
    mapwindows::UIGetReward::Owe(1);
    EXPECT_TRUE(Globals().InMapNeedPopWindowQueue.empty());
    RunGameSeconds(2);
    Pops().CheckPopUpWindow();
    EXPECT_FALSE(Windows().GetUI("UIGetReward"));
    EXPECT_EQ(User().Coins, 1000);
}

} // namespace
} // namespace app
