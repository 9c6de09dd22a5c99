/*
 * Holds the analytics events as one macro whose three parameters are themselves macros, so whoever
 * expands it decides what a family and its events turn into. The rows have no separators, so the
 * macros passed in must add the commas, semicolons or braces that the result needs. Parameters and
 * arguments stand in parentheses to travel as one macro argument, and the second list repeats the
 * names of the first in the same order. Types are looked up where the list is expanded and must be
 * declared there. A // comment between the rows would swallow the rows after it, because of the
 * backslashes.
 */
#pragma once

// Every analytics event, by the interface that receives it. This one list yields the operations of the Analytics
// facade, their fan-out, and the interfaces that the sinks implement.
//
//   FAMILY(interface, events)
//   EVENT(name, (parameters), (arguments))   Analytics::name hands its arguments to the family's sinks as they are
//   SHAPED(name, (parameters))               the facade's operation is written by hand, in Analytics.h

// clang-format off
#define ANALYTICS_EVENTS(FAMILY, EVENT, SHAPED) \
    FAMILY(IAnalytics, \
        EVENT(Event2, (Text e1, Text e2), (e1, e2)) \
        SHAPED(AddCoin, (int num, Text type, Text id, Text from, Text param)) \
        SHAPED(ConsumeCoin, (int num, Text itemType, Text itemId)) \
        SHAPED(UseItem, (Item item, int count, Text type, Text id, std::optional<Text> param)) \
        EVENT(BuyItem, (Item item, int count, int useGold, Text type, Text id), (item, count, useGold, type, id)) \
        EVENT(RewardItem, (Item item, int count, Text type, Text id), (item, count, type, id)) \
        EVENT(UseHeart, (), ()) \
        EVENT(BuildingGroup, (int group, int sel), (group, sel)) \
        EVENT(Building, (int group, int id), (group, id)) \
        EVENT(Error, (Text evt), (evt)) \
        EVENT(FirstStageStep, (int step), (step)) \
        SHAPED(AnalyseDeviceInfo, (const core::DeviceInfo& deviceInfo)) \
        SHAPED(LevelStart, (int stageNum)) \
        SHAPED(LevelSuccess, (int stageNum, int tryTime, int restStep)) \
        SHAPED(LevelFail, (int stageNum, Text reason, int tryTime)) \
        EVENT(MissionStart, (int chapter, int id), (chapter, id)) \
        EVENT(MissionFinish, (int chapter, int id), (chapter, id)) \
        EVENT(MissionChapter, (int chapter), (chapter)) \
        SHAPED(ADSAction, (ADSType type, ads_analytics::ADSAction action, Text param))) \
    FAMILY(IAnalyticsStarter, \
        SHAPED(StarterStep, (Analytics::StarterStep step)) \
        SHAPED(ABTest, (int group))) \
    FAMILY(IAnalyticsLogin, \
        EVENT(Login, (bool success), (success)) \
        EVENT(LoginRetry, (), ()) \
        EVENT(LoginSuccess, (), ()) \
        EVENT(LoginFailed, (), ()) \
        EVENT(LoginWithToken, (bool success), (success)) \
        EVENT(LoginGetData, (), ()) \
        EVENT(LoginSyncToClient, (), ()) \
        EVENT(ChangeSDKState, (account::SocialLoginState state, Text myInfoId), (state, myInfoId))) \
    FAMILY(IAnalyticsUserProgerss, \
        SHAPED(FirstLaunch, ()) \
        EVENT(StageComplete8, (), ()) \
        EVENT(StageComplete20, (), ()) \
        EVENT(StageComplete40, (), ()) \
        EVENT(GameInited, (), ()) \
        EVENT(StageComplete, (int stage), (stage))) \
    FAMILY(IAnalyticsLoginFB, \
        EVENT(LoginFB_Click, (Text from), (from)) \
        EVENT(LoginFB_Success, (Text from), (from)) \
        EVENT(LoginFB_Failed, (Text from), (from)) \
        EVENT(LogoutFB_Click, (), ()) \
        EVENT(LogoutFB_Success, (), ()) \
        EVENT(LogoutFB_Failed, (), ())) \
    FAMILY(IAnalyticsSceneAction, \
        EVENT(TapBuilding, (), ())) \
    FAMILY(IAnalyticsDebugTrace, \
        SHAPED(DebugTrace, (Text name, Text param))) \
    FAMILY(IAnalyticsInGame, \
        EVENT(ShowSkipReward, (), ()) \
        EVENT(TapSkipReward, (), ()) \
        EVENT(GiveUpConfirm_Show, (Text reason), (reason)) \
        EVENT(GiveUpConfirm_CoinTry, (Text reason), (reason)) \
        EVENT(GiveUpConfirm_CoinSuccess, (Text reason), (reason)) \
        EVENT(GiveUpConfirm_ADSTry, (Text reason), (reason)) \
        EVENT(GiveUpConfirm_ADSSuccess, (Text reason), (reason)) \
        EVENT(BoosterTips_Use_Show, (), ()) \
        EVENT(BoosterTips_Use_Close, (), ()) \
        EVENT(BoosterTips_Use_Use, (), ()) \
        EVENT(BoosterTips_Buy_Show, (), ()) \
        EVENT(BoosterTips_Buy_Close, (), ()) \
        EVENT(BoosterTips_Buy_Try, (), ()) \
        EVENT(BoosterTips_Buy_Success, (), ())) \
    FAMILY(IAnalyticsOrderChallenge, \
        EVENT(OrderChallenge_FinishInStage, (int stage), (stage)) \
        EVENT(OrderChallenge_RewardItems, (int totalPrice), (totalPrice)) \
        EVENT(OrderChallenge_PlayToday, (), ())) \
    FAMILY(IAnalyticsPrivacyPolicy, \
        EVENT(PrivacyPolicy_ClickTerms, (), ()) \
        EVENT(PrivacyPolicy_ClickPolicy, (), ()) \
        EVENT(PrivacyPolicy_ClickConfirm, (), ()) \
        EVENT(PrivacyPolicy_NeedShow, (), ()) \
        EVENT(PrivacyPolicy_Show, (), ())) \
    FAMILY(IAnalyticsEnergyLottery, \
        EVENT(EnergyLottery_ShowUIByUser, (), ()) \
        EVENT(EnergyLottery_ByEnergy, (int times), (times)) \
        EVENT(EnergyLottery_ByADS, (int times), (times)) \
        EVENT(EnergyLottery_RewardItems, (int totalPrice), (totalPrice))) \
    FAMILY(IAnalyticsSandwichChallenge, \
        EVENT(SandwichChallenge_WinStage, (int level), (level)) \
        EVENT(SandwichChallenge_RewardItems, (int totalPrice), (totalPrice))) \
    FAMILY(IAnalyticsReturnUser, \
        EVENT(ReturnUser_GetReward, (), ()) \
        EVENT(ReturnUser_Debug, (int passDay, int configDay, Text lastLoginDay, Text thisLoginDay), \
              (passDay, configDay, lastLoginDay, thisLoginDay))) \
    FAMILY(IAnalyticsSubscription, \
        EVENT(Subscription_ABTest_BuyHeart, (), ())) \
    FAMILY(IAnalyticsVersionUpdate, \
        EVENT(VersionUpdateShow, (), ()) \
        EVENT(VersionUpdateClickUpdate, (), ()) \
        EVENT(VersionUpdateClickClose, (), ()) \
        EVENT(VersionUpdateUpdateDone, (), ()) \
        EVENT(VersionUpdateUpdateDoneByUI, (), ())) \
    FAMILY(IAnalyticsCommentStar, \
        EVENT(CommentStarShow, (), ()) \
        EVENT(CommentStarCommitNoStar, (), ()) \
        EVENT(CommentStarCommit, (int star), (star))) \
    FAMILY(IAnalyticsDebug, \
        EVENT(DebugTimeError, (Text from), (from)) \
        EVENT(DebugHighANRDevice, (Text device), (device)) \
        EVENT(DebugLevelABTestFailed, (Text level), (level)) \
        EVENT(DebugDataChangeTraceDetail, (Text detail), (detail)) \
        EVENT(DebugDataChangeTraceDetail2, (Text detail), (detail)) \
        EVENT(DebugAndroid_APILevel, (Text level, Text os), (level, os)) \
        EVENT(DebugLevelSuccessDuplicateCommit, (int level, int64_t userId), (level, userId)) \
        EVENT(Debug_LogError, (Text name, Text param), (name, param))) \
    FAMILY(IAnalyticsAntiIndulgence, \
        EVENT(AntiIndulgence, (Text type), (type))) \
    FAMILY(IAnalyticsBundle, \
        EVENT(Bundle_LoadError, (Text type), (type)) \
        EVENT(BundleUnPackError, (Text type, Text times), (type, times)) \
        EVENT(DownloadSilentStart, (Text chapter, bool isWIFI), (chapter, isWIFI)) \
        SHAPED(DownloadSilentTime, (Text chapter, Text second)) \
        SHAPED(DownloadSilentFailed, (Text chapter, Text times)) \
        EVENT(DownloadForceStart_DR, (Text chapter, Text type), (chapter, type)) \
        SHAPED(DownloadForceTime, (Text chapter, Text second)) \
        SHAPED(DownloadForceFailed, (Text chapter, Text times)) \
        EVENT(VersionUpdate, (Text from, Text to), (from, to)) \
        SHAPED(DownloadTag, (Text tag, Text times)) \
        SHAPED(NewBundle_StartSilentDownload_Part, (int partIndex)) \
        SHAPED(NewBundle_FinishSilentDownload_Part, (int partIndex)) \
        SHAPED(NewBundle_UpdateDownloadStart, ()) \
        SHAPED(NewBundle_UpdateDownloadFinish, ()) \
        SHAPED(NewBundle_MapDownloadStart, (int partIndex)) \
        SHAPED(NewBundle_MapDownloadFinish, (int partIndex)) \
        SHAPED(NewBundle_LoginDownloadStart, (int partIndex)) \
        SHAPED(NewBundle_LoginDownloadFinish, (int partIndex))) \
    FAMILY(IAnalyticsBuildingUnlock, \
        EVENT(BuildingUnlock, (Text name, Text action), (name, action))) \
    FAMILY(IAnalyticsHighValueUser, \
        EVENT(HighValueUser, (Text type, double value), (type, value))) \
    FAMILY(IAnalyticsConsencutivePass, \
        EVENT(ConsencutivePass_WinStage, (int stage), (stage)) \
        EVENT(ConsencutivePass_FinishInStage, (int stage), (stage)) \
        EVENT(ConsencutivePass_PlayToday, (), ()) \
        EVENT(ConsencutivePass_Start, (), ()) \
        EVENT(ConsencutivePass_GameEnd, (), ()) \
        EVENT(ConsencutivePass_ShowUpdate, (), ()) \
        EVENT(ConsencutivePass_BuyHeart, (), ())) \
    FAMILY(IAnalyticsADClick, \
        EVENT(af_ad_view, (), ()) \
        EVENT(af_ad_click, (), ()) \
        EVENT(AddStep, (), ())) \
    FAMILY(IAnalyticsAdsRevenue, \
        EVENT(AdsRevenue, (double value), (value))) \
    FAMILY(IAnalyticsUserSource, \
        EVENT(SetUserType, (Text userType), (userType))) \
    FAMILY(IAnalyticsDev, \
        EVENT(DevGenenrateDeviceID, (), ()) \
        EVENT(DevGenenratedDeviceIDActive, (), ()) \
        EVENT(DevDeviceIDCount, (int count), (count)) \
        EVENT(DevForceDownload, (int group, int miss, bool isGroupClear), (group, miss, isGroupClear)) \
        SHAPED(DevVersionUpdateFromLowBundleVersion, ()) \
        EVENT(DevMD5CheckFailed, (int retryCount, int fileCount), (retryCount, fileCount)) \
        EVENT(DevMapStaticTime, (int total, int active), (total, active)) \
        EVENT(DevChapterActive, (int chapter), (chapter))) \
    FAMILY(IAnalyticsSupport, \
        EVENT(SupportSend, (), ())) \
    FAMILY(IAnalyticsGiftBox, \
        EVENT(GiftBoxAction, (Text name, ads_analytics::GiftBoxAction type), (name, type))) \
    FAMILY(IAnalyticsFTUEStage, \
        SHAPED(FTUEStageNoUseItem, (int stage, bool isWin))) \
    FAMILY(IAnalyticsBattlePass, \
        EVENT(BattlePass_Buy, (int level, bool isNoPurchaseUser), (level, isNoPurchaseUser)) \
        EVENT(BattlePass_Finish, (bool hasVip, int level), (hasVip, level)) \
        EVENT(BattlePass_Finish_ReturnUser, (bool hasVip, int level), (hasVip, level)) \
        EVENT(BattlePass_PlayToday, (bool hasVip), (hasVip)) \
        EVENT(BattlePass_Open, (), ()) \
        EVENT(BattlePass_AllClearDays, (bool hasVip, int days), (hasVip, days)) \
        EVENT(BattlePass_Error, (Text err), (err))) \
    FAMILY(IAnalytic_TD_VirtualCurrencyAndItems, \
        SHAPED(TD_BuyItem, (Item item, int count, int unitPrice, Text param)) \
        EVENT(TD_OnReward, (double virtualCurrencyAmount, Text type), (virtualCurrencyAmount, type))) \
    FAMILY(IAnalyticsLevelHotFix, \
        EVENT(LevelHotFix_Start, (int version), (version)) \
        EVENT(LevelHotFix_Finish, (int version), (version))) \
    FAMILY(IAnalyticsPiggyBank, \
        EVENT(PiggyBank_Buy, (int level), (level)) \
        EVENT(PiggyBank_Pop, (), ())) \
    FAMILY(IAnalyticsDebugLog, \
        EVENT(DebugLog, (Text str), (str))) \
    FAMILY(IAnalyticsFeast, \
        EVENT(Feast_Open, (), ()) \
        EVENT(Feast_MaxLevel, (int level), (level)) \
        EVENT(Feast_LevelContinous, (int stage), (stage)) \
        EVENT(Feast_Open_Today, (), ()) \
        EVENT(Feast_MaxLevel_Today, (int level), (level)))

// For expansions that want only the events, or only some of them.
#define ANALYTICS_EVENTS_OF(Interface, ...) __VA_ARGS__
// Accepts any number of arguments, since EVENT passes three and SHAPED two, and leaves nothing
// behind. With some macro ROW, ANALYTICS_EVENTS(ANALYTICS_EVENTS_OF, ROW, ANALYTICS_SKIP) drops
// the interface names and the SHAPED rows: IAnalyticsStarter, which has only SHAPED rows, yields
// nothing, while IAnalyticsHighValueUser yields ROW(HighValueUser, (Text type, double value),
// (type, value)). Swapping the last two arguments picks the SHAPED rows instead. Passed as FAMILY
// it would drop the events too, because they are an argument of their family.
#define ANALYTICS_SKIP(...)
// clang-format on
