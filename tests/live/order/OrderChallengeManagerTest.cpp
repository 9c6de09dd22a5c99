/*
 * Takes the order challenge through opening, winning, rewards, expiry and sync. Its state is held
 * twice, in the player's record and in stored keys, and the cases check that both agree. Nothing
 * opens by the passing of time alone: CheckOpen, the two CheckShow methods or a sync have to run,
 * and each new challenge raises the id by one. The levels follow from that id, so they need not be
 * stored.
 */
#include "live/order/OrderChallengeManager.h"

#include "core/StoredKeys.h"
#include "live/LiveTest.h"
#include "live/StoredKeys.h"

namespace live {
namespace {

using core::DB;

// The id starts at 6, so the first challenge a case opens is number 7.
class OrderChallengeTest : public LiveTest {
protected:
    OrderChallengeTest() {
        SetLocalClock({2026, 3, 4, 12});
        SetStage(101);
        Record().OrderChallenge_ID = 6;
    }
};

TEST_F(OrderChallengeTest, OpensForAPlayerPastTheLastLevelAndDrawsFromItsId) {
    SetStage(100);
    OrderChallengeManager& order = OrderChallengeManager::Create();
    EXPECT_FALSE(order.CheckShowOrderChallengeStart());
    EXPECT_FALSE(order.IsOpen());

    // Stage 100 refuses and 101 opens. The question whether to show the start window is also what
    // opens the challenge.
    SetStage(101);
    EXPECT_TRUE(order.CheckShowOrderChallengeStart());
    ASSERT_TRUE(order.IsOpen());
    EXPECT_EQ(Record().OrderChallenge_ID, 7);
    EXPECT_EQ(DB::GetInt(core::keys::OrderChallenge_OrderID), 7);
    EXPECT_EQ(DB::GetInt(core::keys::OrderChallenge_IsOpen), 1);
    EXPECT_EQ(order.GetLeftTime(), 3000);
    EXPECT_EQ(order.GetStageCount(), 15);
    EXPECT_EQ(order.GetLevelStage(), 22);
    EXPECT_EQ(order.GetReduceSteps(), 1);
    order.SetFirstOpenMark();
    EXPECT_FALSE(order.CheckShowOrderChallengeStart());

    std::vector<int> levels;
    // The stage is written into the record directly, which reads the level of every stage without
    // playing and leaves the rewards alone.
    for (int stage = 0; stage < order.GetStageCount(); ++stage) {
        Record().OrderChallenge_CurrentStage = stage;
        levels.push_back(order.GetLevelStage());
    }
    Record().OrderChallenge_CurrentStage = 0;

    // Another start, or another device with the record, plays the same levels.
    OrderChallengeManager& again = Remake<OrderChallengeManager>();
    EXPECT_TRUE(again.IsFirstOpen());
    EXPECT_EQ(again.GetLeftTime(), 3000);
    for (int stage = 0; stage < again.GetStageCount(); ++stage) {
        Record().OrderChallenge_CurrentStage = stage;
        EXPECT_EQ(again.GetLevelStage(), levels[stage]) << stage;
    }
    Record().OrderChallenge_CurrentStage = 99;
    EXPECT_EQ(again.GetLevelStage(), levels.back()) << "past the end the last level stays";
}

TEST_F(OrderChallengeTest, ANewChallengeOpensAtTheFirstCheckAfterTheTime) {
    OrderChallengeManager& order = OrderChallengeManager::Create();
    // The answer is no because no reward is due, but the call has opened challenge 7 on the way.
    ASSERT_FALSE(order.CheckShowOrderChallengeMenu());
    order.SetFirstOpenMark();
    order.DoChallengeWin();
    order.DoChallengeWin();
    // At exactly 3000 seconds nothing is left, yet the challenge is still the old one. One second
    // later the check replaces it with number 8 and clears the stage and the first-open mark.
    Advance(3000);
    EXPECT_EQ(order.GetLeftTime(), 0);
    EXPECT_TRUE(order.IsOpen()) << "until the next check";
    Advance(1);
    EXPECT_TRUE(order.CheckShowOrderChallengeStart());
    EXPECT_EQ(Record().OrderChallenge_ID, 8);
    EXPECT_EQ(order.GetCurrentChallengeStage(), 0);
    EXPECT_FALSE(DB::HasKey(core::keys::OrderChallenge_Stage));
    EXPECT_FALSE(DB::HasKey(live::keys::OrderChallenge_HasFirstOpen));
    EXPECT_EQ(order.GetLeftTime(), 3000);

    // A clock set back makes the challenge last longer, never negative.
    SetLocalClock({2026, 3, 4, 11});
    // Challenge 8 began at 12:50:01 and ends 3000 seconds later, at 13:40:01. Seen from 11:00 that
    // is 2 hours, 40 minutes and 1 second, or 9601 seconds.
    EXPECT_EQ(order.GetLeftTime(), 9601);
}

TEST_F(OrderChallengeTest, HandsOutTheRewardsInTheirOrderOnePerShowing) {
    OrderChallengeManager& order = OrderChallengeManager::Create();
    order.CheckOpen();
    ASSERT_TRUE(order.IsOpen());
    EXPECT_EQ(order.GetNextRewardStage(), 1);
    order.DoChallengeWin();
    // A win moves the real stage at once, but the shown stage stays one behind until the menu has
    // marked it as done. The next reward is counted from the shown stage.
    EXPECT_EQ(order.GetShowCurrentStage(), 0);
    EXPECT_EQ(order.GetNextRewardStage(), 1);
    order.SetShowStageDoneMark(true);
    EXPECT_EQ(order.GetShowCurrentStage(), 1);
    EXPECT_EQ(order.GetNextRewardStage(), 2);

    order.DoChallengeWin();
    order.DoChallengeWin();
    EXPECT_FALSE(order.HasShowStageDone());
    // At stage 3 with only the first reward collected, the second and then the third are due.
    order.SetGetRewardMark(1);
    ASSERT_TRUE(order.CheckShowOrderChallengeMenu());
    // The mark is the number of rewards collected and the index of the current reward counts from
    // 0, so index + 1 collects the current one. The marks go 1, 2, 3, and after 3 none is due.
    order.SetGetRewardMark(order.GetRewardCurrentIndex() + 1);
    ASSERT_TRUE(order.CheckShowOrderChallengeMenu());
    order.SetGetRewardMark(order.GetRewardCurrentIndex() + 1);
    EXPECT_FALSE(order.CheckShowOrderChallengeMenu());
    EXPECT_EQ(Record().OrderChallenge_CurrentReward, 3);
    EXPECT_EQ(DB::GetInt(core::keys::OrderChallenge_RewardIndex), 3);
    EXPECT_EQ(server->uploads, 3);
    EXPECT_EQ(order.GetRewardValue(3), 0);

    order.RestCurrentStage();
    EXPECT_EQ(order.GetCurrentChallengeStage(), 0);
    EXPECT_FALSE(DB::HasKey(core::keys::OrderChallenge_RewardIndex));
}

TEST_F(OrderChallengeTest, AMissedRewardIsLost) {
    OrderChallengeManager& order = OrderChallengeManager::Create();
    order.CheckOpen();
    for (int i = 0; i < 4; ++i)
        order.DoChallengeWin();
    // The same mark of 2 left the third reward due at stage 3. At stage 4 it is no longer offered.
    order.SetGetRewardMark(2);
    EXPECT_FALSE(order.HasRewardCurrent());
}

TEST_F(OrderChallengeTest, StaysClosedWithoutUsableTables) {
    // The stage table has no usable row, while the reward table keeps its first row and fails at
    // the second. So reward 0 still pays 5, the level falls back to 1, and the challenge cannot
    // open.
    Config().OrderChallengeStageGroup = "x";
    Config().OrderChallengeRewardItems = "1@gold:5|2";
    OrderChallengeManager& order = OrderChallengeManager::Create();
    EXPECT_THAT(TakeErrorsWith("OrderChallengeManager: 订单挑战配置表错误: "), testing::SizeIs(2));
    EXPECT_FALSE(order.CheckShowOrderChallengeStart());
    EXPECT_FALSE(order.IsOpen());
    EXPECT_EQ(order.GetRewardValue(0), 5);
    EXPECT_EQ(order.GetLevelStage(), 1);
}

TEST_F(OrderChallengeTest, FollowsTheRecordAfterASync) {
    OrderChallengeManager& order = OrderChallengeManager::Create();
    order.CheckOpen();
    order.DoChallengeWin();
    // The record stands for what a sync has brought in. A closed challenge there closes the local
    // one and sets its stage to 0.
    Record().OrderChallenge_IsOpen = 0;
    order.RefreshOnSync();
    EXPECT_FALSE(order.IsOpen());
    EXPECT_EQ(Record().OrderChallenge_CurrentStage, 0);

    Record().OrderChallenge_IsOpen = 1;
    // Id 3 with an unreadable start counts as expired, so the sync itself moves on to challenge 4.
    Record().OrderChallenge_ID = 3;
    Record().OrderChallenge_StartTime = "not a time";
    order.RefreshOnSync();
    EXPECT_THAT(TakeErrorsWith("开始时间错误：not a time"), testing::SizeIs(1));
    EXPECT_EQ(Record().OrderChallenge_ID, 4) << "a challenge without a start is over at once";
}

TEST_F(OrderChallengeTest, LeavesTheLevelAndCountsTodaysPlay) {
    OrderChallengeManager& order = OrderChallengeManager::Create();
    // Quitting clears the flag for the running level and counts one play for today.
    order.isChallengeStage = true;
    order.DoQuitChallenge();
    EXPECT_FALSE(order.IsChallengeStage());
    EXPECT_EQ(DB::GetInt(live::keys::OrderChallenge_PlayToday), 1);
    order.ResetPlayToday();
    EXPECT_FALSE(DB::HasKey(live::keys::OrderChallenge_PlayToday));
    // Setting the time left needs an open challenge. Before CheckOpen the call is reported as an
    // error, and afterwards it leaves exactly 10 seconds.
    order.SetToCloseTime(10);
    EXPECT_THAT(TakeErrorsWith("活动未开启"), testing::SizeIs(1));
    order.CheckOpen();
    order.SetToCloseTime(10);
    EXPECT_EQ(order.GetLeftTime(), 10);
}

} // namespace
} // namespace live
