#include "LevelWindowTest.h"
#include "board/data/StageData.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/player/LocalUser.h"
#include "engine/widgets/Label.h"
#include "levelui/windows/UIGameEnd.h"
#include "levelui/windows/UIQuitGame.h"
#include "live/subscription/SubscriptionManager.h"

namespace levelui {
namespace {

using board::CollectData;
using board::TBlockColor;
using core::DB;

// The out-of-moves window of a level with one tomato target, on level 12.
class GameEndWindowTest : public LevelWindowTest {
protected:
    GameEndWindowTest() {
        auto stage = std::make_shared<board::StageData>();
        stage->CollectTargets = {CollectData{TBlockColor::Block1, 30}};
        core::GlobalVars::Instance().CurStageData = stage;
        core::GlobalVars::Instance().CurStageNum = 12;
    }

    std::shared_ptr<UIGameEnd> Open(int rest, int plusStepTime = 0) {
        auto window = std::make_shared<UIGameEnd>(LevelProgress({rest}, 0), plusStepTime);
        Windows().Push(window);
        RunGameFrames(30);
        return window;
    }

    static void AddCoins(int coins) {
        core::PaymentManager::Instance().AddCoins(coins, "Test", "Test", {}, {}, false, false);
    }
};

TEST_F(GameEndWindowTest, OpeningCountsARetryAndShowsWhatIsLeft) {
    const auto window = Open(2);
    EXPECT_EQ(DB::GetInt("GetItemRetryTimes"), 1);
    EXPECT_EQ(window->Child<engine::Label>("Board0/Item1/Num/NumCurrent").Text(), "28");
    EXPECT_EQ(window->Child<engine::Label>("Board0/Item1/Num/NumTarget").Text(), "30");
    // The first continue of the day is half the first pack's price.
    EXPECT_EQ(window->Child<engine::Label>("PlusStepCoinTxt").Text(), "250");
    EXPECT_TRUE(window->Child("GiveUpBtn").IsActiveSelf());
}

TEST_F(GameEndWindowTest, ANearlyDoneTargetAsksOnceBeforeGivingUp) {
    const auto window = Open(2);
    window->OnBackKey();
    EXPECT_TRUE(window->IsConfirmShowing());
    EXPECT_TRUE(window->Child("NormalText").IsActiveSelf());
    EXPECT_TRUE(Windows().HasUI());
}

TEST_F(GameEndWindowTest, FarFromTheTargetThereIsNoConfirmation) {
    GiveUpConfirm confirm;
    const auto window = Open(20);
    EXPECT_FALSE(confirm.CheckConfirm(*window, core::GlobalVars::Instance().CurStageData->CollectTargets,
                                      LevelProgress({20}, 0)));
    EXPECT_TRUE(confirm.Checked());
}

TEST_F(GameEndWindowTest, ContinuingForCoinsPaysTheLadderAndCountsTheDiscount) {
    const auto window = Open(5);
    window->Child<engine::Button>("PlayOnBtn").Click();
    RunGameFrames(10);
    // Too few coins: the store opens above the window, and nothing is taken.
    EXPECT_EQ(Windows().GetTop()->GetName(), "UIStore");
    EXPECT_EQ(DB::GetInt(live::SubscriptionManager::DiscountCountKey), 0);
    Windows().Pop();
    RunGameFrames(30);
    EXPECT_EQ(Windows().GetTop(), window);

    AddCoins(1000);
    // A double tap pays once.
    window->Child<engine::Button>("PlayOnBtn").Click();
    window->Child<engine::Button>("PlayOnBtn").Click();
    RunGameFrames(30);
    EXPECT_EQ(core::LocalUser::Current().Coins, 750);
    EXPECT_EQ(DB::GetInt(live::SubscriptionManager::DiscountCountKey), 1);
    EXPECT_EQ(DB::GetInt("TotalAddStepTime"), 1);
    EXPECT_FALSE(Windows().HasUI());

    // The second showing in the level offers the next pack at its full price.
    const auto second = Open(5, 1);
    EXPECT_EQ(second->Child<engine::Label>("PlusStepCoinTxt").Text(), "800");
}

TEST_F(GameEndWindowTest, TheQuitWindowAsksOnceWhenCloseAndResumesPlay) {
    auto window = std::make_shared<UIQuitGame>(LevelProgress({2}, 0));
    Windows().Push(window);
    RunGameFrames(30);
    EXPECT_FALSE(window->Child("PassDressing").IsActiveSelf());
    EXPECT_EQ(window->Child<engine::Label>("Board0/Item1/Num/NumCurrent").Text(), "28");
    window->Child<engine::Button>("EndGameBtn").Click();
    EXPECT_TRUE(window->Child("NormalText").IsActiveSelf());
    EXPECT_EQ(Windows().GetTop(), window);

    window->Child<engine::Button>("PlayOnBtn").Click();
    RunGameFrames(30);
    EXPECT_FALSE(Windows().HasUI());

    // The decision belongs to each window: a new one asks again.
    auto again = std::make_shared<UIQuitGame>(LevelProgress({2}, 0));
    Windows().Push(again);
    RunGameFrames(30);
    again->Child<engine::Button>("EndGameBtn").Click();
    EXPECT_TRUE(again->Child("NormalText").IsActiveSelf());
    EXPECT_EQ(Windows().GetTop(), again);
}

} // namespace
} // namespace levelui
