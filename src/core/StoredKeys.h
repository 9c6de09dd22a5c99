#pragma once

#include "core/base/StoredKey.h"

namespace core::keys {

// The keys that core/ stores, each spelt once: what it holds and whether and how it travels in the cloud record.
// clang-format off
#define CORE_STORED_KEYS(KEY, SPELT) \
    KEY(AddedHighValueScore, Int, Stays, Prefix) \
    KEY(HighValueUserScore, Int) \
    KEY(NewPlayerFinished, Int) \
    SPELT(Registry, "_GameKeys", TextArray) \
    SPELT(Change, "_Change", Int, Stays, Suffix) \
    KEY(ABTest, Int) \
    KEY(ABTest_Server, Int, Newer) \
    KEY(ADSLastLoginDay, Text, Newer) \
    KEY(AntiIndulgenceID, Text, Device) \
    KEY(AntiIndulgenceName, Text, Device) \
    KEY(AutoGenDevicesId, Text) \
    KEY(AvailabeStage, Int, Larger) \
    KEY(BattlePass_BuyTimes, Int, Newer) \
    KEY(BattlePass_EndTime, Long, Newer) \
    KEY(BattlePass_HasVIP, Int, Newer) \
    KEY(BattlePass_Reward_NoPurchase, Int, Newer) \
    KEY(BattlePass_RewardState_Normal, Text, Newer) \
    KEY(BattlePass_RewardState_VIP, Text, Newer) \
    KEY(BattlePass_Score, Int, Newer) \
    KEY(BuildingGroupSelect, Text, Device) \
    KEY(BuildingSel0, Text, Device) \
    KEY(BuildingSel1, Text, Device) \
    KEY(BuildingSel2, Text, Device) \
    KEY(BuildingSel20, Text, Device) \
    KEY(BuildingSel3, Text, Device) \
    KEY(BuildingSel4, Text, Device) \
    KEY(BuildingSel5, Text, Device) \
    KEY(BundleDownload, Text, Device) \
    KEY(ClientVersion, Int) \
    KEY(CloudAccount, Text) \
    KEY(CloudAccountAlert, Int) \
    KEY(Coins, Int, Rebuilt) \
    KEY(Coins_Get, Int, Rebuilt) \
    KEY(Coins_Use, Int, Rebuilt) \
    KEY(CurLanguage, Int) \
    KEY(CurStar, Int, Newer) \
    KEY(DailyGetRewardToday, Int, Newer) \
    KEY(DailyRewardDay, Int, Newer) \
    KEY(DB_BattlePass_BuyTimes, Int, Newer) \
    KEY(DB_BattlePass_EndTime, Long, Newer) \
    KEY(DB_BattlePass_HasVIP, Int, Newer) \
    KEY(DB_BattlePass_Reward_NoPurchase, Int, Newer) \
    KEY(DB_BattlePass_RewardID, IntArray, Newer) \
    KEY(DB_BattlePass_RewardID_VIP, IntArray, Newer) \
    KEY(DB_BattlePass_Score, Int, Newer) \
    KEY(DB_PiggyBank_BuyTimes, Int, Newer) \
    KEY(DB_PiggyBank_Coins, Int, Newer) \
    KEY(DisplayName, Text, Device) \
    KEY(displayName, Text, Device) \
    KEY(DownloadedConfigContent, Text) \
    KEY(DownloadedConfigVersion, Int) \
    KEY(DownloadedNetResource, Text) \
    KEY(EnergyLottery_ADTimes, Int, Newer) \
    KEY(EnergyLottery_Free, Int, Newer) \
    KEY(EnergyLottery_IDInSequence, Int, Newer) \
    KEY(EnergyLottery_LoginDay, Int, Newer) \
    KEY(EnergyLottery_NormalTimes, Int, Newer) \
    KEY(EnergyLottery_SequenceLast, Int, Newer) \
    KEY(EnergyLottery_SequenceNow, Int, Newer) \
    KEY(EnergyLottery_Value, Int, Newer) \
    KEY(FirebaseFlag, Text, Stays, Prefix) \
    KEY(FireBaseRemoteConfig, Int) \
    KEY(FreeItems, IntArray, Rebuilt) \
    KEY(GameDebugLog, Int) \
    KEY(GetHeartSec, Long, Device) \
    KEY(HasGotAntiIndulgenceReward, Int, Device) \
    KEY(HasOpenDevMode, Int) \
    KEY(HeartCount, Int, Device) \
    KEY(IsLocalGenerateID, Int, Larger) \
    KEY(Items, Text, Rebuilt) \
    KEY(Items_Get, Text, Rebuilt) \
    KEY(Items_Use, Text, Rebuilt) \
    KEY(kiitoken, Text) \
    KEY(Language, Text) \
    KEY(LastClientVersion, Int) \
    KEY(LastLoginDay, Text, Newer) \
    KEY(LastPurchaseInfo, Text, Device) \
    KEY(LastPurchaseSuccessInfo, Text, Device) \
    KEY(MissionFinished, Text, Joined) \
    KEY(MissionProgress, Int, Newer) \
    KEY(MoreEffect, Int) \
    KEY(Music, Int) \
    KEY(NotificationAskTime, Int) \
    KEY(NotificationLastAskTime, Text) \
    KEY(NotificationOpen, Int) \
    KEY(OrderChallenge_CurrentReward, Int, Newer) \
    KEY(OrderChallenge_CurrentStage, Int, Newer) \
    KEY(OrderChallenge_ID, Int, Newer) \
    KEY(OrderChallenge_IsOpen, Int, Newer) \
    KEY(OrderChallenge_OrderID, Int, Newer) \
    KEY(OrderChallenge_RewardIndex, Int, Newer) \
    KEY(OrderChallenge_Stage, Int, Newer) \
    KEY(OrderChallenge_StartTime, Text, Newer) \
    KEY(ParrotName, Text, Device) \
    KEY(Performance, Int) \
    KEY(PiggyBank_BuyTimes, Int, Newer) \
    KEY(PiggyBank_Coins, Int, Newer) \
    KEY(PurchaseTimes, Int, Larger) \
    KEY(PurchaseTotal, Float, Larger) \
    KEY(RemoveAD, Int, Larger) \
    KEY(RollbackVersion, Int) \
    KEY(Sandwich_StartStage, Int, Newer) \
    KEY(Sandwich_StartTime, Text, Newer) \
    KEY(savedtoken, Text) \
    KEY(SFX, Int) \
    KEY(StageAvailableCount, Int, Larger) \
    KEY(StageBackup, Int) \
    KEY(StageFTUEFinished, Int) \
    KEY(StarAvailableCount, Int, Newer) \
    KEY(StartDate, Text) \
    KEY(SyncTimes, Int) \
    KEY(TotalUsedPreGameItemCount, Int) \
    KEY(UICommentHasGoToStore, Int) \
    KEY(UICommentShowTimes, Int) \
    KEY(UICommentSubmitStar, Int) \
    KEY(UnlockedBuildingFlags, Text, Joined) \
    KEY(UsedDeviceID, Text, Joined) \
    KEY(UserShortId, Text) \
    KEY(VersionNewUser, Int) \
    KEY(VersionUpdateFormLowBundleVersion, Int) \
    KEY(VipGetRewardDay, Int, Device) \
    KEY(VipRewardedDay, Int, Device) \
    KEY(VipStartDay, Int, Device)
// clang-format on

STORED_KEY_TABLE("core", CORE_STORED_KEYS);

} // namespace core::keys
