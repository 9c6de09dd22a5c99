/*
 * Checks how the battle pass opens its seasons, turns a score into levels and records claims,
 * mostly by setting the user record or the tuning and then asking the manager. IsOpen() is more
 * than a query: when the conditions hold it starts a season and stores its end, so tests that need
 * a running season call it first. Reward rows are parsed when the manager is created, while score
 * thresholds are read at each question, which decides whether a tuning change goes before or after
 * Create(). Season data lives both in the record and in the key-value store, and the two are
 * checked side by side.
 */
#include "live/battle_pass/BattlePassManager.h"

#include "board/StoredKeys.h"
#include "core/StoredKeys.h"
#include "live/LiveTest.h"
#include "live/StoredKeys.h"
#include "live/common/RoundClock.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"

namespace live {
namespace {

using core::DB;

class BattlePassTest : public LiveTest {
protected:
    // Stage 50 is the first at which the pass opens; at 49 it stays closed. The fixed hour of 9:00
    // makes the first season end at 10:00.
    BattlePassTest() {
        SetUtcClock({2026, 3, 2, 9});
        SetStage(50);
    }

    BattlePassManager& Pass() { return BattlePassManager::Instance(); }
    // Writes the record directly, so AddScore() with its checks and its level-up mark plays no
    // part.
    void SetScore(int score) { Record().BattlePass_Score = score; }
};

TEST_F(BattlePassTest, TurnsTheScoreIntoALevelAndItsProgress) {
    BattlePassManager::Create();
    struct Case {
        int score, level, current, total, reached;
    };
    // The built-in thresholds are 1 to 5; the top level shows a full bar of its last step.
    for (const Case& c :
         {Case{0, -1, 0, 1, 0}, Case{1, 0, 0, 1, 1}, Case{3, 2, 0, 1, 3}, Case{5, 4, 1, 1, 5}, Case{40, 4, 1, 1, 5}}) {
        SetScore(c.score);
        // No case expects -7, so a value that the call fails to write shows up.
        int current = -7;
        int total = -7;
        // The two overloads count differently: this one gives the index of the reached level, -1
        // for none, while the one without arguments gives the number of reached levels. A score of
        // 3 is index 2 but 3 levels.
        EXPECT_EQ(Pass().GetAvailableRewardID(current, total), c.level) << c.score;
        EXPECT_EQ(current, c.current) << c.score;
        EXPECT_EQ(total, c.total) << c.score;
        EXPECT_EQ(Pass().GetAvailableRewardID(), c.reached) << c.score;
    }
    // Takes effect without a new manager. A score of 12 lies between 10 and 30, so the bar shows
    // 12 - 10 = 2 out of 30 - 10 = 20.
    Config().BattlePass_Score = {10, 30};
    SetScore(12);
    int current = 0;
    int total = 0;
    EXPECT_EQ(Pass().GetAvailableRewardID(current, total), 0);
    EXPECT_EQ(current, 2);
    EXPECT_EQ(total, 20);
    // One threshold: the bar counts from 0.
    Config().BattlePass_Score = {10};
    EXPECT_EQ(Pass().GetAvailableRewardID(current, total), 0);
    EXPECT_EQ(total, 10);
}

TEST_F(BattlePassTest, ASeasonOpensForALoggedInPlayerAndTheNextOneAtOnceAfterIt) {
    BattlePassManager::Create();
    SetStage(49);
    EXPECT_FALSE(Pass().IsOpen());
    SetStage(50);
    login->loggedIn = false;
    EXPECT_FALSE(Pass().IsOpen());

    login->loggedIn = true;
    // This call opens the season: the end is stored one hour after 9:00, in the record and in the
    // key-value store alike.
    ASSERT_TRUE(Pass().IsOpen());
    const int64_t end = ToStoredSeconds(DateTime(2026, 3, 2, 10));
    EXPECT_EQ(Record().BattlePass_EndTime, end);
    EXPECT_EQ(DB::GetLong(core::keys::DB_BattlePass_EndTime), end);
    EXPECT_EQ(Pass().GetLeftTime(), 3600);
    EXPECT_EQ(Pass().GetPassDay(), 1);

    Pass().AddScore(3);
    EXPECT_EQ(Pass().GetLastTimeAddScore(), 3);
    EXPECT_EQ(DB::GetInt(core::keys::DB_BattlePass_Score), 3);
    EXPECT_TRUE(Pass().HasLevelUpMark());
    // Leaves a claim behind, so that the empty reward state after the change of season proves a
    // reset.
    Pass().SetGetRewardMark(0, false);

    // Offline, the stored season counts as open but has no time and takes no points.
    login->loggedIn = false;
    EXPECT_TRUE(Pass().IsOpen());
    EXPECT_EQ(Pass().GetLeftTime(), 0);
    Pass().AddScore(1);
    EXPECT_EQ(Pass().GetLastTimeAddScore(), 0);
    EXPECT_EQ(Record().BattlePass_Score, 3);

    login->loggedIn = true;
    // The clock now stands exactly on the stored end, which already counts as over. The same
    // IsOpen() call drops the old season and opens one that ends at 11:00.
    Advance(3600);
    ASSERT_TRUE(Pass().IsOpen());
    EXPECT_EQ(Record().BattlePass_EndTime, end + 3600);
    EXPECT_EQ(Record().BattlePass_Score, 0);
    EXPECT_EQ(Record().BattlePass_RewardState_Normal, "");
    EXPECT_FALSE(DB::HasKey(core::keys::DB_BattlePass_RewardID));
    EXPECT_TRUE(Pass().HasLevelUpMark()) << "the mark waits for the menu";
}

TEST_F(BattlePassTest, FollowsTheServersClock) {
    BattlePassManager::Create();
    server->serverTime = DateTime(2026, 5, 1, 12);
    ASSERT_TRUE(Pass().IsOpen());
    EXPECT_EQ(Record().BattlePass_EndTime, ToStoredSeconds(DateTime(2026, 5, 1, 13)));
    // The season ended at 13:00 the day before, so no time is left, yet the day count goes on to
    // 2. The local clock still stands in March and has no say.
    server->serverTime = DateTime(2026, 5, 2, 12, 30);
    EXPECT_EQ(Pass().GetPassDay(), 2);
    EXPECT_EQ(Pass().GetThisRoundLeftTime(), 0);
}

TEST_F(BattlePassTest, ClearsASeasonThatEndsTooFarAhead) {
    BattlePassManager::Create();
    // One second over the limit, measured from the current time. Such an end is reported and wiped
    // together with the score, not cut down to the limit.
    Record().BattlePass_EndTime = ToStoredSeconds(DateTime(2026, 3, 2, 9)) + BattlePassManager::MAX_ONE_ROUND_TIME + 1;
    Record().BattlePass_Score = 4;
    EXPECT_EQ(Pass().GetThisRoundLeftTime(), 0);
    EXPECT_THAT(TakeErrorsWith("BattlePassManager: 结束时间超过最大一轮时间：1296001"), testing::SizeIs(1));
    EXPECT_EQ(Record().BattlePass_EndTime, 0);
    EXPECT_EQ(Record().BattlePass_Score, 0);
}

TEST_F(BattlePassTest, ScoresAWinByTheFailuresOfTheLevel) {
    BattlePassManager::Create();
    for (const auto& [failures, score] : {std::pair{0, 3}, {1, 2}, {2, 3}, {5, 3}}) {
        DB::SetInt(board::keys::FailInCurrentLevel, failures);
        EXPECT_EQ(Pass().GetScoreCount(), score) << failures;
    }
    // The failure count is still 5 from the loop, which gave 3, so the 2 comes from the challenge
    // stage alone.
    ConsencutivePassManager::Create().isChallengeStage = true;
    EXPECT_EQ(Pass().GetScoreCount(), 2);
}

TEST_F(BattlePassTest, AWinThatCrossesLevelsMarksOneLevelUpAndTheLastLevelTakesNoMore) {
    BattlePassManager::Create();
    ASSERT_TRUE(Pass().IsOpen());
    Pass().AddScore(2);
    Pass().RemoveLevelUpMark();
    // Goes from 2 to 5 points and so past three thresholds at once. The mark is a plain yes or no,
    // and it was removed before so that only this step can set it.
    Pass().AddScore(3);
    EXPECT_EQ(Pass().GetAvailableRewardID(), 5);
    EXPECT_TRUE(Pass().HasLevelUpMark());
    // With 15 rows and 5 thresholds the last level is not the last row: points still count.
    EXPECT_TRUE(Pass().CanAddScore());
    // Five rows for five thresholds make the reached level the last row, and from there AddScore()
    // adds nothing. The rows are parsed at creation, hence the Remake.
    Config().BattlePass_RewardItems = "gold:1|gold:2|gold:3|gold:4|gold:5";
    Config().BattlePass_RewardItems_VIP = "gold:1|gold:2|gold:3|gold:4|gold:5";
    Remake<BattlePassManager>();
    EXPECT_FALSE(Pass().CanAddScore());
    Pass().AddScore(3);
    EXPECT_EQ(Pass().GetLastTimeAddScore(), 0);
}

TEST_F(BattlePassTest, RecordsEachClaimOnce) {
    BattlePassManager::Create();
    Record().BattlePass_Score = 4;
    // Shorter than the table: rows without an entry count as not collected. With 4 points the
    // reached index is 3.
    Record().BattlePass_RewardState_Normal = "1,0";
    // Level 3 is reached: rows 1 to 3 wait in the normal table, rows 0 to 3 in the VIP one.
    EXPECT_EQ(Pass().GetAvailableRewardCount(), 3 + 4);
    EXPECT_TRUE(Pass().CanShowReward());
    // Row 4 lies above the reached level, and the mark is taken all the same: SetGetRewardMark()
    // checks only for an earlier claim, so callers have to check the level. It also fills the list
    // up to 15 entries, with commas in the record and bars in the store.
    Pass().SetGetRewardMark(4, false);
    EXPECT_EQ(Record().BattlePass_RewardState_Normal, "1,0,0,0,1,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(DB::GetString(core::keys::DB_BattlePass_RewardID), "1|0|0|0|1|0|0|0|0|0|0|0|0|0|0");
    EXPECT_TRUE(Pass().HasGetReward(4, false));
    EXPECT_FALSE(Pass().HasGetReward(4, true));
    EXPECT_FALSE(Pass().HasGetReward(40, false));
    EXPECT_EQ(server->uploads, 1);

    Pass().SetGetRewardMark(4, false);
    EXPECT_THAT(TakeErrorsWith("当前奖励已获得！！！4isVIP：False"), testing::SizeIs(1));
    EXPECT_EQ(server->uploads, 1);

    // Marks that do not parse count as nothing collected.
    Record().BattlePass_RewardState_VIP = "x";
    EXPECT_FALSE(Pass().HasGetReward(0, true));
    // Starts again from a row of zeros and writes a readable list. The bad text was parsed twice,
    // here and in the query before, hence two errors.
    Pass().SetGetRewardMark(0, true);
    EXPECT_EQ(Record().BattlePass_RewardState_VIP, "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_THAT(TakeErrorsWith("String To int Array failed"), testing::SizeIs(2));
    // Row 0 is already taken in both tables, so rows 1 to 3 complete what level index 3 offers.
    for (int i = 1; i < 4; ++i) {
        Pass().SetGetRewardMark(i, false);
        Pass().SetGetRewardMark(i, true);
    }
    EXPECT_EQ(Pass().GetAvailableRewardCount(), 0);
    EXPECT_FALSE(Pass().CanShowReward());
    EXPECT_TRUE(Pass().HasLeftReward()) << "the rows above the level are left";
}

TEST_F(BattlePassTest, GivesAVipRowThatTheTuningLacksAnEmptyBundle) {
    Config().BattlePass_RewardItems = "gold:1|gold:2|gold:3";
    // The normal table sets the number of rows; the VIP table is filled up to it, so both can be
    // read with the same index.
    Config().BattlePass_RewardItems_VIP = "gold:10";
    BattlePassManager::Create();
    ASSERT_EQ(Pass().GetChallengeRewards(true).size(), 3u);
    EXPECT_EQ(Pass().GetChallengeRewards(true)[0].gameRewards.GetRewardCoins(), 10);
    EXPECT_TRUE(Pass().GetChallengeRewards(true)[2].gameRewards.Items.empty());
}

TEST_F(BattlePassTest, ALongerVipTextKeepsTheRowsBeforeTheSurplusOne) {
    Config().BattlePass_RewardItems = "gold:1";
    Config().BattlePass_RewardItems_VIP = "gold:10|gold:20";
    // The second entry lacks its points. Like the surplus VIP row it is reported, and the entry
    // before it still gives 3 points for no failures.
    Config().BattlePass_Score_Info = "0,3|1";
    BattlePassManager::Create();
    EXPECT_THAT(TakeErrorsWith("BattlePassManager: BattlePass配置表错误: "), testing::SizeIs(2));
    ASSERT_EQ(Pass().GetVIP_Rewards().size(), 1u);
    EXPECT_EQ(Pass().GetVIP_Rewards()[0].gameRewards.GetRewardCoins(), 10);
    EXPECT_EQ(Pass().GetScoreCount(), 3);
}

TEST_F(BattlePassTest, StaysClosedWhenTheFirstRowFails) {
    // The error appears on creation, before anything asks for the pass. Without a usable first row
    // even stage 50 opens no season, and no end time is stored.
    Config().BattlePass_RewardItems = "gold:x|gold:1";
    BattlePassManager::Create();
    EXPECT_THAT(TakeErrorsWith("BattlePassManager: BattlePass配置表错误: LoadConfig_ChallengeReward: "),
                testing::SizeIs(1));
    SetStage(50);
    EXPECT_FALSE(Pass().IsOpen());
    EXPECT_FALSE(DB::HasKey(core::keys::DB_BattlePass_EndTime));
}

TEST_F(BattlePassTest, ReportsTodaysPlayOnceUntilTheNewDayOrANewSeason) {
    BattlePassManager::Create();
    Pass().AnalyticsPlayToday();
    EXPECT_EQ(DB::GetInt(live::keys::BattlePass_PlayToday), 1);
    Pass().ResetPlayToday();
    EXPECT_FALSE(DB::HasKey(live::keys::BattlePass_PlayToday));
    // Sets the mark again, so that its absence afterwards is the work of Reset() and not of
    // ResetPlayToday().
    Pass().AnalyticsPlayToday();
    Pass().Reset();
    EXPECT_FALSE(DB::HasKey(live::keys::BattlePass_PlayToday));
    EXPECT_FALSE(Pass().CanShowFTUE());
}

} // namespace
} // namespace live
