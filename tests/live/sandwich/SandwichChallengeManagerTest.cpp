/*
 * Takes a sandwich run from its opening to its end by moving the local clock and the current
 * stage. A run stores the stage it opened at, and its level is the current stage minus that one,
 * so raising the stage number stands for winning. CheckOpen and CheckShowStart are the calls that
 * open a run or drop it, so a test moves the clock or the stage first and calls one of them next.
 */
#include "live/sandwich/SandwichChallengeManager.h"

#include "live/LiveTest.h"
#include "live/StoredKeys.h"
#include "live/common/RoundClock.h"
#include "live/order/OrderChallengeManager.h"

namespace live {
namespace {

using core::DB;

class SandwichTest : public LiveTest {
protected:
    SandwichTest() {
        // Tuesday 15:00 local time.
        SetLocalClock({2026, 3, 3, 15});
        SetStage(40);
        // Rows are split at '|', with the level before '@' and its reward after it. Each test
        // creates the manager itself, so a test that needs another row must set it before
        // Create().
        Config().SandwichChallengeRewardItems = "4@gold:100|8@gold:150|12@gold:300,item:5-1";
    }

    // Only the stage number moves: from a start at 40, WinLevels(4) makes it 44, which the manager
    // reads as level 4.
    static void WinLevels(int count) { SetStage(core::GlobalVars::Instance().CurStageNum + count); }
};

TEST_F(SandwichTest, ARunOpensOnTuesdayAndCountsTheLevelsWonSince) {
    SetLocalClock({2026, 3, 3, 14, 59, 59});
    SandwichChallengeManager& sandwich = SandwichChallengeManager::Create();
    EXPECT_FALSE(sandwich.CheckShowStart());
    EXPECT_FALSE(sandwich.IsOpen());

    SetLocalClock({2026, 3, 3, 15});
    ASSERT_TRUE(sandwich.CheckShowStart());
    EXPECT_FALSE(sandwich.CheckShowStart()) << "once a run";
    EXPECT_EQ(DB::GetInt(live::keys::DB_Sandwich_StartStage), 40);
    // 172800 seconds are 48 hours, from Tuesday 15:00 to Thursday 15:00.
    EXPECT_EQ(sandwich.GetLeftTime(), 172800);
    EXPECT_EQ(sandwich.GetCurrentLevel(), 0);
    EXPECT_EQ(sandwich.GetNextRewardLevel(0), 4);

    WinLevels(4);
    EXPECT_EQ(sandwich.GetCurrentLevel(), 4);
    ASSERT_NE(sandwich.GetWinReward(), nullptr);
    EXPECT_EQ(sandwich.GetWinReward()->GetRewardCoins(), 100);
    EXPECT_EQ(sandwich.GetRewardCurrentIndex(), 0);
    EXPECT_EQ(sandwich.GetRewardLastIndex(), -1);
    WinLevels(1);
    // A reward answers only at its exact level: at 5 the one for level 4 is no longer returned.
    EXPECT_EQ(sandwich.GetWinReward(), nullptr);

    // 4 + 1 + 7 wins make level 12, the last one; with nothing above it, the next reward level is
    // 12 itself.
    WinLevels(7);
    EXPECT_TRUE(sandwich.IsFinalLevel());
    EXPECT_EQ(sandwich.GetNextRewardLevel(12), 12);
    EXPECT_TRUE(sandwich.IsOpen());
    sandwich.SetFinish();
    EXPECT_TRUE(sandwich.HasFinished());
    EXPECT_FALSE(sandwich.IsOpen());

    // The finished run keeps its round: no new run until the next Tuesday.
    SetLocalClock({2026, 3, 4, 15});
    sandwich.CheckOpen();
    EXPECT_FALSE(sandwich.IsOpen());
    EXPECT_EQ(DB::GetInt(live::keys::DB_Sandwich_StartStage), 40);
}

TEST_F(SandwichTest, ThursdayAtThreeDropsAnUnfinishedRun) {
    SandwichChallengeManager& sandwich = SandwichChallengeManager::Create();
    sandwich.CheckOpen();
    WinLevels(3);
    SetLocalClock({2026, 3, 5, 14, 59, 59});
    sandwich.CheckOpen();
    EXPECT_TRUE(sandwich.IsOpen());
    SetLocalClock({2026, 3, 5, 15});
    // CheckShowStart also clears the expired run, so the stored start stage is gone after a call
    // that returns false.
    EXPECT_FALSE(sandwich.CheckShowStart());
    EXPECT_FALSE(DB::HasKey(live::keys::DB_Sandwich_StartStage));

    SetLocalClock({2026, 3, 10, 15, 0, 1});
    EXPECT_TRUE(sandwich.CheckShowStart());
    // The new run counts from the stage reached by then, 40 + 3, not from the old start.
    EXPECT_EQ(DB::GetInt(live::keys::DB_Sandwich_StartStage), 43);
}

TEST_F(SandwichTest, NeedsTwelveLevelsAheadAndLetsTheRunThroughThem) {
    // Stage 88 is the last one with twelve levels still ahead; 89 is one too far.
    SetStage(89);
    SandwichChallengeManager& sandwich = SandwichChallengeManager::Create();
    sandwich.CheckOpen();
    EXPECT_FALSE(sandwich.IsOpen());
    SetStage(88);
    sandwich.CheckOpen();
    ASSERT_TRUE(sandwich.IsOpen());
    WinLevels(2);
    // Friday is past the Thursday closing time that dropped the run in the test above.
    SetLocalClock({2026, 3, 6, 12});
    sandwich.CheckOpen();
    EXPECT_TRUE(sandwich.IsOpen()) << "the clock does not close a run in the last levels";

    // Without a reward at 12 the run ends once it passes 12.
    WinLevels(10);
    EXPECT_TRUE(sandwich.IsOpen());
    WinLevels(1);
    EXPECT_FALSE(sandwich.IsOpen());
}

TEST_F(SandwichTest, AnOrderLevelIsNoSandwichLevel) {
    SandwichChallengeManager& sandwich = SandwichChallengeManager::Create();
    sandwich.CheckOpen();
    EXPECT_TRUE(sandwich.IsSandWichStage());
    OrderChallengeManager::Create().isChallengeStage = true;
    EXPECT_FALSE(sandwich.IsSandWichStage());
    EXPECT_TRUE(sandwich.IsOpen());
}

TEST_F(SandwichTest, TheDevelopersSwitchKeepsTheOpenPartGoing) {
    SandwichChallengeManager& sandwich = SandwichChallengeManager::Create();
    SetLocalClock({2026, 3, 6, 12});
    EXPECT_EQ(sandwich.GetLeftTime(), 0);
    DB::SetInt(live::keys::DB_ChallengeForceOpenBtn, 1);
    int round = 0;
    // On a Friday, with no time left, the switch makes the manager report one second and round 1,
    // which is enough for a run to open.
    EXPECT_EQ(sandwich.GetLeftTime(round), 1);
    EXPECT_EQ(round, 1);
    EXPECT_TRUE(sandwich.CheckShowStart());
    SetStage(10);
    Config().SandwichChallengeUnLockLevel = 16;
    sandwich.CheckOpen();
    EXPECT_FALSE(DB::HasKey(live::keys::DB_Sandwich_StartStage)) << "below the unlock level the run is closed";
}

TEST_F(SandwichTest, ABadRowKeepsTheRewardsBeforeIt) {
    // The second row has no '@' part. Reading stops there with one logged error, and level 4 keeps
    // its reward.
    Config().SandwichChallengeRewardItems = "4@gold:100|8";
    SandwichChallengeManager& sandwich = SandwichChallengeManager::Create();
    EXPECT_THAT(TakeErrorsWith("SandwichChallengeManager: 三明治挑战配置表错误: LoadConfig_ChallengeReward: "),
                testing::SizeIs(1));
    EXPECT_EQ(sandwich.GetChallengeRewards().size(), 1u);
    // Level 8 was never read, so the search past 4 falls back to the final level, 12.
    EXPECT_EQ(sandwich.GetNextRewardLevel(4), 12);
}

} // namespace
} // namespace live
