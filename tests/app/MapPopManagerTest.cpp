#include "app/MapPopManager.h"

#include "account/login/CloudLoginManager.h"
#include "account/windows/UICommentStar.h"
#include "app/states/MapState.h"
#include "buildings/story/StoryManager.h"
#include "cloud/CloudStore.h"
#include "content/DownloadManager.h"
#include "live/WindowTest.h"
#include "live/daily_reward/DailyRewardManager.h"
#include "live/returning_user/ReturnUserManager.h"
#include "live/subscription/SubscriptionManager.h"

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
        buildings::StoryManager::Create();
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

} // namespace
} // namespace app
