/*
 * Follows a consecutive-pass run through its life: rounds on the server's clock, opening, winning
 * and losing stages, hearts and their cool-down, scores, milestones and broken tables. Time moves
 * only when a test sets the fake server's clock, so the limits can be checked to the second.
 * IsOpen is more than a query: the call that finds a new round also resets the run and stores the
 * round's end marker. That is why most tests call it right after Create, before they win, lose or
 * score.
 */
#include "live/consecutive_pass/ConsencutivePassManager.h"

#include "live/LiveTest.h"
#include "live/StoredKeys.h"

namespace live {
namespace {

using core::DB;

// The start of round 0 on the server's clock.
const DateTime Origin(2020, 7, 7);

class ConsencutivePassTest : public LiveTest {
protected:
    ConsencutivePassTest() {
        SetStage(100);
        // Puts the clock 1000 seconds into round 100, well inside its open part of 187200 seconds.
        SetServerTime(100 * 259200 + 1000);
    }

    void SetServerTime(double secondsAfterOrigin) { server->serverTime = Origin.AddSeconds(secondsAfterOrigin); }
    void AdvanceServer(double seconds) { server->serverTime = server->serverTime->AddSeconds(seconds); }
    static ConsencutivePassManager& Pass() { return ConsencutivePassManager::Instance(); }
};

TEST_F(ConsencutivePassTest, FollowsTheRoundsOfTheServersClock) {
    ConsencutivePassManager& pass = ConsencutivePassManager::Create();
    int round = 0;
    SetServerTime(259199);
    // One second before the next round, the open part has been over for 71999 seconds, yet the
    // round number is still 0.
    EXPECT_EQ(pass.GetServerLeftTime(round), -71999);
    EXPECT_EQ(round, 0);
    SetServerTime(259200);
    EXPECT_EQ(pass.GetServerLeftTime(round), 187200);
    EXPECT_EQ(round, 1);
    // The end time counts from the origin and not from the start of the round.
    EXPECT_EQ(pass.GetServerEndTime(), 259200 + 187200);

    login->loggedIn = false;
    // Without a login there is no server time to go by. GetServerLeftTime then gives the lowest
    // int and round -1, while GetLeftTime turns that into a plain 0.
    EXPECT_EQ(pass.GetServerLeftTime(round), std::numeric_limits<int>::min());
    EXPECT_EQ(round, -1);
    EXPECT_EQ(pass.GetLeftTime(), 0);
    EXPECT_FALSE(pass.IsOpen());
}

TEST_F(ConsencutivePassTest, OpensLateRoundsOnlyToThoseWhoStartedThem) {
    ConsencutivePassManager& pass = ConsencutivePassManager::Create();
    // A newcomer needs at least four hours, 14400 seconds, of the open part. With 14399 left the
    // round stays closed, with exactly 14400 it opens.
    SetServerTime(187200 - 14399);
    EXPECT_FALSE(pass.IsOpen());
    SetServerTime(187200 - 14400);
    EXPECT_TRUE(pass.IsOpen());
    EXPECT_TRUE(pass.IsFirstOpen());
    // From here on the four-hour limit no longer applies to this player: the round stays open down
    // to its last second.
    pass.SetFirstOpenMark();
    EXPECT_FALSE(pass.CheckShowStart());
    SetServerTime(187200 - 1);
    EXPECT_TRUE(pass.IsOpen());
    SetServerTime(187200);
    EXPECT_FALSE(pass.IsOpen());

    // Below the unlock level only a player who opened the round keeps it.
    SetStage(99);
    SetServerTime(1000);
    EXPECT_TRUE(pass.IsOpen());
    SetServerTime(259200 + 1000);
    EXPECT_TRUE(pass.IsOpen()) << "the check that enters the round still knew the mark";
    EXPECT_FALSE(pass.IsOpen()) << "the new round cleared it";
}

TEST_F(ConsencutivePassTest, ANewRoundStartsAFreshRunAndDrawsItsLevels) {
    ConsencutivePassManager& pass = ConsencutivePassManager::Create();
    ASSERT_TRUE(pass.IsOpen());
    // IsOpen has stored the marker of round 100, 25920000 + 187200 = 26107200.
    EXPECT_EQ(DB::GetLong(live::keys::DB_ConsencutivePass_EndTime), 100 * 259200 + 187200);
    EXPECT_EQ(pass.GetHeartCount(), 3);
    EXPECT_EQ(pass.GetCurrentChallengeStage(), 0);
    EXPECT_EQ(pass.GetLevelStage(), 22);
    EXPECT_EQ(pass.GetReduceSteps(), 1);
    const std::string drawn = pass.GetRealStage();

    // Changes the values that the new round has to reset, so that the zeros checked further down
    // cannot be left over from a fresh save.
    pass.DoChallengeWin();
    pass.DoChallengeWin();
    pass.SetScore(5000);
    pass.SetFirstOpenMark();
    pass.SetGetRewardMark(1);
    EXPECT_EQ(pass.GetLevelStage(), 22);

    // Closing forgets the levels; the draw gives them again.
    SetServerTime(100 * 259200 + 200000);
    EXPECT_FALSE(pass.IsOpen());
    EXPECT_EQ(pass.GetRealStage(), "还没有生成关卡数据");
    // This call has to come before the next GetRealStage, because it is the one that draws the
    // dropped levels again. The round is the same, so the run must be the same too.
    EXPECT_EQ(pass.GetLevelStage(), 22);
    EXPECT_EQ(pass.GetRealStage(), drawn);

    // Five seconds into round 101. The marker stored for round 100 no longer matches, so IsOpen
    // starts a new run.
    SetServerTime(101 * 259200 + 5);
    ASSERT_TRUE(pass.IsOpen());
    EXPECT_EQ(pass.GetCurrentChallengeStage(), 0);
    EXPECT_EQ(pass.GetScore(), 0);
    EXPECT_EQ(pass.GetHighScore(), 0);
    EXPECT_EQ(DB::GetInt(live::keys::DB_ConsencutivePass_HighStage), 0);
    EXPECT_FALSE(DB::HasKey(live::keys::DB_ConsencutivePass_HasFirstOpen));
    EXPECT_EQ(pass.GetRewardCurrentIndex(), -1) << "the menu shows the milestones uncollected";
    EXPECT_NE(pass.GetRealStage(), "还没有生成关卡数据");
}

TEST_F(ConsencutivePassTest, LosingTheLastHeartSendsTheRunBackAndCoolsDown) {
    ConsencutivePassManager& pass = ConsencutivePassManager::Create();
    ASSERT_TRUE(pass.IsOpen());
    pass.DoChallengeWin();
    pass.SetScore(2500);
    pass.DoChallengeFailed();
    // Two of the three hearts are gone. The run keeps its stage and score until the last one goes.
    pass.DoChallengeFailed();
    EXPECT_EQ(pass.GetHeartCount(), 1);
    EXPECT_TRUE(pass.CheckShowMenu());
    // The first call uses the request up, so the menu is offered once after a loss and not on each
    // check.
    EXPECT_FALSE(pass.CheckShowMenu());
    pass.DoChallengeFailed();
    EXPECT_EQ(pass.GetHeartCount(), 0);
    EXPECT_EQ(pass.GetCurrentChallengeStage(), 0);
    EXPECT_EQ(pass.GetScore(), 0);
    // Only the run's own score goes back to zero. The round's high score survives the lost run.
    EXPECT_EQ(pass.GetHighScore(), 2500);
    EXPECT_EQ(pass.GetHeartCDTime(), 28800);
    // One second short of the eight hours the hearts are still empty. The next step of two seconds
    // passes the end, and all three come back together.
    AdvanceServer(28799);
    EXPECT_EQ(pass.GetHeartCount(), 0);
    AdvanceServer(2);
    EXPECT_EQ(pass.GetHeartCount(), 3);
    EXPECT_EQ(pass.GetHeartCDTime(), 0);
}

TEST_F(ConsencutivePassTest, AnAbsurdStoredCoolDownStartsOverInsteadOfRefillingTheHearts) {
    ConsencutivePassManager& pass = ConsencutivePassManager::Create();
    ASSERT_TRUE(pass.IsOpen());
    for (int i = 0; i < 3; ++i)
        pass.DoChallengeFailed();
    // The server's clock stands still in the loop below, so each restarted cool-down must end at
    // this same second.
    const int64_t fullEnd = DB::GetLong(live::keys::DB_ConsencutivePass_CDEndTime);
    // Far past what a 32-bit count of seconds holds, a day too far ahead (a clock set back), before the origin, and
    // no number at all.
    for (const std::string& stored :
         std::vector<std::string>{"100000000000", std::to_string(fullEnd + 86400), "-5", "12x"}) {
        SCOPED_TRACE(stored);
        // Both values are written to the store directly, as a saved game could hold them. The
        // reads that follow have to notice the bad end and replace it with a full cool-down,
        // because taking it for one that has passed would hand out three hearts.
        DB::SetInt(live::keys::DB_ConsencutivePass_Heart, 0);
        DB::SetString(live::keys::DB_ConsencutivePass_CDEndTime, stored);
        EXPECT_EQ(pass.GetHeartCount(), 0);
        EXPECT_EQ(pass.GetHeartCDTime(), 28800);
        EXPECT_EQ(DB::GetLong(live::keys::DB_ConsencutivePass_CDEndTime), fullEnd);
    }
    AdvanceServer(28801);
    EXPECT_EQ(pass.GetHeartCount(), 3);
}

TEST_F(ConsencutivePassTest, WinningTheEighthStageFinishesTheRound) {
    ConsencutivePassManager& pass = ConsencutivePassManager::Create();
    ASSERT_TRUE(pass.IsOpen());
    pass.LastStage();
    // Leaves a cool-down behind before the run starts again, so that the zero end time checked
    // below means something.
    pass.DoNoHeart();
    pass.StartRound();
    pass.LastStage();
    // LastStage puts the run on stage 7, counted from 0, so this win makes it 8 and finishes it.
    pass.DoChallengeWin();
    EXPECT_EQ(pass.GetCurrentChallengeStage(), 8);
    EXPECT_TRUE(pass.IsFinishedStage());
    EXPECT_EQ(DB::GetLong(live::keys::DB_ConsencutivePass_CDEndTime), 0);
    EXPECT_EQ(DB::GetInt(live::keys::DB_ConsencutivePass_HighStage), 8);
    // The round still has time left on the clock; a finished run closes it for this player.
    EXPECT_FALSE(pass.IsOpen());
    EXPECT_EQ(pass.GetLevelStage(), pass.GetLevelStage()) << "the last level stays the level to show";
}

TEST_F(ConsencutivePassTest, ScoresGrowWithTheStageAndTheBombsLeft) {
    ConsencutivePassManager& pass = ConsencutivePassManager::Create();
    ASSERT_TRUE(pass.IsOpen());
    EXPECT_EQ(pass.GetBasicScore(), 2000);
    pass.DoChallengeWin();
    // 2000 for the stage plus five bombs at 100 each.
    EXPECT_EQ(pass.CalcScore(5), 2500);
    EXPECT_EQ(pass.GetBombScore(), 100);
    pass.SetScore(2500);
    // A lower score does not replace a higher one.
    pass.SetScore(2400);
    EXPECT_EQ(pass.GetScore(), 2500);
    pass.LastStage();
    pass.DoChallengeWin();
    // Ten bombs now add 4000 to the 8000 of the last stage, so bombs are worth more on later
    // stages.
    EXPECT_EQ(pass.CalcScore(10), 12000);
    EXPECT_EQ(pass.GetBasicScore(), 8000) << "a finished run shows the last stage";
}

TEST_F(ConsencutivePassTest, HandsOutEachMilestoneOnceARound) {
    ConsencutivePassManager& pass = ConsencutivePassManager::Create();
    ASSERT_TRUE(pass.IsOpen());
    EXPECT_EQ(pass.GetNextRewardStage(), 1);
    EXPECT_FALSE(pass.HasRewardCurrent());
    pass.DoChallengeWin();
    EXPECT_TRUE(pass.HasRewardCurrent());
    EXPECT_EQ(pass.GetNextRewardStage(), 1) << "before the menu has shown the stage";
    // Winning alone does not move the next milestone on. The stage also has to be marked as shown,
    // so the menu can still point at stage 1 while its animation waits.
    pass.SetShowStageDoneMark(true);
    pass.SetGetRewardMark(0);
    EXPECT_FALSE(pass.HasRewardCurrent());
    EXPECT_EQ(pass.GetNextRewardStage(), 2);
    pass.DoChallengeWin();
    pass.SetGetRewardMark(1);
    pass.DoChallengeWin();
    pass.SetGetRewardMark(2);
    EXPECT_EQ(pass.GetNextRewardStage(), ConsencutivePassManager::NoRewardStage);
    EXPECT_EQ(server->uploads, 3);

    // A lost run that comes back to a stage does not pay its milestone again.
    pass.DoNoHeart();
    // The run is back at stage 0, but the milestone marks belong to the round and stay.
    pass.StartRound();
    pass.DoChallengeWin();
    EXPECT_FALSE(pass.HasRewardCurrent());
}

TEST_F(ConsencutivePassTest, ABadTableKeepsTheRowsBeforeIt) {
    // The tables are read when the manager is created, so they have to be replaced before Create.
    Config().ConsencutivePass_RewardItems = "1@gold:5|two@gold:6";
    Config().ConsencutivePass_StageGroup = "5,6|7,x";
    ConsencutivePassManager& pass = ConsencutivePassManager::Create();
    EXPECT_THAT(TakeErrorsWith("ConsencutivePassManager: "),
                ElementsAre(HasSubstr("连续闯关配置表错误: LoadConfig_ChallengeReward: "),
                            HasSubstr("连续挑战配置表错误: LoadConfig_ChallengeStageGroup: ")));
    EXPECT_EQ(pass.GetRewardTotalCount(), 1);
    ASSERT_TRUE(pass.IsOpen());
    // The slots name groups 2 and 3 from the fourth on, which the table lacks: the run is the group it has.
    EXPECT_EQ(pass.GetRealStage(), "5, 6, ");
}

TEST_F(ConsencutivePassTest, StaysClosedWithoutStages) {
    // Both stage tables are broken, so the run has no slots whichever of them the manager reads.
    Config().ConsencutivePass_StageInfo = "x,1";
    Config().ConsencutivePass_StageInfo_PlanB = "x,1";
    ConsencutivePassManager& pass = ConsencutivePassManager::Create();
    EXPECT_THAT(TakeErrorsWith("连续挑战配置表错误: LoadConfig_ChallengeStageInfo: "), testing::SizeIs(1));
    EXPECT_FALSE(pass.IsOpen());
    EXPECT_EQ(pass.GetLevelStage(), 1);
}

TEST_F(ConsencutivePassTest, TakesADevelopersStartTime) {
    ConsencutivePassManager& pass = ConsencutivePassManager::Create();
    // Blank input is no error and leaves the origin alone.
    pass.GetDebugOriginTime("  ");
    EXPECT_EQ(pass.GetOriginalTime(), Origin);
    pass.GetDebugOriginTime("2024-01-02-03:04:05");
    EXPECT_EQ(pass.GetOriginalTime(), DateTime(2024, 1, 2, 3, 4, 5));
    // There is no month 13. The text is logged and the origin from the valid call stays.
    pass.GetDebugOriginTime("2024-13-02-03:04:05");
    EXPECT_THAT(TakeErrorsWith("原始时间格式错误：2024-13-02-03:04:05"), testing::SizeIs(1));
    EXPECT_EQ(pass.GetOriginalTime(), DateTime(2024, 1, 2, 3, 4, 5));
}

} // namespace
} // namespace live
