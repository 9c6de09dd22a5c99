#pragma once

#include "core/base/StoredKey.h"

namespace live::keys {

// The keys that live/ stores, each spelt once: what it holds and whether and how it travels in the cloud record.
// clang-format off
#define LIVE_STORED_KEYS(KEY, SPELT) \
    KEY(DEBUG_GIFTBOX, Int) \
    SPELT(EndTime, "_EndTime", Long, Stays, Suffix) \
    KEY(GetItemRetryTimes, Int) \
    KEY(GetItemRetryTimes_ConsencutivePass, Int) \
    SPELT(TotalSec, "_TotalSec", Long, Stays, Suffix) \
    KEY(BattlePass_PlayToday, Int) \
    KEY(BattlePass_ShowDebug, Int) \
    KEY(ConsencutivePass_GetHeartsTimes, Int) \
    KEY(ConsencutivePass_GetHeartsTimeStamp, Text) \
    KEY(ConsencutivePass_PlayToday, Int) \
    KEY(ConsencutivePass_ShowDebug, Int) \
    KEY(DB_BattlePass_LevelUp, Int) \
    KEY(DB_BattlePass_OpenTime, Long) \
    KEY(DB_ChallengeForceOpenBtn, Int) \
    KEY(DB_ConsencutivePass_CDEndTime, Long) \
    KEY(DB_ConsencutivePass_EndTime, Long) \
    KEY(DB_ConsencutivePass_HasFinished, Int) \
    KEY(DB_ConsencutivePass_HasFirstOpen, Int) \
    KEY(DB_ConsencutivePass_Heart, Int) \
    KEY(DB_ConsencutivePass_HighScore, Int) \
    KEY(DB_ConsencutivePass_HighStage, Int) \
    KEY(DB_ConsencutivePass_RewardID, Int) \
    KEY(DB_ConsencutivePass_Score, Int) \
    KEY(DB_ConsencutivePass_ShowStageDone, Int) \
    KEY(DB_ConsencutivePass_Stage, Int) \
    KEY(DB_Feast_CurrentLevel, Int) \
    KEY(DB_Feast_EndTime, Long) \
    KEY(DB_Feast_Open, Int) \
    KEY(DB_PiggyBank_FirstTime, Int) \
    KEY(DB_PiggyBank_FullTime, Int) \
    KEY(DB_PiggyBank_NextBuyTime, Long) \
    KEY(DB_PiggyBank_OpenTime, Long) \
    KEY(DB_PiggyBank_ShowToday, Int) \
    KEY(DB_Sandwich_EndTime, Long) \
    KEY(DB_Sandwich_IsFinished, Int) \
    KEY(DB_Sandwich_RewardLevel, Int) \
    KEY(DB_Sandwich_StartStage, Int) \
    KEY(DBGiftBox_AddStep_NextTime, Text) \
    KEY(DBGiftBox_AddStep_StartTime, Text) \
    KEY(DBGiftBox_Prompt_ConfigID, Int) \
    KEY(DBGiftBox_Prompt_NextTime, Text) \
    KEY(DBGiftBox_Prompt_StartTime, Text) \
    KEY(EnergyLottery_EveryDayShow, Int) \
    KEY(EnergyLotteryTimeStamp, Text) \
    KEY(Feast_Analytics_LevelContinous, Int) \
    KEY(Feast_Analytics_MaxLevel, Int) \
    KEY(Feast_Analytics_MaxLevel_Today, Int) \
    KEY(Feast_IsShowStart, Int) \
    KEY(Feast_ShowDebug, Int) \
    KEY(FreeHeartEndTime, Long) \
    KEY(FreeHeartMaxTime, Long) \
    KEY(FSMAddCoin_, Int, Stays, Prefix) \
    KEY(GameStart, Int) \
    KEY(GameWinMarkCoin, Int) \
    KEY(GetHeartTime, Text) \
    KEY(LoadingText_Last, Text) \
    KEY(LoadingText_Now, Text) \
    KEY(MaxHeart_BattlePass, Int) \
    KEY(MaxHeart_Subscription, Int) \
    KEY(MaxHeartCount, Int) \
    KEY(NeedNewVersionReward, Int) \
    KEY(NewVersionClickUpdate, Int) \
    KEY(NewVersionHadDownload, Int) \
    KEY(NewVersionLatestVersion, Int) \
    KEY(NewVersionLevel, Int) \
    KEY(NewVersionLowVersion, Int) \
    KEY(NewVersionUrl, Text) \
    KEY(OnlineAnalytics_Level, Int) \
    KEY(OnlineAnalytics_PlayToday, Float) \
    KEY(OrderChallenge_HasFirstOpen, Int) \
    KEY(OrderChallenge_PlayToday, Int) \
    KEY(OrderChallenge_ShowStageDone, Int) \
    KEY(PiggyBank_ShowDebug, Int) \
    KEY(ReturnUser_RewardOwed, Int) \
    KEY(Sandwich_IsShowStart, Int) \
    KEY(Sandwich_ShowDebug, Int) \
    KEY(StageTryTime, Int) \
    KEY(Subscription_FirstReward, Int) \
    KEY(TodayOpenStore, Int) \
    KEY(VersionUpdate_ShowDebug, Int) \
    KEY(VersionUpdate_ShowToday, Int)
// clang-format on

STORED_KEY_TABLE("live", LIVE_STORED_KEYS);

} // namespace live::keys
