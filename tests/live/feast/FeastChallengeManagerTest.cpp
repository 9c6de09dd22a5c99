/*
 * Drives the feast's manager through its weekly round, its streak of wins, its reward plates and
 * its start window. The local clock, the player's stage and the config are set from outside, and
 * results are read both from the manager and from the stored keys, since the round lives in those
 * keys. Cases that change the reward table have to build the manager again, and the stored streak
 * survives that. The checks on the clock, the unlock level and the stored streak depend on IsOpen
 * or a getter being called, as these bring the stored state up to date.
 */
#include "live/feast/FeastChallengeManager.h"

#include "live/ChallengeWindowTest.h"
#include "live/StoredKeys.h"
#include "live/common/RoundClock.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"

namespace live {
namespace {

using core::DB;

// Stage 30 is enough for the feast to be open. One case raises the unlock level to 31 to lock this
// same player out.
class FeastTest : public ChallengeWindowTest {
protected:
    FeastTest() {
        // A Wednesday, local time.
        SetLocalClock({2026, 3, 4, 12});
        SetStage(30);
    }
};

TEST_F(FeastTest, ARoundRunsFromMondayAtThreeLocalTime) {
    FeastChallengeManager& feast = FeastChallengeManager::Create();
    // 9 March 2026 is a Monday, so this is the last second of the old round. Two wins and a shown
    // start window give the next round something to clear.
    SetLocalClock({2026, 3, 9, 14, 59, 59});
    ASSERT_TRUE(feast.IsOpen());
    EXPECT_EQ(feast.GetLeftTime(), 1);
    feast.StageWin();
    feast.StageWin();
    EXPECT_EQ(feast.GetCurrentLevel(), 2);
    ASSERT_TRUE(feast.CheckShowStart());
    feast.ShowUI();
    EXPECT_FALSE(feast.CheckShowStart());

    SetLocalClock({2026, 3, 9, 15});
    ASSERT_TRUE(feast.IsOpen());
    // 604800 is 7 * 86400, a full week: the second 15:00:00 already belongs to the new round.
    EXPECT_EQ(feast.GetLeftTime(), 604800);
    EXPECT_EQ(feast.GetCurrentLevel(), 0);
    EXPECT_EQ(DB::GetLong(live::keys::DB_Feast_EndTime), feast.GetEndTime());
    EXPECT_TRUE(feast.CheckShowStart()) << "a new round may show its start on the same day";

    // A clock set before the origin closes the feast and leaves the round.
    SetLocalClock({2021, 9, 6, 15});
    EXPECT_FALSE(feast.IsOpen());
    EXPECT_FALSE(DB::HasKey(live::keys::DB_Feast_Open));
}

TEST_F(FeastTest, EachWinRaisesTheStreakToThreeAndALossClearsIt) {
    FeastChallengeManager& feast = FeastChallengeManager::Create();
    std::vector<int> levels;
    std::vector<bool> atTop;
    // The third win reaches level 3 but IsMaxLevel is still false. It turns true with the fourth
    // win, which is made while already at 3, and the stored continuous count is then 1.
    for (int i = 0; i < 4; ++i) {
        feast.StageWin();
        levels.push_back(feast.GetCurrentLevel());
        atTop.push_back(feast.IsMaxLevel());
    }
    EXPECT_THAT(levels, ElementsAre(1, 2, 3, 3));
    EXPECT_THAT(atTop, ElementsAre(false, false, false, true));
    EXPECT_EQ(DB::GetInt(live::keys::Feast_Analytics_LevelContinous), 1);
    EXPECT_EQ(DB::GetInt(live::keys::Feast_Analytics_MaxLevel), 3);
    EXPECT_TRUE(feast.IsShowGiveUpConfirm());

    feast.LevelFailed();
    EXPECT_EQ(feast.GetCurrentLevel(), 0);
    EXPECT_FALSE(feast.IsMaxLevel());
    EXPECT_FALSE(DB::HasKey(live::keys::Feast_Analytics_LevelContinous));
    EXPECT_FALSE(feast.IsShowGiveUpConfirm());

    // A stored level above the top is read as the top, so 7 gives 3. The running consecutive-pass
    // stage then keeps the give-up question away despite that streak.
    DB::SetInt(live::keys::DB_Feast_CurrentLevel, 7);
    EXPECT_EQ(feast.GetCurrentLevel(), 3);
    ConsencutivePassManager::Create().isChallengeStage = true;
    EXPECT_FALSE(feast.IsShowGiveUpConfirm());
}

TEST_F(FeastTest, HandsOutThePlateOfTheStreak) {
    FeastChallengeManager& feast = FeastChallengeManager::Create();
    EXPECT_EQ(feast.GetCurrentReward(), nullptr);
    feast.StageWin();
    feast.StageWin();
    // The built-in rows begin with a kind that the reader does not know: plate 2 holds two boosters and no coins.
    const core::GameRewards* plate = feast.GetCurrentReward();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->Items.size(), 2u);
    EXPECT_EQ(plate->GetRewardCoins(), 0);
    EXPECT_EQ(feast.GetFTUEReward().Items.size(), 2u);

    // One row makes one plate. The streak of 2 is read back from storage by the new manager and
    // finds no second plate, so the reward is null and not the nearest plate.
    Config().FeastChallengeRewardItems = "item:27-1";
    FeastChallengeManager& fewer = Remake<FeastChallengeManager>();
    EXPECT_EQ(fewer.GetCurrentLevel(), 2);
    EXPECT_EQ(fewer.GetCurrentReward(), nullptr) << "no plate for that streak";

    // A table that fails at its first row leaves no plate, and the feast closed with its round kept.
    Config().FeastChallengeRewardItems = "gold:x|item:27-1";
    FeastChallengeManager& none = Remake<FeastChallengeManager>();
    EXPECT_THAT(TakeErrorsWith("FeastChallengeManager: 美味大餐挑战配置表错误: LoadConfig_ChallengeReward: "),
                testing::SizeIs(1));
    EXPECT_TRUE(none.GetChallengeRewards().empty());
    EXPECT_FALSE(none.IsOpen());
    EXPECT_EQ(DB::GetInt(live::keys::DB_Feast_CurrentLevel), 2);
}

TEST_F(FeastTest, TheUnlockLevelComesBeforeTheDevelopersSwitch) {
    FeastChallengeManager& feast = FeastChallengeManager::Create();
    ASSERT_TRUE(feast.IsOpen());
    feast.StageWin();
    // With the switch on and the player at stage 30, an unlock level of 31 still closes the feast
    // and drops its round. At unlock level 1 the feast opens again, but no round is stored.
    DB::SetInt(live::keys::DB_ChallengeForceOpenBtn, 1);
    Config().FeastChallengeUnLockLevel = 31;
    EXPECT_FALSE(feast.IsOpen());
    EXPECT_FALSE(DB::HasKey(live::keys::DB_Feast_CurrentLevel)) << "locking leaves the round";
    Config().FeastChallengeUnLockLevel = 1;
    EXPECT_TRUE(feast.IsOpen());
    EXPECT_FALSE(DB::HasKey(live::keys::DB_Feast_Open)) << "the switch touches no key";
}

TEST_F(FeastTest, TheNewDayLetsTheStartShowAgain) {
    FeastChallengeManager& feast = FeastChallengeManager::Create();
    ASSERT_TRUE(feast.CheckShowStart());
    // Showing the window is what sets the shown mark. ResetShowStart takes it away, as at the
    // change of day, and the next check passes within the same round.
    feast.ShowUI();
    EXPECT_FALSE(feast.CheckShowStart());
    feast.ResetShowStart();
    EXPECT_TRUE(feast.CheckShowStart());
    SetStage(101);
    EXPECT_FALSE(feast.CheckShowStart()) << "past the last level there is nothing to start";
}

} // namespace
} // namespace live
