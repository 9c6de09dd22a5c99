/*
 * Checks how the cloud's copy of a player is merged into the device's copy. Both copies are shared
 * objects that SyncDataFromServer finds by itself, so a test fills in their fields, calls it
 * without arguments, and then looks at its result, the device's fields, the stored keys and the
 * flag string of that merge. Each group of fields has a rule of its own for which side wins.
 * Copies and stored keys live on from one case to the next within a test, so the loops set their
 * fields afresh and delete keys where a leftover would hide a missing write.
 */
#include "app/CloudMerge.h"

#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/player/LocalUser.h"
#include "support/EngineTest.h"

namespace app {
namespace {

using core::DB;
using core::LocalUser;

class CloudMergeTest : public test::EngineTest {
protected:
    // Both members are references to the objects that the merge itself works on, so setting a
    // field here is all the preparation it needs.
    CloudMergeTest() : device(LocalUser::Current()), cloud(LocalUser::NewServer()) {
        // Level and mission start out equal on both sides, so a merge reports a change only for
        // the fields that a test sets apart.
        device.CurStage = cloud.CurStage = 5;
        device.MissionProgress = cloud.MissionProgress = 1003;
    }

    LocalUser& device;
    LocalUser& cloud;
};

TEST_F(CloudMergeTest, CoinsAreRebuiltFromWhatBothSidesEarnedAndSpent) {
    struct Case {
        int earned, spent, held, cloudEarned, cloudSpent;
        int expectedHeld, expectedEarned, expectedSpent;
        bool changed;
    };
    // Coins held become earned less spent, and not below zero. The first case gives 150 - 100 =
    // 50, which is what the device holds, so nothing changes and even its lower counts stay. The
    // second gives 180 - 60 = 120. The third gives 100 - 200, which ends at 0 in place of the 10
    // held.
    for (const Case& c :
         {Case{100, 50, 50, 150, 100, 50, 100, 50, false}, Case{100, 50, 50, 180, 60, 120, 180, 60, true},
          Case{100, 0, 10, 100, 200, 0, 100, 200, true}}) {
        device.Coins_Get = c.earned;
        device.Coins_Use = c.spent;
        device.Coins = c.held;
        cloud.Coins_Get = c.cloudEarned;
        cloud.Coins_Use = c.cloudSpent;
        // Without this, the key written by an earlier case would pass for a write of this one.
        DB::DeleteKey(core::keys::Coins);
        EXPECT_EQ(CloudMerge::SyncDataFromServer(), c.changed);
        EXPECT_EQ(device.Coins, c.expectedHeld);
        EXPECT_EQ(device.Coins_Get, c.expectedEarned);
        EXPECT_EQ(device.Coins_Use, c.expectedSpent);
        EXPECT_EQ(DB::HasKey(core::keys::Coins), c.changed);
    }
    // The string tells of the last merge, which changed coins: that is the third digit.
    EXPECT_EQ(LocalUser::SyncFlagStr(), "00100000000");
}

TEST_F(CloudMergeTest, MissionsMoveOnOnlyWithCoinsEarnedElsewhereAndOtherwiseJoin) {
    // A further mission alone is not enough: while the cloud has earned no more coins than this
    // device, neither its progress nor its finished list makes a change.
    cloud.MissionProgress = 2004;
    cloud.MissionFinished = "9";
    EXPECT_FALSE(CloudMerge::SyncDataFromServer());
    EXPECT_EQ(device.MissionProgress, 1003);

    // The cloud has now earned coins that this device has not. Ten are spent as well, so earned
    // less spent stays at zero, and it is the earning, not a balance, that lets the mission
    // through.
    cloud.Coins_Get = 10;
    cloud.Coins_Use = 10;
    EXPECT_TRUE(CloudMerge::SyncDataFromServer());
    EXPECT_EQ(device.MissionProgress, 2004);
    // A mission that moves on is reported by this word in place of the digits.
    EXPECT_EQ(LocalUser::SyncFlagStr(), "stage_mission");

    // Both sides now stand at mission 2004, so the finished lists are joined. The cloud's list is
    // split at the bar and the device's at the comma; the 5 that both have is kept once, and the
    // result is written with commas.
    device.MissionFinished = "3,5";
    cloud.MissionFinished = "5|7";
    EXPECT_TRUE(CloudMerge::SyncDataFromServer());
    EXPECT_EQ(device.MissionFinished, "3,5,7");
    EXPECT_EQ(DB::GetString(core::keys::MissionFinished), "3,5,7");
}

TEST_F(CloudMergeTest, TheHigherLevelWinsAndNoMergeGoesBelowTheLevelReachedHere) {
    cloud.CurStage = 9;
    EXPECT_TRUE(CloudMerge::SyncDataFromServer());
    EXPECT_EQ(device.CurStage, 9);
    EXPECT_EQ(DB::GetInt(core::keys::StageAvailableCount), 9);
    EXPECT_EQ(DB::GetInt(core::keys::StageBackup), 9);

    // Both copies say 3, but the stored backup remembers 40, so the merge lifts the device and the
    // current stage number back to 40.
    DB::SetInt(core::keys::StageBackup, 40);
    device.CurStage = 3;
    cloud.CurStage = 3;
    CloudMerge::SyncDataFromServer();
    EXPECT_EQ(device.CurStage, 40);
    EXPECT_EQ(core::GlobalVars::Instance().CurStageNum, 40);
    // The lift from the backup is not written to this key, which keeps the 9 of the first merge.
    EXPECT_EQ(DB::GetInt(core::keys::StageAvailableCount), 9);
}

TEST_F(CloudMergeTest, RoundsTakeTheNewerAndNamesFillOnlyDefaults) {
    // Both sides are in the same open round, so the start time decides: the cloud's 200 is later
    // than 100 and brings its stage along.
    device.OrderChallenge_ID = cloud.OrderChallenge_ID = 4;
    device.OrderChallenge_IsOpen = cloud.OrderChallenge_IsOpen = 1;
    device.OrderChallenge_StartTime = "100";
    cloud.OrderChallenge_StartTime = "200";
    cloud.OrderChallenge_CurrentStage = 3;
    device.DisplayName = "User";
    cloud.DisplayName = "Ada";
    cloud.ParrotName = "Pip";
    // The two lists have twelve different entries between them, with "f" in both. The joined list
    // starts with the device's own and stops at ten, so "k" and "l" are dropped.
    device.UsedDeviceID = "a,b,c,d,e,f";
    cloud.UsedDeviceID = "f,g,h,i,j,k,l";
    EXPECT_TRUE(CloudMerge::SyncDataFromServer());
    EXPECT_EQ(device.OrderChallenge_StartTime, "200");
    EXPECT_EQ(device.OrderChallenge_CurrentStage, 3);
    EXPECT_EQ(device.DisplayName, "Ada");
    EXPECT_EQ(device.ParrotName, "Pip");
    EXPECT_EQ(device.UsedDeviceID, "a,b,c,d,e,f,g,h,i,j");

    // A name that is no longer the default stays, though the cloud still says "Ada".
    device.DisplayName = "Bea";
    CloudMerge::SyncDataFromServer();
    EXPECT_EQ(device.DisplayName, "Bea");

    // The same round, started at the same time, is further on in the cloud copy.
    cloud.OrderChallenge_CurrentStage = 5;
    cloud.OrderChallenge_CurrentReward = 2;
    EXPECT_TRUE(CloudMerge::SyncDataFromServer());
    EXPECT_EQ(device.OrderChallenge_CurrentStage, 5);
    EXPECT_EQ(device.OrderChallenge_CurrentReward, 2);
    EXPECT_EQ(DB::GetInt(core::keys::OrderChallenge_RewardIndex), 2);

    // A later start here keeps this device's round as it is.
    device.OrderChallenge_StartTime = "300";
    cloud.OrderChallenge_CurrentStage = 7;
    // The result is not looked at here, because a later start on this device can be reported as a
    // difference even though nothing is taken.
    CloudMerge::SyncDataFromServer();
    EXPECT_EQ(device.OrderChallenge_CurrentStage, 5);
}

TEST_F(CloudMergeTest, TheDailyRewardTakesTheLaterLoginOrTheFurtherDayOfTheSameOne) {
    struct Case {
        std::string last, cloudLast;
        int day, today, cloudDay, cloudToday;
        std::string expectedLast;
        int expectedDay, expectedToday;
        bool changed;
    };
    for (const Case& c : {
             Case{"100", "100", 3, 0, 3, 1, "100", 3, 1, true},  // the same login, the reward taken elsewhere
             Case{"100", "100", 3, 1, 4, 0, "100", 4, 0, true},  // the same login, a later reward day elsewhere
             Case{"100", "100", 4, 1, 3, 1, "100", 4, 1, false}, // the same login, further on here
             Case{"100", "", 3, 1, 6, 1, "100", 3, 1, false},    // the cloud has never logged in
             Case{"200", "100", 3, 0, 6, 1, "200", 3, 0, false}, // the later login is this one
             Case{"100", "200", 3, 1, 1, 0, "200", 1, 0, true},  // the later login is the cloud's, day and all
             Case{"", "200", 0, 0, 2, 1, "200", 2, 1, true},
         }) {
        device.LastLoginDay = c.last;
        device.DailyRewardDay = c.day;
        device.DailyGetRewardToday = c.today;
        cloud.LastLoginDay = c.cloudLast;
        cloud.DailyRewardDay = c.cloudDay;
        cloud.DailyGetRewardToday = c.cloudToday;
        // Deleted so that the check for the key below sees only what this case wrote.
        DB::DeleteKey(core::keys::DailyRewardDay);
        EXPECT_EQ(CloudMerge::SyncDataFromServer(), c.changed) << c.last << " " << c.cloudLast;
        EXPECT_EQ(device.LastLoginDay, c.expectedLast);
        EXPECT_EQ(device.DailyRewardDay, c.expectedDay);
        EXPECT_EQ(device.DailyGetRewardToday, c.expectedToday);
        // This key is deleted at the end of each round, so a case that changes nothing reads the
        // default of 0.
        EXPECT_EQ(DB::GetInt(core::keys::DailyGetRewardToday), c.changed ? c.expectedToday : 0);
        // The day is stored only when it differs. The first case takes the reward mark but stays
        // on day 3, so it changes the device without writing this key.
        EXPECT_EQ(DB::HasKey(core::keys::DailyRewardDay), c.changed && c.expectedDay != c.day);
        // The daily reward is the fourth digit, and a merge that changes nothing clears what the
        // one before had set.
        EXPECT_EQ(LocalUser::SyncFlagStr(), c.changed ? "00010000000" : "00000000000");
        DB::DeleteKey(core::keys::DailyGetRewardToday);
    }
    EXPECT_EQ(DB::GetString(core::keys::ADSLastLoginDay), "200");
}

TEST_F(CloudMergeTest, AnOrderRoundIsTakenWhenItIsNewerOrOpenOnlyInTheCloud) {
    struct Case {
        int id, open, cloudId, cloudOpen;
        bool taken;
    };
    // A higher ID wins even if that round is closed, as 4 does over 3, and a lower one loses even
    // if open. At equal IDs the cloud wins by being open while the device's round is closed, but
    // not the other way round.
    for (const Case& c :
         {Case{3, 1, 4, 0, true}, Case{5, 1, 4, 1, false}, Case{4, 0, 4, 1, true}, Case{4, 1, 4, 0, false}}) {
        device.OrderChallenge_ID = c.id;
        device.OrderChallenge_IsOpen = c.open;
        device.OrderChallenge_StartTime = "100";
        device.OrderChallenge_CurrentStage = 6;
        device.OrderChallenge_CurrentReward = 3;
        cloud.OrderChallenge_ID = c.cloudId;
        cloud.OrderChallenge_IsOpen = c.cloudOpen;
        // The cloud's start is earlier and its stage lower than the device's, so neither of them
        // can be the reason for taking the round.
        cloud.OrderChallenge_StartTime = "50";
        cloud.OrderChallenge_CurrentStage = 1;
        cloud.OrderChallenge_CurrentReward = 0;
        EXPECT_EQ(CloudMerge::SyncDataFromServer(), c.taken) << c.id << " " << c.cloudId;
        // A newer or reopened round replaces this one whole, even where it is behind.
        EXPECT_EQ(device.OrderChallenge_ID, c.taken ? std::max(c.id, c.cloudId) : c.id);
        EXPECT_EQ(device.OrderChallenge_IsOpen, c.taken ? c.cloudOpen : c.open);
        EXPECT_EQ(device.OrderChallenge_StartTime, c.taken ? "50" : "100");
        EXPECT_EQ(device.OrderChallenge_CurrentStage, c.taken ? 1 : 6);
        EXPECT_EQ(device.OrderChallenge_CurrentReward, c.taken ? 0 : 3);
    }
    // The stored values come from the third case, the last one that took anything.
    EXPECT_EQ(DB::GetInt(core::keys::OrderChallenge_OrderID), 4);
    EXPECT_EQ(DB::GetString(core::keys::OrderChallenge_StartTime), "50");
    EXPECT_EQ(DB::GetInt(core::keys::OrderChallenge_Stage), 1);

    // The same round started later here is reported as a difference, though nothing is taken.
    cloud.OrderChallenge_IsOpen = 1;
    device.OrderChallenge_StartTime = "300";
    cloud.OrderChallenge_StartTime = "200";
    cloud.OrderChallenge_CurrentStage = 9;
    EXPECT_TRUE(CloudMerge::SyncDataFromServer());
    EXPECT_EQ(device.OrderChallenge_CurrentStage, 6);
    // The order round is the fifth digit, and it is set here although the device's stage stays at
    // 6.
    EXPECT_EQ(LocalUser::SyncFlagStr(), "00001000000");
}

TEST_F(CloudMergeTest, TheLotteryOfTheSameDayTakesEachLargerCountAndTheCloudsSequence) {
    struct Case {
        int cloudDay, cloudValue, cloudFree;
        bool taken;
    };
    // Day 8 against the device's 7 takes nothing, however large the counts. On the same day, 5 and
    // 1 exceed nothing, 50 beats the value of 10, and 3 beats the free count of 1.
    for (const Case& c : {Case{8, 50, 3, false}, Case{7, 5, 1, false}, Case{7, 50, 1, true}, Case{7, 5, 3, true}}) {
        device.EnergyLottery_LoginDay = 7;
        device.EnergyLottery_Value = 10;
        device.EnergyLottery_NormalTimes = 2;
        device.EnergyLottery_ADTimes = 1;
        device.EnergyLottery_Free = 1;
        // Zeros here make it visible whether the cloud's sequence came over.
        device.EnergyLottery_SequenceNow = device.EnergyLottery_SequenceLast = device.EnergyLottery_IDInSequence = 0;
        cloud.EnergyLottery_LoginDay = c.cloudDay;
        cloud.EnergyLottery_Value = c.cloudValue;
        cloud.EnergyLottery_NormalTimes = 1;
        cloud.EnergyLottery_ADTimes = 1;
        cloud.EnergyLottery_Free = c.cloudFree;
        cloud.EnergyLottery_SequenceLast = 2;
        cloud.EnergyLottery_SequenceNow = 3;
        cloud.EnergyLottery_IDInSequence = 4;
        EXPECT_EQ(CloudMerge::SyncDataFromServer(), c.taken) << c.cloudDay << " " << c.cloudValue;
        EXPECT_EQ(device.EnergyLottery_Value, c.taken ? std::max(10, c.cloudValue) : 10);
        EXPECT_EQ(device.EnergyLottery_Free, c.taken ? c.cloudFree : 1);
        // The cloud has 1 against 2 here, so the device's count survives even when other fields
        // are taken.
        EXPECT_EQ(device.EnergyLottery_NormalTimes, 2);
        // One larger count is enough to bring the cloud's place in the sequence along.
        EXPECT_EQ(device.EnergyLottery_SequenceNow, c.taken ? 3 : 0);
        EXPECT_EQ(device.EnergyLottery_IDInSequence, c.taken ? 4 : 0);
    }
    EXPECT_EQ(DB::GetInt(core::keys::EnergyLottery_Free), 3);
    EXPECT_EQ(DB::GetInt(core::keys::EnergyLottery_SequenceLast), 2);
    // The lottery is the sixth digit.
    EXPECT_EQ(LocalUser::SyncFlagStr(), "00000100000");
}

TEST_F(CloudMergeTest, TheSandwichTakesTheLaterStart) {
    struct Case {
        std::string start, cloudStart;
        bool taken;
    };
    // An empty start loses to a set one, and equal starts change nothing.
    for (const Case& c : {Case{"1000", "", false}, Case{"", "1000", true}, Case{"1000", "2000", true},
                          Case{"2000", "1000", false}, Case{"2000", "2000", false}}) {
        device.Sandwich_StartTime = c.start;
        // The stages differ in each case, so they show which side's start was taken. The stage
        // goes with the start time and is not compared by itself.
        device.Sandwich_StartStage = 11;
        cloud.Sandwich_StartTime = c.cloudStart;
        cloud.Sandwich_StartStage = 14;
        EXPECT_EQ(CloudMerge::SyncDataFromServer(), c.taken) << c.start << " " << c.cloudStart;
        EXPECT_EQ(device.Sandwich_StartTime, c.taken ? c.cloudStart : c.start);
        EXPECT_EQ(device.Sandwich_StartStage, c.taken ? 14 : 11);
    }
    // Left by the third case, since the two after it take nothing.
    EXPECT_EQ(DB::GetString(core::keys::Sandwich_StartTime), "2000");
    EXPECT_EQ(DB::GetInt(core::keys::Sandwich_StartStage), 14);
}

TEST_F(CloudMergeTest, ThePassIsTakenWholeUnlessThisDeviceHoldsARunningPremiumTrack) {
    struct Case {
        int vip;
        int64_t end;
        int cloudVip;
        int64_t cloudEnd;
        bool taken;
    };
    // An end of 0 means that no pass is running. The cloud's pass needs an end of its own, and
    // then wins if the device has none running, or if only the cloud holds the premium track, even
    // with an end of 1 against 500. In the fifth case both are on the free track, so the later end
    // of 900 does not help.
    for (const Case& c : {Case{1, 500, 1, 900, false}, Case{0, 500, 1, 1, true}, Case{1, 0, 1, 900, true},
                          Case{0, 0, 0, 900, true}, Case{0, 500, 0, 900, false}, Case{0, 0, 1, 0, false}}) {
        device.BattlePass_HasVIP = c.vip;
        device.BattlePass_EndTime = c.end;
        device.BattlePass_Score = 30;
        device.BattlePass_RewardState_Normal = "1,1,0";
        device.BattlePass_BuyTimes = 0;
        cloud.BattlePass_HasVIP = c.cloudVip;
        cloud.BattlePass_EndTime = c.cloudEnd;
        // The score and the normal rewards are behind the device's, which shows that a pass is
        // replaced whole and not joined field by field.
        cloud.BattlePass_Score = 12;
        cloud.BattlePass_RewardState_Normal = "1,0,0";
        cloud.BattlePass_RewardState_VIP = "0,0,1";
        cloud.BattlePass_Reward_NoPurchase = 1;
        cloud.BattlePass_BuyTimes = 2;
        EXPECT_EQ(CloudMerge::SyncDataFromServer(), c.taken) << c.vip << " " << c.end;
        EXPECT_EQ(device.BattlePass_EndTime, c.taken ? c.cloudEnd : c.end);
        EXPECT_EQ(device.BattlePass_HasVIP, c.taken ? c.cloudVip : c.vip);
        EXPECT_EQ(device.BattlePass_Score, c.taken ? 12 : 30);
        EXPECT_EQ(device.BattlePass_RewardState_Normal, c.taken ? "1,0,0" : "1,1,0");
        EXPECT_EQ(device.BattlePass_BuyTimes, c.taken ? 2 : 0);
    }
    EXPECT_EQ(DB::GetLong(core::keys::DB_BattlePass_EndTime), 900);
    // The reward states are text in the player's copy but are stored as lists of numbers, so
    // "1,0,0" is read back as 1, 0, 0.
    EXPECT_EQ(DB::GetIntArray(core::keys::DB_BattlePass_RewardID), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(DB::GetIntArray(core::keys::DB_BattlePass_RewardID_VIP), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(DB::GetInt(core::keys::DB_BattlePass_Reward_NoPurchase), 1);
    EXPECT_EQ(DB::GetInt(core::keys::DB_BattlePass_BuyTimes), 2);
}

TEST_F(CloudMergeTest, ThePiggyBankTakesMoreRoundsOrMoreCoinsInTheSameRound) {
    struct Case {
        int cloudRounds, cloudCoins;
        int expectedRounds, expectedCoins;
    };
    // The device has 2 rounds and 500 coins. Three rounds win even with only 100 coins, equal
    // rounds are settled by the coins, and 9000 coins do not make up for being a round behind.
    for (const Case& c : {Case{3, 100, 3, 100}, Case{2, 900, 2, 900}, Case{2, 300, 2, 500}, Case{1, 9000, 2, 500}}) {
        device.PiggyBank_BuyTimes = 2;
        device.PiggyBank_Coins = 500;
        cloud.PiggyBank_BuyTimes = c.cloudRounds;
        cloud.PiggyBank_Coins = c.cloudCoins;
        const bool changed = c.expectedRounds != 2 || c.expectedCoins != 500;
        EXPECT_EQ(CloudMerge::SyncDataFromServer(), changed) << c.cloudRounds << " " << c.cloudCoins;
        EXPECT_EQ(device.PiggyBank_BuyTimes, c.expectedRounds);
        EXPECT_EQ(device.PiggyBank_Coins, c.expectedCoins);
    }
    // These two values come from different cases: the first stored the 3 rounds, and the second,
    // with its rounds equal, replaced only the coins.
    EXPECT_EQ(DB::GetInt(core::keys::DB_PiggyBank_BuyTimes), 3);
    EXPECT_EQ(DB::GetInt(core::keys::DB_PiggyBank_Coins), 900);
    // The last case takes nothing, so no digit is set.
    EXPECT_EQ(LocalUser::SyncFlagStr(), "00000000000");
}

} // namespace
} // namespace app
