/*
 * Opens the reward windows on the real window stack and reads back their rows, buttons and box
 * pictures. The first fixture covers the window that shows a list of rewards, with its titles and
 * doubling. The second adds the daily reward manager and follows a tap on the seven-day board into
 * that same reward window. Game time is run after a push or pop where a test needs the window
 * settled before it reads or taps it.
 */
#include "WindowTest.h"
#include "board/FakeBoardContext.h"
#include "core/StoredKeys.h"
#include "core/config/CapsConfig.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "live/daily_reward/DailyRewardManager.h"
#include "live/daily_reward/windows/UIDailyReward.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"

namespace live {
namespace {

using core::CapsConfig;
using core::DB;
using core::GameRewards;
using Title = UIDailyRewardOPen::TitleType;

class RewardWindowsTest : public WindowTest {
protected:
    RewardWindowsTest() { test::FakeBoardContext::Install(); }

    // Reads the texts of the direct children in their order, so a test can compare a whole list at
    // once. The doubled rows are under a separate parent, "Items_Double".
    static std::vector<std::string> Rows(const UIDailyRewardOPen& window, std::string_view parent = "Items") {
        std::vector<std::string> rows;
        for (const engine::NodeHandle& row : window.Child(parent).Children())
            rows.push_back(TextOf(row));
        return rows;
    }
};

TEST_F(RewardWindowsTest, RowsShowCoinsTimesAndCounts) {
    const auto window = Windows().Push<UIDailyRewardOPen>(
        0, CapsConfig::TranslateStrToRewards("gold:800,item:13-1,item:14-1,item:21-5"), nullptr, Title::ReturnUser);
    RunGameSeconds(1);
    // Coins show a plain amount, timed items show how long they last and counted items show "X"
    // with the count, so item 21-5 reads X5.
    EXPECT_THAT(Rows(*window), ElementsAre("800", "30m", "1h", "X5"));
    EXPECT_FALSE(window->Child("DoubleBtn").IsActiveSelf());
    EXPECT_TRUE(window->Child("NormalBtn1").IsActiveSelf());
    EXPECT_TRUE(window->Child("Box (2)").IsActiveSelf());
}

TEST_F(RewardWindowsTest, TitlesFollowTheKindAndOnlyGiftBoxesTakeAName) {
    EXPECT_EQ(UIDailyRewardOPen::TitleKey(Title::GiftBag, ""), "UIGiftBag_AddStep_Reward");
    EXPECT_EQ(UIDailyRewardOPen::TitleKey(Title::GiftBag, "GiftBox_Name_1"), "GiftBox_Name_1");
    // The piggy bank keeps its own title although a name is passed; only the gift bag above lets
    // the name replace it.
    EXPECT_EQ(UIDailyRewardOPen::TitleKey(Title::PiggyBank, "GiftBox_Name_1"), "UIPiggyBank_Reward");
    EXPECT_EQ(UIDailyRewardOPen::TitleKey(Title::WallCoins, ""), "UIDailyReword_AdsFreeCoins");
    // A value outside the cases of the enumeration falls back to the daily reward title.
    EXPECT_EQ(UIDailyRewardOPen::TitleKey(static_cast<Title>(40), ""), "UIDailyReword_DailyReward");
}

TEST_F(RewardWindowsTest, ABoxWithoutALidShowsNoLidAndNoLight) {
    const auto window =
        Windows().Push<UIDailyRewardOPen>(99, CapsConfig::TranslateStrToRewards("gold:5"), nullptr, Title::Feast);
    EXPECT_FALSE(window->Child("Box (2)").IsActiveSelf());
    EXPECT_FALSE(window->Child("BoxLight").IsActiveSelf());
}

TEST_F(RewardWindowsTest, ADailyRewardDoublesOnceAndThenOnlyCollects) {
    const auto window = Windows().Push<UIDailyRewardOPen>(
        0, CapsConfig::TranslateStrToRewards("item:21-2,item:5-1,item:12-1"), nullptr, Title::DailyReward);
    RunGameSeconds(1);
    EXPECT_TRUE(window->Child("DoubleBtn").IsActiveSelf());
    EXPECT_FALSE(window->Child("NormalBtn1").IsActiveSelf());
    Tap(*window, "DoubleBtn");
    EXPECT_THAT(Rows(*window, "Items_Double"), ElementsAre("X2", "X1", "X1"));
    EXPECT_FALSE(window->Child("DoubleBtn").IsActiveSelf());
    EXPECT_TRUE(window->Child("NormalBtn1").IsActiveSelf());
    // Doubling appends the three rewards a second time instead of raising their counts, which is
    // why there are six entries while the rows still read X2, X1, X1.
    EXPECT_EQ(window->Rewards().Items.size(), 6u);

    // Shown again once a window over it has gone, it still shows each row twice, not four times.
    const auto above = Windows().Push<UIDailyRewardOPen>(0, core::GameRewards{}, nullptr, Title::Feast);
    RunGameSeconds(1);
    // Removing the upper window shows the lower one again, which builds its rows a second time.
    Windows().Pop();
    RunGameSeconds(1);
    EXPECT_THAT(Rows(*window), ElementsAre("X2", "X1", "X1"));
    EXPECT_THAT(Rows(*window, "Items_Double"), ElementsAre("X2", "X1", "X1"));
}

class DailyBoardTest : public RewardWindowsTest {
protected:
    DailyBoardTest() {
        DailyRewardManager::Create();
        // High enough for the daily reward to be unlocked.
        User().CurStage = 30;
    }
};

TEST_F(DailyBoardTest, OnlyTodaysBoxOpensAndTheSeventhDayHasItsOwnBox) {
    DB::SetInt(core::keys::DailyRewardDay, 6);
    DB::SetInt(core::keys::DailyGetRewardToday, 0);
    User().DailyRewardDay = 6;
    const auto board = std::make_shared<UIDailyReward>();
    // The day counts from 0 while the boxes are named from 1, so day 6 belongs to "gift7".
    board->SetDay(6);
    Windows().Push(board);
    RunGameSeconds(1);
    for (int i = 1; i <= 6; ++i) {
        const engine::NodeHandle box = board->Find("gift" + std::to_string(i));
        // The six days before today show an opened bag and cannot be tapped.
        EXPECT_EQ(box->Get<engine::Image>()->ShownSprite()->Name(), "DailyBonus_giftbag_open");
        EXPECT_FALSE(box->Get<engine::Button>()->IsInteractable());
        EXPECT_EQ(TextOf(box), "Day " + std::to_string(i));
    }
    EXPECT_TRUE(board->Child<engine::Button>("gift7").IsInteractable());

    Tap(*board, "gift7");
    RunGameSeconds(1);
    const auto reward = std::dynamic_pointer_cast<UIDailyRewardOPen>(Windows().GetTop());
    // The cast gives null if another window is on top, and the test must stop here before it uses
    // the pointer.
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Child<engine::Image>("Box").GetSprite()->Name(), "GiftBag_1");
    // The window has to offer exactly the configured rewards of the seventh day, again at index 6.
    EXPECT_EQ(reward->Rewards(), CapsConfig::Instance().DailyRewards.at(6));
}

} // namespace
} // namespace live
