#include "app/CloudMerge.h"

#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/player/LocalUser.h"
#include "support/EngineTest.h"

namespace app {
namespace {

using core::DB;
using core::LocalUser;

class CloudMergeTest : public test::EngineTest {
protected:
    CloudMergeTest() : device(LocalUser::Current()), cloud(LocalUser::NewServer()) {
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
    for (const Case& c :
         {Case{100, 50, 50, 150, 100, 50, 100, 50, false}, Case{100, 50, 50, 180, 60, 120, 180, 60, true},
          Case{100, 0, 10, 100, 200, 0, 100, 200, true}}) {
        device.Coins_Get = c.earned;
        device.Coins_Use = c.spent;
        device.Coins = c.held;
        cloud.Coins_Get = c.cloudEarned;
        cloud.Coins_Use = c.cloudSpent;
        DB::DeleteKey("Coins");
        EXPECT_EQ(CloudMerge::SyncDataFromServer(), c.changed);
        EXPECT_EQ(device.Coins, c.expectedHeld);
        EXPECT_EQ(device.Coins_Get, c.expectedEarned);
        EXPECT_EQ(device.Coins_Use, c.expectedSpent);
        EXPECT_EQ(DB::HasKey("Coins"), c.changed);
    }
    EXPECT_EQ(LocalUser::SyncFlagStr(), "00100000000");
}

TEST_F(CloudMergeTest, MissionsMoveOnOnlyWithCoinsEarnedElsewhereAndOtherwiseJoin) {
    cloud.MissionProgress = 2004;
    cloud.MissionFinished = "9";
    EXPECT_FALSE(CloudMerge::SyncDataFromServer());
    EXPECT_EQ(device.MissionProgress, 1003);

    cloud.Coins_Get = 10;
    cloud.Coins_Use = 10;
    EXPECT_TRUE(CloudMerge::SyncDataFromServer());
    EXPECT_EQ(device.MissionProgress, 2004);
    EXPECT_EQ(LocalUser::SyncFlagStr(), "stage_mission");

    device.MissionFinished = "3,5";
    cloud.MissionFinished = "5|7";
    EXPECT_TRUE(CloudMerge::SyncDataFromServer());
    EXPECT_EQ(device.MissionFinished, "3,5,7");
    EXPECT_EQ(DB::GetString("MissionFinished"), "3,5,7");
}

TEST_F(CloudMergeTest, TheHigherLevelWinsAndNoMergeGoesBelowTheLevelReachedHere) {
    cloud.CurStage = 9;
    EXPECT_TRUE(CloudMerge::SyncDataFromServer());
    EXPECT_EQ(device.CurStage, 9);
    EXPECT_EQ(DB::GetInt("StageAvailableCount"), 9);
    EXPECT_EQ(DB::GetInt("StageBackup"), 9);

    DB::SetInt("StageBackup", 40);
    device.CurStage = 3;
    cloud.CurStage = 3;
    CloudMerge::SyncDataFromServer();
    EXPECT_EQ(device.CurStage, 40);
    EXPECT_EQ(core::GlobalVars::Instance().CurStageNum, 40);
    EXPECT_EQ(DB::GetInt("StageAvailableCount"), 9);
}

TEST_F(CloudMergeTest, RoundsTakeTheNewerAndNamesFillOnlyDefaults) {
    device.OrderChallenge_ID = cloud.OrderChallenge_ID = 4;
    device.OrderChallenge_IsOpen = cloud.OrderChallenge_IsOpen = 1;
    device.OrderChallenge_StartTime = "100";
    cloud.OrderChallenge_StartTime = "200";
    cloud.OrderChallenge_CurrentStage = 3;
    device.DisplayName = "User";
    cloud.DisplayName = "Ada";
    cloud.ParrotName = "Pip";
    device.UsedDeviceID = "a,b,c,d,e,f";
    cloud.UsedDeviceID = "f,g,h,i,j,k,l";
    EXPECT_TRUE(CloudMerge::SyncDataFromServer());
    EXPECT_EQ(device.OrderChallenge_StartTime, "200");
    EXPECT_EQ(device.OrderChallenge_CurrentStage, 3);
    EXPECT_EQ(device.DisplayName, "Ada");
    EXPECT_EQ(device.ParrotName, "Pip");
    EXPECT_EQ(device.UsedDeviceID, "a,b,c,d,e,f,g,h,i,j");

    device.DisplayName = "Bea";
    CloudMerge::SyncDataFromServer();
    EXPECT_EQ(device.DisplayName, "Bea");

    // The same round, started at the same time, is further on in the cloud copy.
    cloud.OrderChallenge_CurrentStage = 5;
    cloud.OrderChallenge_CurrentReward = 2;
    EXPECT_TRUE(CloudMerge::SyncDataFromServer());
    EXPECT_EQ(device.OrderChallenge_CurrentStage, 5);
    EXPECT_EQ(device.OrderChallenge_CurrentReward, 2);
    EXPECT_EQ(DB::GetInt("OrderChallenge_RewardIndex"), 2);

    // A later start here keeps this device's round as it is.
    device.OrderChallenge_StartTime = "300";
    cloud.OrderChallenge_CurrentStage = 7;
    CloudMerge::SyncDataFromServer();
    EXPECT_EQ(device.OrderChallenge_CurrentStage, 5);
}

} // namespace
} // namespace app
