/*
 * Drives the stage hooks through starts, wins and losses and checks what they leave in the user
 * record, the globals and the key-value store. Play() sets the frontier and the played stage
 * before it calls the hooks, because the outcome of a win depends on how the two relate. The coins
 * of a frontier win are first stored as a mark, and creating the stage manager pays a mark that is
 * still there.
 */
#include "LiveClockTest.h"
#include "board/FakeBoardContext.h"
#include "board/StoredKeys.h"
#include "board/rules/TGameFlow.h"
#include "core/StoredKeys.h"
#include "core/config/CustomConfig.h"
#include "core/player/PaymentManager.h"
#include "live/StoredKeys.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/hearts/HeartManager.h"
#include "live/stage/StageEventManager.h"

namespace live {
namespace {

using board::TGameFailReason;
using core::DB;

class StageEventTest : public LiveClockTest {
protected:
    StageEventTest() { Start(); }

    // Separate from the constructor so that a test can create these managers again after
    // Relaunch(). StageEventManager is not among them: its creation settles a stored win mark, so
    // a test picks that moment itself.
    void Start() {
        test::FakeBoardContext::Install();
        core::PaymentManager::Create();
        EnergyLotteryManager::Create();
        HeartManager::Create();
    }

    // The player stands at `frontier` and plays `stage`, with a heart spent on it.
    StageEventManager& Play(int frontier, int stage) {
        User().CurStage = frontier;
        Globals().CurStageNum = stage;
        StageEventManager& hooks = StageEventManager::GetOrCreate();
        // Hearts start at 5, so this leaves the 4 that a loss keeps and a win brings back to 5.
        HeartManager::Instance().UseHeart();
        hooks.DoLevelStart();
        hooks.DoGameStart();
        return hooks;
    }
};

TEST_F(StageEventTest, AFrontierWinAdvancesThePlayerAndKeepsItsCoinsUntilPaid) {
    DB::SetInt(board::keys::FailInCurrentLevel, 2);
    const int stars = User().GetStar();
    StageEventManager& hooks = Play(5, 5);
    EXPECT_EQ(DB::GetInt(live::keys::StageTryTime), 1);
    EXPECT_EQ(HeartManager::Instance().HeartCount(), 4);
    hooks.DoStageWin(3);

    EXPECT_EQ(User().CurStage, 6);
    EXPECT_EQ(Globals().CurStageNum, 6);
    EXPECT_EQ(DB::GetInt(core::keys::StageAvailableCount), 6);
    EXPECT_EQ(DB::GetInt(core::keys::StageBackup), 6);
    EXPECT_EQ(User().GetStar(), stars + 1);
    // The star is owned at once, but the count on show stays at the old value after the win.
    EXPECT_EQ(User().GetStarShow(), stars);
    // A flat 20 plus 2 for each unit given to DoStageWin(): 3 makes 26, and 0 would make 20.
    EXPECT_EQ(DB::GetInt(live::keys::GameWinMarkCoin), 20 + 2 * 3);
    EXPECT_EQ(DB::GetInt(live::keys::StageTryTime), 0);
    EXPECT_EQ(DB::GetInt(board::keys::FailInCurrentLevel), 0);
    EXPECT_EQ(HeartManager::Instance().HeartCount(), 5);

    // The game stops before the win window pays: the next start pays once.
    Relaunch();
    Start();
    StageEventManager::Create();
    EXPECT_EQ(User().Coins, 26);
    EXPECT_FALSE(DB::HasKey(live::keys::GameWinMarkCoin));
}

TEST_F(StageEventTest, AReplayAdvancesNothingButReturnsTheHeart) {
    StageEventManager& hooks = Play(8, 3);
    hooks.DoStageWin(0);
    EXPECT_EQ(User().CurStage, 8);
    EXPECT_EQ(Globals().CurStageNum, 3);
    EXPECT_FALSE(DB::HasKey(live::keys::GameWinMarkCoin));
    EXPECT_EQ(HeartManager::Instance().HeartCount(), 5);
}

TEST_F(StageEventTest, TheHardLevelBonusIsTheWonLevelsOwnOnAReplayToo) {
    test::FakeBoardContext::Installed().BundleTexts()["HardLevels"] = "4,9";
    core::CustomConfig::Instance().HardLevelReward = 60;
    struct Case {
        int frontier, stage, coins;
    };
    // A replay moves nothing on, so the level before it is not the one won.
    for (const Case& c : {Case{4, 4, 80}, Case{5, 5, 20}, Case{8, 4, 80}, Case{8, 5, 20}, Case{8, 10, 20}}) {
        // After a frontier win at 4 the current stage is already 5, while a replay of 5 leaves it
        // at 5. Taking the stage before the current one would name 4 for that replay and give 20 +
        // 60 = 80 instead of 20. Stage 10 checks the same with hard level 9.
        Play(c.frontier, c.stage).DoStageWin(0);
        EXPECT_EQ(Globals().WonStageNum(), c.stage) << c.frontier << " " << c.stage;
        EXPECT_EQ(StageEventManager::CalCoin(0), c.coins) << c.frontier << " " << c.stage;
    }
}

TEST_F(StageEventTest, ALostLevelKeepsItsHeartSpentAndCountsTheFailure) {
    StageEventManager& hooks = Play(5, 5);
    hooks.DoGameEnd(TGameFailReason::StepLimit);
    // A second try without another UseHeart(): the try count reaches 2 while the hearts stay at 4.
    hooks.DoLevelStart();
    hooks.DoGameEnd(TGameFailReason::QuitStage);
    EXPECT_EQ(DB::GetInt(board::keys::FailInCurrentLevel), 2);
    EXPECT_EQ(DB::GetInt(live::keys::StageTryTime), 2);
    EXPECT_EQ(HeartManager::Instance().HeartCount(), 4);
    EXPECT_EQ(User().CurStage, 5);
    EXPECT_EQ(StageEventManager::FailCountKey().name, "FailInCurrentLevel");
}

TEST_F(StageEventTest, JumpsStayAtLeastAtTheFirstStage) {
    // 0 and -5 are raised to 1, and the record, the current stage and the stored count have to
    // agree on it.
    for (const int jump : {0, -5, 1}) {
        StageEventManager::JumpStage(jump);
        EXPECT_EQ(User().CurStage, 1);
        EXPECT_EQ(Globals().CurStageNum, 1);
        EXPECT_EQ(DB::GetInt(core::keys::StageAvailableCount), 1);
    }
    StageEventManager::JumpStage(37);
    EXPECT_EQ(User().StageBackup, 37);
}

TEST_F(StageEventTest, TheAnalyticsNumbersOfTheVariantsHaveRangesOfTheirOwn) {
    StageEventManager& hooks = StageEventManager::GetOrCreate();
    Globals().CurStageNum = 25;
    EXPECT_EQ(StageEventManager::GetAnalyticsStageNum(), 25);
    EXPECT_EQ(hooks.GetAnalyticsStageNum_ABTest(), -1);
    hooks.IsABTestLevel = true;
    // 50000 + 25; with ABTest at 1 the base becomes 60000. Without the flag the answer is -1, not
    // the plain stage number.
    EXPECT_EQ(hooks.GetAnalyticsStageNum_ABTest(), 50025);
    User().ABTest = 1;
    EXPECT_EQ(hooks.GetAnalyticsStageNum_ABTest(), 60025);
    EXPECT_TRUE(StageEventManager::IsNormalStage());
}

TEST_F(StageEventTest, AWinMarkOfNothingIsDroppedUnpaid) {
    // A stored 0 is not the same as no key, so the removal must not depend on there being coins to
    // pay.
    DB::SetInt(live::keys::GameWinMarkCoin, 0);
    StageEventManager::Create();
    EXPECT_FALSE(DB::HasKey(live::keys::GameWinMarkCoin));
}

} // namespace
} // namespace live
