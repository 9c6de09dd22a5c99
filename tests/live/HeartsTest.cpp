/*
 * Follows the hearts through refilling, spending, unlimited periods and data from older or cloud
 * copies. The refill is not a running timer: the manager keeps the second at which the current
 * interval began and works out the hearts from the time since then. Tests therefore write a count
 * and a past moment to the store, create the manager on top of them, and move the clock. After a
 * move of the clock, RefreshHeart brings the state up to date.
 */
#include "LiveClockTest.h"
#include "core/StoredKeys.h"
#include "live/StoredKeys.h"
#include "live/hearts/HeartManager.h"

namespace live {
namespace {

using core::DB;
using core::PurchasedItem;

class HeartsTest : public LiveClockTest {
protected:
    // Hearts as a run would find them in the store, `elapsed` seconds into the refill.
    HeartManager& StartWith(int count, int maximum, int64_t elapsed) {
        DB::SetInt(core::keys::HeartCount, count);
        // A maximum is stored just when it is above the default, which matches the manager
        // dropping the key when a subscription ends.
        if (maximum > HeartManager::DefaultMaxHeartCount)
            DB::SetInt(live::keys::MaxHeartCount, maximum);
        DB::SetLong(core::keys::GetHeartSec, NowSec() - elapsed);
        return HeartManager::Create();
    }
};

TEST_F(HeartsTest, ABuiltInPlayerHasSixHeartsThatComeBackEveryFifteenMinutes) {
    HeartManager& hearts = HeartManager::Create();
    hearts.SetSubscription(true, Config().SubscriptionMaxHeart);
    EXPECT_EQ(hearts.MaxHeartCount(), 6);
    EXPECT_EQ(DB::GetInt(live::keys::MaxHeartCount), 6);
    EXPECT_EQ(HeartManager::GetHeartInterval(), 900);
    // A new player's refill clock stands at 2000, so the sixth heart is there at once.
    EXPECT_EQ(hearts.HeartCount(), 6);
    EXPECT_EQ(User().HeartCount, 6);

    hearts.SetSubscription(false, 0);
    EXPECT_EQ(hearts.MaxHeartCount(), 5);
    // Without the subscription the maximum falls from 6 back to 5 and its stored value goes away.
    EXPECT_FALSE(DB::HasKey(live::keys::MaxHeartCount));
}

TEST_F(HeartsTest, WholeIntervalsRefillAndTheRestCountsTowardTheNext) {
    struct Case {
        int count, maximum;
        int64_t elapsed;
        int expectCount;
        int64_t expectClockMove;
    };
    // Exactly 900 seconds give no heart yet, while 901 give one. After 1850 seconds two hearts
    // arrive and the clock moves by 1800, so the remaining 50 count toward the next. Hearts stop
    // at the maximum but the clock does not: 10000 seconds hold 11 intervals, so it moves by 9900
    // although five hearts were missing.
    for (const Case c : {Case{4, 5, 900, 4, 0}, Case{4, 5, 901, 5, 900}, Case{1, 6, 10000, 6, 9900},
                         Case{2, 5, 1850, 4, 1800}, Case{0, 5, 100, 0, 0}}) {
        // Taken before the manager is created, because the refill moves the stored clock.
        const int64_t clock = NowSec() - c.elapsed;
        HeartManager& hearts = StartWith(c.count, c.maximum, c.elapsed);
        EXPECT_EQ(hearts.HeartCount(), c.expectCount) << c.elapsed;
        EXPECT_EQ(DB::GetInt(core::keys::HeartCount), c.expectCount);
        EXPECT_EQ(User().GetHeartSec, clock + c.expectClockMove) << c.elapsed;
        Relaunch();
        // StartWith does not write a default maximum, so the 6 of the third case would otherwise
        // remain in the store for the fourth.
        DB::DeleteAll();
    }
}

TEST_F(HeartsTest, YearsAwayFillTheHeartsWithoutOverflow) {
    // Thirty years hold 1,051,200 intervals, yet the count must stop at 5 and the clock must end
    // up less than one interval behind now.
    HeartManager& hearts = StartWith(0, 5, int64_t{30} * 365 * 86400);
    EXPECT_EQ(hearts.HeartCount(), 5);
    EXPECT_LT(NowSec() - User().GetHeartSec, 900);
}

TEST_F(HeartsTest, SpendingAtFullRestartsTheRefillAndBelowFullKeepsIt) {
    HeartManager& hearts = StartWith(5, 5, 5000);
    hearts.UseHeart();
    // At full hearts the old clock means nothing, so the first heart spent starts a fresh
    // interval. The second, spent 300 seconds later, leaves it running with 600 to go.
    EXPECT_EQ(User().GetHeartSec, NowSec());
    Advance(300);
    hearts.UseHeart();
    EXPECT_EQ(hearts.HeartCount(), 3);
    EXPECT_EQ(User().GetHeartSec, NowSec() - 300);
    EXPECT_EQ(hearts.NextHeartSec(), 600);
}

TEST_F(HeartsTest, FullTimeCountsTheIntervalInProgressAndTheWholeOnesAfterIt) {
    HeartManager& hearts = StartWith(3, 6, 100);
    // The fourth heart needs the remaining 800 seconds, the fifth and sixth 900 each.
    EXPECT_EQ(hearts.GetHeartFullTime(), 800 + 2 * 900);
    hearts.AddHeart(10);
    EXPECT_EQ(hearts.HeartCount(), 6);
    EXPECT_EQ(hearts.GetHeartFullTime(), 0);
}

TEST_F(HeartsTest, AClockSetBackRestartsTheRefillWithoutAHeart) {
    HeartManager& hearts = StartWith(2, 5, 600);
    // The refill's start now lies 3000 seconds ahead, which would mean a wait of 3900. It restarts
    // at a full 900 and grants no heart.
    Advance(-3600);
    hearts.RefreshHeart();
    EXPECT_EQ(hearts.HeartCount(), 2);
    EXPECT_EQ(hearts.NextHeartSec(), 900);
}

TEST_F(HeartsTest, UnlimitedPeriodsExtendAndCannotBeStretchedByTheClock) {
    HeartManager& hearts = StartWith(3, 5, 0);
    hearts.StartFreeHeart(PurchasedItem::Item_InfiniteHeart15Min, 1);
    Advance(300);
    hearts.RefreshHeart();
    EXPECT_EQ(hearts.FreeTimeSec(), 600);

    hearts.StartFreeHeart(PurchasedItem::Item_InfiniteHeart30Min, 2);
    // The 600 seconds left and two periods of 1800 add up to 4200. That total is also stored as
    // the longest time that may remain.
    EXPECT_EQ(hearts.FreeTimeSec(), 4200);
    EXPECT_EQ(DB::GetLong(live::keys::FreeHeartMaxTime), 4200);

    Advance(-3600);
    hearts.RefreshHeart();
    // Setting the clock back an hour would leave 7800 seconds, but the stored longest time holds
    // it at 4200.
    EXPECT_EQ(hearts.FreeTimeSec(), 4200);

    // Hearts are neither spent nor returned meanwhile.
    hearts.UseHeart();
    hearts.ExitStageRecoverHeart();
    EXPECT_EQ(hearts.HeartCount(), 3);

    Advance(4201);
    // Passing the end is not enough: the period counts as running until the next refresh closes it
    // and removes its key.
    EXPECT_TRUE(hearts.IsFreeHeart());
    hearts.RefreshHeart();
    EXPECT_FALSE(hearts.IsFreeHeart());
    EXPECT_FALSE(DB::HasKey(live::keys::FreeHeartEndTime));
}

TEST_F(HeartsTest, ClearingAPeriodEndsItOnceTheWaitIsOver) {
    HeartManager& hearts = StartWith(3, 5, 0);
    hearts.StartFreeHeart(3600);
    // Leaves one second of the hour, so two seconds later a refresh ends the period.
    hearts.ClearHeartFree(1);
    Advance(2);
    hearts.RefreshHeart();
    EXPECT_FALSE(hearts.IsFreeHeart());
}

TEST_F(HeartsTest, TheOlderClockTextIsConvertedOnce) {
    DB::SetInt(core::keys::HeartCount, 9);
    DB::SetString(live::keys::GetHeartTime,
                  core::Util::ParseDateTimeToString(core::GlobalVars::TimeUtcNow().AddSeconds(-100)));
    HeartManager& hearts = HeartManager::Create();
    // The stored 9 is cut to the maximum of 5, and the text is replaced by a number of seconds for
    // the same moment.
    EXPECT_EQ(hearts.HeartCount(), 5);
    EXPECT_FALSE(DB::HasKey(live::keys::GetHeartTime));
    EXPECT_EQ(DB::GetLong(core::keys::GetHeartSec), NowSec() - 100);

    Relaunch();
    DB::SetInt(core::keys::HeartCount, 2);
    DB::SetString(live::keys::GetHeartTime, "not a date");
    // A text that cannot be read starts a whole new interval.
    EXPECT_EQ(HeartManager::Create().NextHeartSec(), 900);
}

TEST_F(HeartsTest, OnlyHeartItemsGiveUnlimitedTimeWhileLabelsAlsoTimeBoosters) {
    EXPECT_EQ(HeartManager::GetFreeTimeHeartByItem(PurchasedItem::Item_InfiniteHeart120Min), 7200);
    EXPECT_EQ(HeartManager::GetFreeTimeHeartByItem(PurchasedItem::ItemPreGame_AddBomb_30), 0);
    // The same booster gives 0 as heart time above but 30 minutes here, so the two functions
    // cannot stand in for each other.
    EXPECT_EQ(HeartManager::GetFreeTimeByItem(PurchasedItem::ItemPreGame_AddBomb_30), 1800);
    EXPECT_EQ(HeartManager::GetFreeTimeByItem(PurchasedItem::ItemPreGame_AddPlane_60), 3600);
    EXPECT_EQ(HeartManager::GetFreeTimeByItem(PurchasedItem::Item_AddOneHeart), 0);
}

TEST_F(HeartsTest, ATimedBoosterStartsNoUnlimitedHearts) {
    HeartManager& hearts = StartWith(3, 5, 0);
    hearts.StartFreeHeart(PurchasedItem::ItemPreGame_AddBomb_30, 2);
    hearts.StartFreeHeart(PurchasedItem::Item_AddOneHeart, 1);
    EXPECT_FALSE(hearts.IsFreeHeart());
    EXPECT_FALSE(DB::HasKey(live::keys::FreeHeartEndTime));
    hearts.StartFreeHeart(PurchasedItem::Item_InfiniteHeart15Min, 2);
    // Exactly two periods of 15 minutes, so the booster and the single heart before them added no
    // time.
    EXPECT_EQ(hearts.FreeTimeSec(), 1800);
}

TEST_F(HeartsTest, TheCloudCopyReplacesCountAndClock) {
    HeartManager& hearts = StartWith(5, 5, 0);
    User().HeartCount = 1;
    User().GetHeartSec = NowSec() - 1000;
    hearts.SyncDataFromServer();
    // The copy brings one heart and a clock 1000 seconds old. One interval of 900 has passed,
    // which makes two hearts, and the 100 left over shorten the next wait to 800.
    EXPECT_EQ(hearts.HeartCount(), 2);
    EXPECT_EQ(DB::GetInt(core::keys::HeartCount), 2);
    EXPECT_EQ(hearts.NextHeartSec(), 800);
}

} // namespace
} // namespace live
