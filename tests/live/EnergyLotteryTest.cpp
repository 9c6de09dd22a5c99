/*
 * Exercises the energy lottery's rules without its windows: energy spins, video spins, the free
 * gift, and the sequences that decide which prize comes next. The configuration is plain text,
 * with rows parted by "|", and Init has to be called after a test changes it for the parsed tables
 * to follow. Sequences are numbered from 0 but the prize ids inside them from 1. Faults in the
 * tables are expected to be logged, and a test takes those lines with TakeErrorsWith, since any
 * left over fail it.
 */
#include "LiveClockTest.h"
#include "core/StoredKeys.h"
#include "core/player/GameUserItemManager.h"
#include "live/StoredKeys.h"
#include "live/energy_lottery/EnergyLotteryManager.h"

#include <set>

namespace live {
namespace {

using core::DB;

class EnergyLotteryTest : public LiveClockTest {
protected:
    EnergyLotteryTest() {
        core::GameUserItemManager::Create();
        Globals().CurStageNum = 10;
        // As a fresh profile loads them.
        User().EnergyLottery_SequenceNow = -1;
        User().EnergyLottery_SequenceLast = -1;
        // Eight prizes, so that every id of the built-in sequences has one.
        Config().EnergyLotteryRewards = Config().EnergyLotteryRewards + "|gold:5";
        // The member below is initialized before this body runs, so the manager existed before the
        // prize table grew and has to read it again.
        lottery.Init();
    }

    EnergyLotteryManager& lottery = EnergyLotteryManager::Create();
};

TEST_F(EnergyLotteryTest, EnergySpinsNeedTheDaysTotalAndTheFourthIsNeverPossible) {
    EXPECT_FALSE(lottery.CanLotteryNormal());
    for (const int needed : {10, 20, 30}) {
        EXPECT_EQ(lottery.GetNormalUseEnergy(), needed);
        // Stops one short of the need: 9 at first, then 20 - 10 - 1 adds 9 to make 19. The next
        // single point must tip the balance.
        lottery.AddEnergy(needed - lottery.GetCurrentEnergy() - 1);
        EXPECT_FALSE(lottery.CanLotteryNormal());
        lottery.AddEnergy(1);
        EXPECT_TRUE(lottery.CanLotteryNormal());
        EXPECT_TRUE(lottery.CanAddEnergy());
        lottery.GetRewardNormal();
    }
    // Spins do not spend energy.
    EXPECT_EQ(lottery.GetCurrentEnergy(), 30);
    EXPECT_FALSE(lottery.CanAddEnergy());
    // With three spins used there is no fourth cost to look up, so the answer is a total of 999
    // and one logged error.
    EXPECT_EQ(lottery.GetNormalUseEnergy(), 999);
    EXPECT_THAT(TakeErrorsWith("当前次数越界：3, 3"), testing::SizeIs(1));
    EXPECT_FALSE(lottery.CanLotteryNormal());
    // Clears the lines that the check above may have logged, which would otherwise fail the test
    // when the fixture is destroyed.
    TakeErrorsWith("当前次数越界");
    EXPECT_EQ(DB::GetInt(core::keys::EnergyLottery_NormalTimes), 3);
}

TEST_F(EnergyLotteryTest, EnergyIsNeverNegativeAndTheLotteryOpensAtItsStage) {
    lottery.AddEnergy(-5);
    EXPECT_EQ(lottery.GetCurrentEnergy(), 0);
    // One stage below the fixture's 10, where the lottery is open.
    Globals().CurStageNum = 9;
    EXPECT_FALSE(lottery.IsOpen());
    EXPECT_FALSE(lottery.HasTimes());
    EXPECT_FALSE(lottery.CanAddEnergy());
}

TEST_F(EnergyLotteryTest, VideoSpinsWaitAnHourAndAreThreeADay) {
    EXPECT_EQ(lottery.GetADSTimesTotal(), 3);
    EXPECT_TRUE(lottery.CanLotteryADS());
    for (int spin = 0; spin < 3; ++spin) {
        lottery.GetRewardADS();
        EXPECT_EQ(lottery.GetADSLeftSecond(), 3600);
        EXPECT_FALSE(lottery.CanLotteryADS());
        Advance(3600);
        // After the third spin the cooldown runs out as before, so the refusal below comes from
        // the day's limit and not from the wait.
        EXPECT_EQ(lottery.GetADSLeftSecond(), 0);
    }
    EXPECT_EQ(lottery.GetADSTimesLeft(), 0);
    EXPECT_FALSE(lottery.CanLotteryADS());
}

TEST_F(EnergyLotteryTest, AClockSetBackRestartsTheVideoCooldown) {
    lottery.GetRewardADS();
    Advance(1800);
    // The clock now stands 5400 seconds before the spin, which would make the wait 9000 seconds.
    // It is started again at 3600 instead, and the later reading of 3540 shows that it then runs
    // down normally.
    Advance(-7200);
    EXPECT_EQ(lottery.GetADSLeftSecond(), 3600);
    Advance(60);
    EXPECT_EQ(lottery.GetADSLeftSecond(), 3540);
}

TEST_F(EnergyLotteryTest, TheLastSequenceIsNeverDrawnNorTheOnesInUse) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(lottery.GetRandomSequence());
    // The set keeps distinct values in ascending order, so the draws can be compared with a fixed
    // list.
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2));

    User().EnergyLottery_SequenceNow = 0;
    User().EnergyLottery_SequenceLast = 2;
    // With 0 in use and 2 used before it, 1 is the one choice left.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(lottery.GetRandomSequence(), 1);
}

TEST_F(EnergyLotteryTest, TooFewSequencesAreReportedAndTheFirstIsUsed) {
    Config().EnergyLotterySequences = "3,3|4,4";
    EXPECT_EQ(lottery.GetRandomSequence(), 0);
    EXPECT_THAT(TakeErrorsWith("能量转盘序列长度错误!"), testing::SizeIs(1));
}

TEST_F(EnergyLotteryTest, PrizesFollowTheSequenceAcrossDaysAndANewOneIsDrawnAtItsEnd) {
    Config().EnergyLotterySequences = "1,2,3|4,5|6,7|8";
    lottery.Init();
    User().EnergyLottery_SequenceNow = 0;
    User().EnergyLottery_IDInSequence = 1;
    // Position 1 of the sequence "1,2,3" holds id 2, and ids start at 1, so the prize is at index
    // 1 of the list.
    EXPECT_EQ(lottery.GetRewardsID(), 2);
    EXPECT_EQ(lottery.GetReward(), lottery.GetAllRewards().at(1));
    lottery.GetRewardFree();
    // A new day must leave the position alone: the free spin moved it to 2, and it still gives id
    // 3 afterwards.
    lottery.NewDay();
    EXPECT_EQ(lottery.GetRewardsID(), 3);
    lottery.GetRewardFree();
    // The first sequence is in use, and the last is never drawn.
    EXPECT_EQ(User().EnergyLottery_IDInSequence, 0);
    EXPECT_TRUE(User().EnergyLottery_SequenceNow == 1 || User().EnergyLottery_SequenceNow == 2);
    EXPECT_EQ(DB::GetInt(core::keys::EnergyLottery_SequenceNow), User().EnergyLottery_SequenceNow);
}

TEST_F(EnergyLotteryTest, AnIdWithoutAPrizeIsReportedAndGivesNothing) {
    Config().EnergyLotteryRewards = "gold:1|gold:2";
    Config().EnergyLotterySequences = "1,2,3|3|3";
    lottery.Init();
    User().EnergyLottery_SequenceNow = 0;
    User().EnergyLottery_IDInSequence = 2;
    // Position 2 gives id 3 but the table has two prizes, so the reward is empty and the log names
    // both numbers, "3, 2".
    EXPECT_TRUE(lottery.GetReward().Items.empty());
    EXPECT_THAT(TakeErrorsWith("rewardID > m_Rewards.Length 3, 2"), testing::SizeIs(1));

    // A position outside the sequence starts one afresh.
    User().EnergyLottery_IDInSequence = -4;
    // The two rows other than the one in use both begin with 3, so the result does not depend on
    // the draw.
    EXPECT_EQ(lottery.GetRewardsID(), 3);
    EXPECT_EQ(User().EnergyLottery_IDInSequence, 0);
    TakeErrorsWith("rewardID");
}

TEST_F(EnergyLotteryTest, ABrokenTableKeepsTheRowsBeforeTheFault) {
    Config().EnergyLotterySequences = "1,2|3,x|4";
    lottery.Init();
    // The "x" cannot be read as a number. The fault is logged once, and the first row stays
    // usable, as the id below shows.
    EXPECT_THAT(TakeErrorsWith("能量转盘配置表错误: LoadConfig_Sequence: "), testing::SizeIs(1));
    User().EnergyLottery_SequenceNow = 0;
    User().EnergyLottery_IDInSequence = 1;
    EXPECT_EQ(lottery.GetRewardsID(), 2);
}

TEST_F(EnergyLotteryTest, TheWindowPopsOnceADayForAnySpinThenOnlyForEnergy) {
    // No video is ready here, so only energy counts.
    EXPECT_FALSE(lottery.CanShowLotteryUI());
    lottery.CheckRewardFree();
    lottery.CheckRewardFree();
    // The second check adds nothing, so the gift remains 10 energy.
    EXPECT_EQ(lottery.GetCurrentEnergy(), 10);
    EXPECT_TRUE(lottery.CanShowLotteryUI());
    lottery.SetEveryDayShow();
    // Having been shown today, the window now needs an energy spin to be possible, and 10 energy
    // still pays for the first one. After that spin the need is 20, so it stays closed.
    EXPECT_TRUE(lottery.CanShowLotteryUI());
    lottery.GetRewardNormal();
    EXPECT_FALSE(lottery.CanShowLotteryUI());
    lottery.NewDay();
    EXPECT_EQ(DB::GetInt(live::keys::EnergyLottery_EveryDayShow), 0);
    EXPECT_EQ(lottery.GetCurrentEnergy(), 0);
    EXPECT_EQ(lottery.GetNormalTimesUsed(), 0);
}

TEST_F(EnergyLotteryTest, GivingUpAsksFromFifteenEnergy) {
    EXPECT_TRUE(lottery.IsShowGiveUpConfirm(15));
    // The limit itself is included: 15 asks, 14 does not.
    EXPECT_FALSE(lottery.IsShowGiveUpConfirm(14));
}

TEST_F(EnergyLotteryTest, TheDeveloperResetsStartTheDayAndTheSequencesOver) {
    lottery.AddEnergy(30);
    lottery.GetRewardNormal();
    lottery.GetRewardADS();
    lottery.DebugClearAll();
    EXPECT_EQ(lottery.GetCurrentEnergy(), 0);
    EXPECT_EQ(lottery.GetNormalTimesUsed(), 0);
    EXPECT_EQ(lottery.GetADSLeftSecond(), 0);
    EXPECT_TRUE(lottery.CanLotteryFree());
    EXPECT_FALSE(DB::HasKey(core::keys::EnergyLottery_SequenceNow));
    lottery.DebugUseAllADSTimes();
    EXPECT_EQ(lottery.GetADSTimesLeft(), 0);
    // The text keeps a separator after the last number.
    EXPECT_EQ(EnergyLotteryManager::GetIntArrayStr({10, 20, 30}), "10, 20, 30, ");
}

} // namespace
} // namespace live
