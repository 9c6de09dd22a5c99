/*
 * Tests the small windows around the consecutive-pass menu: the start window, the one for empty
 * hearts and the one that shows the hearts left. The fixture opens a round on the fake server's
 * clock and pushes the menu before a test pushes its window. The windows act through
 * ConsencutivePassManager, so the tests check both the labels and the state left in the manager
 * and the store.
 */
#include "live/consecutive_pass/windows/ConsencutivePassSideWindows.h"

#include "core/base/Timer.h"
#include "core/player/PaymentManager.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "live/ChallengeWindowTest.h"
#include "live/StoredKeys.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"

namespace live {
namespace {

using core::DB;

class SideWindowsTest : public ChallengeWindowTest {
protected:
    SideWindowsTest() {
        SetStage(100);
        server->serverTime = DateTime(2020, 7, 7).AddSeconds(100 * 259200 + 1000);
        ConsencutivePassManager::Create().IsOpen();
        core::PaymentManager::Create();
        UIConsencutivePass_Manager::Instance().PushConsencutivePass(false);
    }

    static ConsencutivePassManager& Pass() { return ConsencutivePassManager::Instance(); }

    // Runs frames, timers and the window stack together, 60 times per second asked for. The
    // server's clock does not move with them, so a cool-down never ends by settling alone.
    void Settle(float seconds) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            RunFrames();
            core::Timer::Update();
            Windows().Update();
        }
    }
};

TEST_F(SideWindowsTest, TheStartWindowMarksTheRoundOpened) {
    ASSERT_TRUE(Pass().CheckShowStart());
    Windows().Push<UIConsencutivePassStart>();
    Windows().Update();
    // 187200 - 1000 = 186200 seconds are left, which is 51 hours, 43 minutes and 20 seconds.
    EXPECT_EQ(Windows().GetTop()->Child<engine::Label>("LeftTime").Text(), "51:43:20");
    // Leaving with the back key counts as having opened the round, so the window is not offered
    // again.
    Windows().GetTop()->OnBackKey();
    EXPECT_FALSE(Pass().CheckShowStart());
}

TEST_F(SideWindowsTest, CoinsRefillTheHeartsAndSendTheRunBack) {
    Pass().DoNoHeart();
    // Plants a high stage, so that the zero at the end shows that the purchase sends the run back
    // and does more than fill the hearts.
    DB::SetInt(live::keys::DB_ConsencutivePass_HighStage, 4);
    Windows().Push<UINoMoreHearts_ConsencutivePass>();
    auto window = std::dynamic_pointer_cast<UINoMoreHearts_ConsencutivePass>(Windows().GetTop());
    const int price =
        core::GameUserItemManager::Instance().GetItemUnitPrice(core::PurchasedItem::ItemConsencutivePass_BuyHeart);
    EXPECT_EQ(window->Child<engine::Label>("CoinNum").Text(), std::to_string(price));
    window->OnFullHeartBtn();
    EXPECT_EQ(Pass().GetHeartCount(), 0) << "not enough coins";
    // Adds exactly the price, which has to be enough.
    core::PaymentManager::Instance().AddCoins(price, "Test", "Test");
    window->OnFullHeartBtn();
    EXPECT_EQ(Pass().GetHeartCount(), 3);
    EXPECT_EQ(DB::GetInt(live::keys::DB_ConsencutivePass_HighStage), 0);
}

TEST_F(SideWindowsTest, TheNoHeartsWindowClosesItselfWhenTheCoolDownEnds) {
    Pass().DoNoHeart();
    Windows().Push<UINoMoreHearts_ConsencutivePass>();
    Settle(1);
    EXPECT_TRUE(Windows().HasUI("UINoMoreHearts_ConsencutivePass"));
    EXPECT_EQ(Windows().GetTop()->Child<engine::Label>("HeartTime").Text(), "08:00:00")
        << "the server clock stands still here";
    // Moves the clock to the very end of the cool-down, and no time is left at that second. The
    // window needs the frames that follow to notice it and close.
    server->serverTime = server->serverTime->AddSeconds(28800);
    Settle(1);
    EXPECT_FALSE(Windows().HasUI("UINoMoreHearts_ConsencutivePass"));
    EXPECT_EQ(Pass().GetHeartCount(), 3);
}

TEST_F(SideWindowsTest, TheHeartsWindowShowsTheHeartsLeft) {
    Pass().DoChallengeFailed();
    Windows().Push<UIConsencutivePass_HeartDetail>();
    EXPECT_EQ(Windows().GetTop()->Child<engine::Image>("Heart1").GetSprite()->Name(), "Spirit");
    // One loss leaves two of three hearts. The images count from 0, so Heart1 is still lit and
    // Heart2 is the first grey one.
    EXPECT_EQ(Windows().GetTop()->Child<engine::Image>("Heart2").GetSprite()->Name(), "Spirit_Gray");
}

} // namespace
} // namespace live
