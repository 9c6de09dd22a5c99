/*
 * Checks how the daily reward cycle moves with the local calendar, with claims and with the
 * player's stage. Each test plants a login through LastLogin or leaves the profile new, then calls
 * CheckDailyRewardDate to settle the day before it asks what is on offer. Days are counted from 0
 * to 6, and an offer of -1 means there is nothing to claim.
 */
#include "LiveClockTest.h"
#include "core/StoredKeys.h"
#include "live/daily_reward/DailyRewardManager.h"

namespace live {
namespace {

using core::DB;
using engine::DateTime;

class DailyRewardTest : public LiveClockTest {
protected:
    DailyRewardTest() {
        Globals().InitFinished = true;
        User().CurStage = 19;
    }

    // Writes the day and the claim flag both to the user and to the store, so the two copies agree
    // before the manager looks at them.
    void LastLogin(DateTime local, int day, int claimed) {
        User().LastLoginDay = core::Util::ParseDateTimeToString(local);
        User().DailyRewardDay = day;
        DB::SetInt(core::keys::DailyRewardDay, day);
        User().DailyGetRewardToday = claimed;
        DB::SetInt(core::keys::DailyGetRewardToday, claimed);
    }

    DailyRewardManager& rewards = DailyRewardManager::Create();
};

TEST_F(DailyRewardTest, CalendarDaysDecideWhetherTheCycleGoesOnOrStartsAgain) {
    struct Case {
        DateTime lastLogin, now;
        int expectDay, expectClaimed;
    };
    // The zone puts local midnight between some of these moments.
    const DateTime late(2026, 12, 31, 23, 50, 0);
    for (const Case c :
         {Case{late, DateTime(2027, 1, 1, 0, 10, 0), 4, 0}, Case{late, DateTime(2027, 1, 1, 23, 0, 0), 4, 0},
          Case{late, DateTime(2027, 1, 2, 0, 10, 0), 0, 0}, Case{late, DateTime(2027, 1, 3, 9, 0, 0), 0, 0},
          Case{late, DateTime(2026, 12, 31, 23, 59, 0), 4, 1}, Case{late, DateTime(2026, 12, 30, 9, 0, 0), 4, 1}}) {
        // The cases are in local time while the clock takes universal time, hence the two hours
        // taken off. In the first case both moments, 21:50 and 22:10, fall on 31 December in
        // universal time, yet the reward must move on because the local date changed.
        SetClock(c.now.AddHours(-2), 2);
        LastLogin(late, 4, 1);
        rewards.CheckDailyRewardDate();
        EXPECT_EQ(DB::GetInt(core::keys::DailyRewardDay), c.expectDay) << c.now.ToString();
        EXPECT_EQ(User().DailyRewardDay, c.expectDay);
        EXPECT_EQ(DB::GetInt(core::keys::DailyGetRewardToday), c.expectClaimed) << c.now.ToString();
        const bool advanced = c.expectClaimed == 0;
        EXPECT_EQ(DB::GetString(core::keys::ADSLastLoginDay) == core::Util::ParseDateTimeToString(c.now), advanced);
        // Otherwise a stamp left by one case could be mistaken for one written in the next.
        DB::DeleteKey(core::keys::ADSLastLoginDay);
    }
}

TEST_F(DailyRewardTest, ANewPlayerStartsAtTheFirstDay) {
    // No login is recorded here, so the stored day 3 must give way to day 0.
    DB::SetInt(core::keys::DailyRewardDay, 3);
    rewards.CheckDailyRewardDate();
    EXPECT_EQ(rewards.CheckDailyRewardAvailable(), 0);
}

TEST_F(DailyRewardTest, AClaimIsOfferedOnceADayAndTheSeventhLeadsBackToTheFirst) {
    LastLogin(core::GlobalVars::TimeNow().AddDays(-1), 6, 1);
    rewards.CheckDailyRewardDate();
    EXPECT_EQ(rewards.CheckDailyRewardAvailable(), 6);
    rewards.SaveGetDailyReward();
    // The second claim must change nothing: the first moves day 6 round to 0, and another step
    // would make it 1.
    rewards.SaveGetDailyReward();
    EXPECT_EQ(rewards.CheckDailyRewardAvailable(), -1);
    EXPECT_EQ(User().DailyRewardDay, 0);
    EXPECT_EQ(DB::GetInt(core::keys::DailyGetRewardToday), 1);

    rewards.CheckDailyRewardDate();
    EXPECT_EQ(rewards.CheckDailyRewardAvailable(), -1);
    Advance(86400);
    rewards.CheckDailyRewardDate();
    EXPECT_EQ(rewards.CheckDailyRewardAvailable(), 0);
}

TEST_F(DailyRewardTest, NothingIsOfferedBeforeTheUnlockStage) {
    rewards.CheckDailyRewardDate();
    // One below the fixture's stage 19, at which the other tests do get an offer.
    User().CurStage = 18;
    EXPECT_EQ(rewards.CheckDailyRewardAvailable(), -1);
}

} // namespace
} // namespace live
