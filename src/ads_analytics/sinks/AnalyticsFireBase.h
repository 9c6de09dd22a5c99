/*
 * Answers each game callback with an event name and its parameters, and passes them on at once.
 * Many of the callbacks written out here call Log, directly or through BoosterTip and UpdateOffer,
 * which fold a family of callbacks into one event name and tell them apart by a parameter. Log
 * hands over to FireBaseEventLog, where the dimension is added, so a callback lists only what is
 * special to its event. Names stay fixed and whatever varies goes into parameters, whereas
 * AnalyticsGA puts most such parts into the id. The class declares no data members; the two
 * structs hold names for events and parameters.
 */
#pragma once

#include "ads_analytics/sdk/EventParameter.h"
#include "ads_analytics/sinks/AnalyticsSink.h"
#include "engine/util/Numbers.h"

namespace ads_analytics {

// Names that the app-analytics dashboards rely on.
struct FireBaseLogName {
    // The text is what goes out. The constant can be renamed freely, but a new value starts a
    // series that the dashboards do not know.
    static constexpr Text GameEnd = "GameEnd";
    static constexpr Text StageWin = "StageWin";
    // The text differs from the constant's name, so look for "StageComplete" in the reports.
    // StageComplete8, StageComplete20 and StageComplete40 below are events of their own: match the
    // whole name, not just its beginning.
    static constexpr Text StageWinUnique = "StageComplete";
};

struct FireBaseParamName {
    // Keys go out as written here. They have the same type as the event names, so putting a key
    // where a name is wanted compiles without complaint.
    static constexpr Text AfterGame_PlusStep = "AfterGame_PlusStep";
    static constexpr Text ADS_PlusStep = "ADS_PlusStep";
    static constexpr Text ConsumeCoins = "ConsumeCoins";
    static constexpr Text UserItems = "UserItems";
    // One letter away from UserItems and of the same type, so a mix-up of the two compiles and
    // shows only in the reports.
    static constexpr Text UsedItems = "UsedItems";
    static constexpr Text LeftSteps = "LeftSteps";
    static constexpr Text UserCoins = "UserCoins";
    static constexpr Text TryTimes = "TryTimes";
    static constexpr Text FailReason = "FailReason";
};

// Turns events into those of the app-analytics service: a name and an ordered list of parameters, which wait in
// FireBaseDimension's queue. All but the item and purchase reports carry the player's "dimension" as well.
class AnalyticsFireBase : public IAnalytics,
                          public IAnalyticsStarter,
                          public IAnalyticsSceneAction,
                          public IAnalyticsInGame,
                          public IAnalyticsOrderChallenge,
                          public IAnalyticsPrivacyPolicy,
                          public IAnalyticsEnergyLottery,
                          public IAnalyticsSandwichChallenge,
                          public IAnalyticsReturnUser,
                          public IAnalyticsSubscription,
                          public IAnalyticsVersionUpdate,
                          public IAnalyticsCommentStar,
                          public IAnalyticsDebug,
                          public IAnalyticsAntiIndulgence,
                          public IAnalyticsBuildingUnlock,
                          public IAnalyticsHighValueUser,
                          public IAnalyticsConsencutivePass,
                          public IAnalyticsAdsRevenue,
                          public IAnalyticsUserSource,
                          public IAnalyticsSupport,
                          public IAnalyticsGiftBox,
                          public IAnalyticsFTUEStage,
                          public IAnalyticsBattlePass,
                          public IAnalyticsUserProgerss,
                          public IAnalyticsPiggyBank,
                          public IAnalyticsDebugLog,
                          public IAnalyticsFeast,
                          public IAnalyticsLevelHotFix {
public:
    // Adds the dimension. An event that cannot be queued is logged and dropped.
    static void FireBaseEventLog(Text name, EventParameters parameters = {});
    // After a won ordinary level; says nothing of a player who neither paid nor came from a campaign.
    static void PurchaseUserStageWin();

    bool IsInit() const override { return true; }

    // The economy, levels and missions
    void AddCoin(int num, Text, Text, Text, Text) override;
    void ConsumeCoin(int num, Text itemType, Text itemId) override;
    void UseItem(Item item, int count, Text, Text, std::optional<Text>) override;
    void BuyItem(Item item, int count, int, Text, Text) override;
    void RewardItem(Item item, int count, Text, Text) override;
    void LevelStart(int stageNum) override;
    void LevelSuccess(int stageNum, int, int restStep) override;
    void LevelFail(int stageNum, Text, int) override;
    void MissionStart(int chapter, int id) override { Mission("MissionStart", chapter, id); }
    void MissionFinish(int chapter, int id) override { Mission("MissionFinish", chapter, id); }
    void ADSAction(ADSType type, ads_analytics::ADSAction action, Text param) override;
    void StarterStep(Analytics::StarterStep step) override;
    void TapBuilding() override { Log("TapBuilding"); }
    void StageComplete8() override { Log("StageComplete8"); }
    void StageComplete20() override { Log("StageComplete20"); }
    void StageComplete40() override { Log("StageComplete40"); }
    void FTUEStageNoUseItem(int stage, bool isWin) override {
        // Wins and losses share one event and are told apart by isWin, which Flag turns into text,
        // while the stage stays a number.
        Log("FTUEStageUseItem", {{"stage", stage}, Flag("isWin", isWin)});
    }

    // Prompts in a level
    void ShowSkipReward() override { Log("SkipReward_Continue"); }
    void TapSkipReward() override { Log("SkipReward_Tap"); }
    void GiveUpConfirm_Show(Text reason) override { GiveUp(reason, "Show"); }
    void GiveUpConfirm_CoinTry(Text reason) override { GiveUp(reason, "CoinTry"); }
    void GiveUpConfirm_CoinSuccess(Text reason) override { GiveUp(reason, "CoinSuccess"); }
    void GiveUpConfirm_ADSTry(Text reason) override { GiveUp(reason, "AdsTry"); }
    void GiveUpConfirm_ADSSuccess(Text reason) override { GiveUp(reason, "AdsSuccess"); }
    void BoosterTips_Use_Show() override { BoosterTip("Use", "Show"); }
    void BoosterTips_Use_Close() override { BoosterTip("Use", "Close"); }
    void BoosterTips_Use_Use() override { BoosterTip("Use", "Use"); }
    void BoosterTips_Buy_Show() override { BoosterTip("Buy", "Show"); }
    void BoosterTips_Buy_Close() override { BoosterTip("Buy", "Close"); }
    void BoosterTips_Buy_Try() override { BoosterTip("Buy", "Try"); }
    void BoosterTips_Buy_Success() override { BoosterTip("Buy", "Success"); }

    // Live features
    void OrderChallenge_FinishInStage(int stage) override { Log("OrderChallengeFinish", {{"Stage", stage}}); }
    void EnergyLottery_ShowUIByUser() override { Log("EnergyLotteryShowUIByUser"); }
    void EnergyLottery_ByEnergy(int times) override { LotteryDraw("Energy", times); }
    void EnergyLottery_ByADS(int times) override { LotteryDraw("ADS", times); }
    void EnergyLottery_RewardItems(int price) override { Log("EnergyLotteryRewardItemCoin", {{"Price", price}}); }
    void SandwichChallenge_WinStage(int level) override { Log("SandwichChallengeLevel", {{"Level", level}}); }
    void SandwichChallenge_RewardItems(int price) override {
        // The price is a parameter and not part of the name, so the event stays a single series
        // whatever the price is.
        Log("SandwichChallengeRewardItemCoin", {{"Price", price}});
    }
    void ReturnUser_GetReward() override;
    void ReturnUser_Debug(int passDay, int configDay, Text lastLoginDay, Text thisLoginDay) override;
    void ConsencutivePass_WinStage(int stage) override { Log("ConsencutivePass_WinStage", {{"stage", stage}}); }
    void ConsencutivePass_FinishInStage(int stage) override {
        // Carries the same single parameter as ConsencutivePass_WinStage, so only the event name
        // tells the two apart. The key is "stage" in lower case, whereas OrderChallengeFinish has
        // "Stage"; keep each as it is, since they are different texts.
        Log("ConsencutivePass_FinishInStage", {{"stage", stage}});
    }
    void ConsencutivePass_PlayToday() override { Log("ConsencutivePass_PlayToday"); }
    void ConsencutivePass_Start() override { Log("ConsencutivePass_Start"); }
    void ConsencutivePass_GameEnd() override { Log("ConsencutivePass_GameEnd"); }
    void ConsencutivePass_ShowUpdate() override { Log("ConsencutivePass_ShowUpdate"); }
    void ConsencutivePass_BuyHeart() override { Log("ConsencutivePass_BuyHeart"); }
    void BattlePass_Buy(int level, bool isNoPurchaseUser) override {
        // The level and the flag travel in one event, so purchases at a level can be split by kind
        // of buyer. AnalyticsGA sends them as two unrelated events. Note that the key "nopurchase"
        // is not spelled like the argument.
        Log("BattlePass_Buy", {{"level", level}, Flag("nopurchase", isNoPurchaseUser)});
    }
    void BattlePass_Finish(bool hasVip, int level) override {
        // The parameters keep the order in which they are listed, here the flag before the level.
        Log("BattlePass_Finish", {Flag("hasVip", hasVip), {"level", level}});
    }
    void BattlePass_Finish_ReturnUser(bool hasVip, int level) override {
        // Sends only its own event and not BattlePass_Finish as well. The parameters match those
        // of BattlePass_Finish, so the two can be compared or added up key by key.
        Log("BattlePass_Finish_ReturnUser", {Flag("hasVip", hasVip), {"level", level}});
    }
    void BattlePass_PlayToday(bool hasVip) override { Log("BattlePass_PlayToday", {Flag("hasVip", hasVip)}); }
    void BattlePass_Open() override { Log("BattlePass_Open"); }
    void BattlePass_AllClearDays(bool hasVip, int days) override {
        // The number of days is sent as it comes, with no grouping into ranges, so any grouping is
        // left to whoever reads the reports.
        Log("BattlePass_AllClearDays", {Flag("hasVip", hasVip), {"days", days}});
    }
    void BattlePass_Error(Text err) override { Log("BattlePass_Error", {{"err", err}}); }
    void PiggyBank_Buy(int level) override { Log("PiggyBank_Buy", {{"level", level}}); }
    void PiggyBank_Pop() override { Log("PiggyBank_Pop"); }
    void Feast_Open() override { Log("Feast_Open"); }
    void Feast_MaxLevel(int level) override { Log("Feast_MaxLevel", {{"level", level}}); }
    void Feast_LevelContinous(int stage) override { Log("Feast_LevelContinous", {{"stage", stage}}); }
    void Feast_Open_Today() override { Log("Feast_Open_Today"); }
    void Feast_MaxLevel_Today(int level) override { Log("Feast_MaxLevel_Today", {{"level", level}}); }
    void GiftBoxAction(Text name, ads_analytics::GiftBoxAction type) override {
        // The enum needs its namespace here, because inside the class the plain name GiftBoxAction
        // means this method. EnumName sends it as text instead of a number, so the reports do not
        // depend on the order of the enumerators.
        Log("GiftBoxAction", {{"name", name}, {"type", engine::EnumName(type)}});
    }
    void Subscription_ABTest_BuyHeart() override { Log("Subscription_ABTest_BuyHeart"); }

    // Windows
    void VersionUpdateShow() override { UpdateOffer("Show"); }
    void VersionUpdateClickUpdate() override { UpdateOffer("Click"); }
    void VersionUpdateClickClose() override { UpdateOffer("Close"); }
    void VersionUpdateUpdateDone() override { UpdateOffer("UpdateDone"); }
    void VersionUpdateUpdateDoneByUI() override { UpdateOffer("UpdateDoneByUI"); }
    void CommentStarShow() override { Log("CommentStarShow"); }
    void CommentStarCommitNoStar() override { Log("CommentStarCommitNoStar"); }
    void CommentStarCommit(int star) override { Log("CommentStarCommit", {{"Star", star}}); }
    void AntiIndulgence(Text type) override { Log("AntiIndulgence", {{"type", type}}); }
    void BuildingUnlock(Text name, Text action) override {
        // Both arguments are free text of the same type and are passed on unchecked. A caller that
        // swaps them still compiles and files the action under "name".
        Log("BuildingUnlock", {{"name", name}, {"action", action}});
    }
    void SupportSend() override { Log("SupportSend"); }

    // The player's value
    void HighValueUser(Text type, double value) override;
    void AdsRevenue(double value) override;
    void SetUserType(Text userType) override;

    // Diagnostics
    void DebugTimeError(Text from) override { Log("DebugTimeError", {{"from", from}}); }
    void DebugHighANRDevice(Text device) override { Log("DebugHighANRDevice", {{"device", device}}); }
    void DebugLevelABTestFailed(Text level) override { Log("DebugLevelABTestFailed", {{"level", level}}); }
    void DebugDataChangeTraceDetail(Text detail) override { Log("DebugDataChangeTraceDetail", {{"detail", detail}}); }
    void DebugDataChangeTraceDetail2(Text detail) override { Log("DebugDataChangeTraceDetail2", {{"detail", detail}}); }
    void DebugAndroid_APILevel(Text level, Text os) override {
        // The os goes along as a second parameter, so one API level can be split by it.
        // AnalyticsGA takes the same call but reports the level alone.
        Log("DebugAndroid_APILevel", {{"level", level}, {"os", os}});
    }
    void DebugLevelSuccessDuplicateCommit(int level, int64_t userId) override {
        // Level and user id go along so that a repeated commit can be traced to one player and one
        // level; AnalyticsGA only counts such commits. The id is 64 bits wide, so do not pass it
        // through an int on the way.
        Log("DebugLevelSuccessDuplicateCommit", {{"level", level}, {"userId", userId}});
    }
    void Debug_LogError(Text name, Text param) override { Log(name, {{"param", param}}); }
    void DebugLog(Text str) override { Log(str); }
    void LevelHotFix_Finish(int version) override;

private:
    static void Log(Text name, std::initializer_list<EventParameter> parameters = {}) {
        // Taking an initializer_list lets a callback write {{"level", level}} directly. The list's
        // elements live only until the call is over, so they must be handed on here and the list
        // itself never stored. With no list the event has no parameters of its own, but it still
        // gets the dimension, since FireBaseEventLog adds that for whoever calls it. A callback
        // that went round this path to the queue would lose the dimension and the logging of
        // events that cannot be queued.
        FireBaseEventLog(name, parameters);
    }
    static EventParameter Flag(Text key, bool value) { return {key, engine::ToText(value)}; }

    static void Mission(Text name, int chapter, int id);
    static void GiveUp(Text reason, Text state);
    static void BoosterTip(Text type, Text state) { Log("BoosterTips", {{"Type", type}, {"State", state}}); }
    static void LotteryDraw(Text type, int times);
    static void UpdateOffer(Text step) { Log("VersionUpdate", {{"Param", step}}); }
};

} // namespace ads_analytics
