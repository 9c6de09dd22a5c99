/*
 * Translates game callbacks into ids and passes them straight on to GA. Simple callbacks format an
 * id with Queue, which ends in the DesignEvent without a value; those that measure something, such
 * as coins or seconds, use the DesignEvent with a value. Levels go through GALevelProgressEvent,
 * and currencies through the source and sink helpers. The class declares no data apart from one
 * constant, so what a report needs beyond its arguments is looked up when the callback runs. Since
 * varying parts become part of the id, each new stage, level or text creates a further id.
 */
#pragma once

#include "ads_analytics/reporting/GA.h"
#include "ads_analytics/sinks/AnalyticsSink.h"
#include "engine/util/Numbers.h"

#include <fmt/format.h>

namespace ads_analytics {

// Turns events into those of the game-analytics service: design events, whose ids are parts joined by ":", resource
// events and progression events. The dashboards know the ids as they are, with their blanks and spellings.
class AnalyticsGA : public IAnalytics,
                    public IAnalyticsStarter,
                    public IAnalyticsLogin,
                    public IAnalyticsLoginFB,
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
                    public IAnalyticsBundle,
                    public IAnalyticsBuildingUnlock,
                    public IAnalyticsConsencutivePass,
                    public IAnalyticsUserSource,
                    public IAnalyticsSupport,
                    public IAnalyticsGiftBox,
                    public IAnalyticsFTUEStage,
                    public IAnalyticsBattlePass,
                    public IAnalyticsPiggyBank,
                    public IAnalyticsFeast {
public:
    // The economy
    void AddCoin(int num, Text type, Text id, Text, Text) override;
    // Sends the same coins three times: as a resource sink, under their item type and under a
    // total. Adding up all the Coins:Consume ids would therefore count them double.
    void ConsumeCoin(int num, Text itemType, Text itemId) override;
    // A param that is present, even an empty one, selects the longer id. For
    // ItemAfterGame_PlusStep it also selects the price, so there it has to be the number of a
    // pack, counted from 1.
    void UseItem(Item item, int count, Text type, Text id, std::optional<Text> param) override;
    // Two different measures leave here: coins, worked out by whole purchases of three, and items,
    // counted singly. The unnamed int is not used.
    void BuyItem(Item item, int count, int, Text type, Text id) override;
    // Sends a resource event alone, so rewarded items show up only in the flow of their currency
    // and not among the design events.
    void RewardItem(Item item, int count, Text type, Text id) override;
    // The heart is treated as a currency of which one is spent per call. "Func" stands in both the
    // type and the id, so hearts are not split any further.
    void UseHeart() override { ResourceSinkEvent("Heart", 1, "Func", "Func"); }

    // Levels, the town and the funnel
    void LevelStart(int) override { GALevelProgressEvent(GAProgressionStatus::Start); }
    // The stage passed in is ignored, as it is in LevelStart and LevelFail; GALevelProgressEvent
    // asks PlayFacts for it. PlayFacts must therefore still refer to the level just played when
    // this is called.
    void LevelSuccess(int, int, int) override { GALevelProgressEvent(GAProgressionStatus::Complete); }
    // The reason for failing is not sent here, only the fact.
    void LevelFail(int, Text, int) override { GALevelProgressEvent(GAProgressionStatus::Fail); }
    void FirstStageStep(int step) override { Queue("FirstStageStep:{}", step); }
    void FTUEStageNoUseItem(int stage, bool isWin) override {
        // Spells the outcome out as a word, so a win in stage 3 gives "FTUEStageNoUseItem:3:Win".
        Queue("FTUEStageNoUseItem:{}:{}", stage, isWin ? "Win" : "Failed");
    }
    // Numbered placeholders such as {0} and plain {} both work, but fmt does not allow the two to
    // be mixed within one id.
    void BuildingGroup(int group, int sel) override { Queue("Building:UnlockGroup:{0}:Sel_{1}", group, sel); }
    void Building(int group, int id) override { Queue("Building:ChangeBuilding:{0}:{1}", group, id); }
    void BuildingUnlock(Text name, Text action) override { Queue("BuildingUnlock:{}:{}", name, action); }
    void MissionStart(int chapter, int id) override;
    void MissionFinish(int chapter, int id) override;
    void MissionChapter(int chapter) override { Queue("Mission:ChapterFinish:{0}", chapter); }
    // The caller supplies the whole id: "A" and "B" give "A:B". A colon inside either argument
    // adds a further part to the id.
    void Event2(Text e1, Text e2) override { Queue("{}:{}", e1, e2); }
    void ADSAction(ADSType type, ads_analytics::ADSAction action, Text param) override;
    void AnalyseDeviceInfo(const core::DeviceInfo&) override;
    void StarterStep(Analytics::StarterStep step) override {
        // The number is padded to three digits so that ids sorted as text follow the order of the
        // steps: 7 becomes "007" and comes before "010". Changing an enumerator's number or name
        // changes the id.
        Queue("Starter:{:03}_{}", engine::ToInt(step), engine::EnumName(step));
    }
    void SetUserType(Text userType) override { Queue("UserType:{}", userType); }

    // Logging in
    void Login(bool success) override { LoginStep(success ? "LoginTrack:Login Time User" : LoginTimeFail); }
    // A failure here goes to the same id as one in Login, so failed tries cannot be told apart by
    // the way of logging in. Successes have separate ids. Either way the time is sent as the
    // value.
    void LoginWithToken(bool success) override { LoginStep(success ? "LoginTrack:Login Time Token" : LoginTimeFail); }
    void LoginGetData() override { LoginStep("LoginTrack:Login Time GetData"); }
    void LoginSyncToClient() override { LoginStep("LoginTrack:Login Time Success"); }
    // Carries no time, unlike the steps above, and so does not read LoginFlowTime.
    void LoginRetry() override { Queue("LoginTrack:ReTryTo Login"); }
    // Measured from LoginStartTime, whereas the steps above count from LoginFlowTime, so the two
    // kinds of time must not be compared directly.
    void LoginSuccess() override;
    void LoginFailed() override;
    // States outside the two phases that PlayFacts tests for send nothing. The id matters only in
    // the second of them.
    void ChangeSDKState(account::SocialLoginState state, Text myInfoId) override;
    // The origin comes before the result, so clicks, successes and failures from one place stand
    // together under it.
    void LoginFB_Click(Text from) override { Queue("LoginFB:{}:Click", from); }
    void LoginFB_Success(Text from) override { Queue("LoginFB:{}:Success", from); }
    void LoginFB_Failed(Text from) override { Queue("LoginFB:{}:Failed", from); }
    void LogoutFB_Click() override { Queue("LogoutFB:Click"); }
    void LogoutFB_Success() override { Queue("LogoutFB:Success"); }
    void LogoutFB_Failed() override { Queue("LogoutFB:Failed"); }

    // Prompts in a level
    void ShowSkipReward() override { Queue("SkipGameReward:Show"); }
    void TapSkipReward() override { Queue("SkipGameReward:Tap"); }
    // The reason is joined on without a colon and so becomes part of the first section: a reason
    // "X" gives "GiveUpConfirmX:Show". A reason that contains a colon would shift the sections
    // after it.
    void GiveUpConfirm_Show(Text reason) override { Queue("GiveUpConfirm{0}:Show", reason); }
    void GiveUpConfirm_CoinTry(Text reason) override { Queue("GiveUpConfirm{0}:ByCoin:Try", reason); }
    void GiveUpConfirm_CoinSuccess(Text reason) override { Queue("GiveUpConfirm{0}:ByCoin:Success", reason); }
    void GiveUpConfirm_ADSTry(Text reason) override { Queue("GiveUpConfirm{0}:ByADS:Try", reason); }
    void GiveUpConfirm_ADSSuccess(Text reason) override { Queue("GiveUpConfirm{0}:ByADS:Success", reason); }
    // The leading blank is sent as part of the id. It is the same in all the BoosterTips and
    // PrivacyPolicy ids, and a new one needs it too in order to stand with its group.
    void BoosterTips_Use_Show() override { Queue(" BoosterTips:Use:Show"); }
    void BoosterTips_Use_Close() override { Queue(" BoosterTips:Use:Close"); }
    void BoosterTips_Use_Use() override { Queue(" BoosterTips:Use:Use"); }
    void BoosterTips_Buy_Show() override { Queue(" BoosterTips:Buy:Show"); }
    void BoosterTips_Buy_Close() override { Queue(" BoosterTips:Buy:Close"); }
    void BoosterTips_Buy_Try() override { Queue(" BoosterTips:Buy:Try"); }
    void BoosterTips_Buy_Success() override { Queue(" BoosterTips:Buy:Success"); }

    // Live features
    void OrderChallenge_FinishInStage(int stage) override { Queue("OrderChallengeFinish:{}", stage); }
    void OrderChallenge_RewardItems(int price) override {
        // The price is the event's value and not a part of the id, so prices can be summed or
        // averaged under one id.
        DesignEvent("OrderChallengeRewardItemCoin", static_cast<float>(price));
    }
    void OrderChallenge_PlayToday() override { Queue("OrderChallengePlayToady"); }
    void EnergyLottery_ShowUIByUser() override { Queue("EnergyLotteryShowUIByUser"); }
    void EnergyLottery_ByEnergy(int times) override { LotteryDraw("Energy", times); }
    void EnergyLottery_ByADS(int times) override { LotteryDraw("ADS", times); }
    void EnergyLottery_RewardItems(int price) override {
        DesignEvent("EnergyLotteryRewardItemCoin", static_cast<float>(price));
    }
    void SandwichChallenge_WinStage(int level) override { Queue("SandwichChallengeLevel:{}", level); }
    void SandwichChallenge_RewardItems(int price) override {
        DesignEvent("SandwichChallengeRewardItemCoin", static_cast<float>(price));
    }
    void ReturnUser_GetReward() override { Queue("ReturnUser"); }
    // The two dates are left unnamed because only the day counts are sent; AnalyticsFireBase
    // receives the same call.
    void ReturnUser_Debug(int passDay, int configDay, Text, Text) override;
    void ConsencutivePass_WinStage(int stage) override { Queue("ConsencutivePass_WinStage:{}", stage); }
    void ConsencutivePass_FinishInStage(int stage) override { Queue("ConsencutivePass_FinishInStage:{}", stage); }
    void ConsencutivePass_PlayToday() override { Queue("ConsencutivePass_PlayToday"); }
    void ConsencutivePass_Start() override { Queue("ConsencutivePass_Start"); }
    void ConsencutivePass_GameEnd() override { Queue("ConsencutivePass_GameEnd"); }
    void ConsencutivePass_ShowUpdate() override { Queue("ConsencutivePass_ShowUpdate"); }
    void ConsencutivePass_BuyHeart() override { Queue("ConsencutivePass_BuyHeart"); }
    void BattlePass_Buy(int level, bool isNoPurchaseUser) override;
    // The VIP state comes before the level, as in "BattlePass_Finish:HasVip:12", so levels are
    // grouped under each state.
    void BattlePass_Finish(bool hasVip, int level) override { Queue("BattlePass_Finish:{}:{}", Vip(hasVip), level); }
    void BattlePass_Finish_ReturnUser(bool hasVip, int level) override {
        // Has an id of its own and does not send BattlePass_Finish as well.
        Queue("BattlePass_Finish_ReturnUser:{}:{}", Vip(hasVip), level);
    }
    void BattlePass_PlayToday(bool hasVip) override { Queue("BattlePass_PlayToday:{}", Vip(hasVip)); }
    void BattlePass_Open() override { Queue("BattlePass_Open"); }
    void BattlePass_AllClearDays(bool hasVip, int days) override {
        Queue("BattlePass_AllClearDays:{}:{}", Vip(hasVip), days);
    }
    void BattlePass_Error(Text err) override { Queue("BattlePass_Error:{}", err); }
    void PiggyBank_Buy(int level) override;
    void PiggyBank_Pop() override;
    void Feast_Open() override { Feast("Feast_Open"); }
    // The number selects the second Feast overload, which appends it: level 5 gives
    // "Feast_MaxLevel:5". Both overloads also write the event to the log.
    void Feast_MaxLevel(int level) override { Feast("Feast_MaxLevel", level); }
    void Feast_LevelContinous(int stage) override { Feast("Feast_LevelContinous", stage); }
    void Feast_Open_Today() override { Feast("Feast_Open_Today"); }
    void Feast_MaxLevel_Today(int level) override { Feast("Feast_MaxLevel_Today", level); }
    // The enum is written with its namespace because within the class GiftBoxAction names this
    // method; ADSAction needs the same.
    void GiftBoxAction(Text name, ads_analytics::GiftBoxAction type) override {
        Queue("GiftBoxAction:{}:{}", name, engine::EnumName(type));
    }

    // Windows
    void PrivacyPolicy_ClickTerms() override { Queue(" PrivacyPolicy:ClickTerms"); }
    void PrivacyPolicy_ClickPolicy() override { Queue(" PrivacyPolicy:ClickPolicy"); }
    void PrivacyPolicy_ClickConfirm() override { Queue(" PrivacyPolicy:ClickConfirm"); }
    void PrivacyPolicy_NeedShow() override { Queue(" PrivacyPolicy:NeedShow"); }
    void PrivacyPolicy_Show() override { Queue(" PrivacyPolicy:Show"); }
    void VersionUpdateShow() override { Queue("VersionUpdate:Show"); }
    void VersionUpdateClickUpdate() override { Queue("VersionUpdate:Click"); }
    void VersionUpdateClickClose() override { Queue("VersionUpdate:Close"); }
    void VersionUpdateUpdateDone() override { Queue("VersionUpdate:UpdateDone"); }
    void VersionUpdateUpdateDoneByUI() override { Queue("VersionUpdate:UpdateDoneByUI"); }
    void CommentStarShow() override { Queue("CommentStar:Show"); }
    void CommentStarCommitNoStar() override { Queue("CommentStar:CommitNoStar"); }
    void CommentStarCommit(int star) override { Queue("CommentStar:Commit:{}", star); }
    void AntiIndulgence(Text type) override { Queue("AntiIndulgence:{}", type); }
    void SupportSend() override { Queue("SupportSend"); }

    // Diagnostics
    void Error(Text evt) override { Queue("Error:{}", evt); }
    void DebugTimeError(Text from) override { Queue("DebugTimeError:{}", from); }
    void DebugHighANRDevice(Text device) override { Queue("DebugHighANRDevice:{}", device); }
    void DebugLevelABTestFailed(Text level) override { Queue("DebugLevelABTestFailed:{}", level); }
    void DebugDataChangeTraceDetail(Text detail) override { Queue("DebugDataChangeTraceDetail:{}", detail); }
    void DebugDataChangeTraceDetail2(Text detail) override { Queue("DebugDataChangeTraceDetail2:{}", detail); }
    // The second text is ignored here, so the ids split by API level alone.
    void DebugAndroid_APILevel(Text level, Text) override { Queue("DebugAndroid_APILevel:{}", level); }
    // A bare counter: neither the level nor the user id goes out, which keeps the event to a
    // single id however many players are affected.
    void DebugLevelSuccessDuplicateCommit(int, int64_t) override { Queue("DebugLevelSuccessDuplicateCommit"); }

    // Content delivery
    void Bundle_LoadError(Text type) override { Queue("Bundle_LoadError:{}", type); }
    void BundleUnPackError(Text type, Text times) override { Queue("FileUnpackError:{}:{}", type, times); }
    void DownloadSilentStart(Text chapter, bool isWIFI) override {
        // The label before the flag keeps the id readable, since the flag itself is only a boolean
        // turned into text.
        Queue("DownloadSilentStart:{}:isWIFI_{}", chapter, engine::ToText(isWIFI));
    }
    void DownloadSilentTime(Text chapter, Text second) override {
        Queue("DownloadSilentTime:{}:Time_{}", chapter, second);
    }
    void DownloadSilentFailed(Text chapter, Text times) override {
        Queue("DownloadSilentFailed:{}:Times_{}", chapter, times);
    }
    void DownloadForceStart_DR(Text chapter, Text type) override;
    // Also marks the download as finished for the funnel, so it should be called once per finished
    // download. The seconds are text within the id, and each different text makes another id.
    void DownloadForceTime(Text chapter, Text second) override;
    void DownloadForceFailed(Text chapter, Text times) override {
        Queue("DownloadForceFailed:{}:Times_{}", chapter, times);
    }
    // The arguments are swapped on purpose: going from "A" to "B" gives "VersionUpdate:B_from_A",
    // which groups the ids by the version reached. The window's ids, such as "VersionUpdate:Show",
    // share the same first part.
    void VersionUpdate(Text from, Text to) override { Queue("VersionUpdate:{}_from_{}", to, from); }
    void DownloadTag(Text tag, Text times) override { Queue("DownloadTag:{}:{}", tag, times); }
    void NewBundle_StartSilentDownload_Part(int part) override { Queue("NewBundle_StartSilentDownload_Part:{}", part); }
    void NewBundle_FinishSilentDownload_Part(int part) override {
        Queue("NewBundle_FinishSilentDownload_Part:{}", part);
    }
    void NewBundle_UpdateDownloadStart() override { Queue("NewBundle_UpdateDownloadStart"); }
    void NewBundle_UpdateDownloadFinish() override { Queue("NewBundle_UpdateDownloadFinish"); }
    void NewBundle_MapDownloadStart(int part) override { Queue("NewBundle_MapDownloadStart:{}", part); }
    void NewBundle_MapDownloadFinish(int part) override { Queue("NewBundle_MapDownloadFinish:{}", part); }
    void NewBundle_LoginDownloadStart(int part) override { Queue("NewBundle_LoginDownloadStart:{}", part); }
    void NewBundle_LoginDownloadFinish(int part) override { Queue("NewBundle_LoginDownloadFinish:{}", part); }

private:
    // Shared by Login and LoginWithToken. Being a Text, it also makes the conditional there yield
    // a Text, although the other branch is a literal.
    static constexpr Text LoginTimeFail = "LoginTrack:Login Time Fail";

    // A design event without a value, its id formatted from the parts.
    template <class... Parts>
    static void Queue(fmt::format_string<const Parts&...> id, const Parts&... parts) {
        // The placeholders are checked against the parts at compile time through format_string, so
        // the id must be a constant; text known only at run time has to be passed as a part.
        // Temporaries among the parts, such as the result of EnumName, live until the call ends,
        // which is long enough because the formatted id is a string of its own.
        DesignEvent(fmt::vformat(id, fmt::make_format_args(parts...)));
    }

    // Takes the id by value and moves it on, so a freshly formatted string is not copied at this
    // step. Sending no value is a separate call from sending 0.
    static void DesignEvent(std::string id) { GA::LogEvent(std::move(id)); }
    // A float holds whole numbers exactly only up to 16,777,216; larger coin amounts may be
    // rounded.
    static void DesignEvent(std::string id, float value) { GA::LogEvent(std::move(id), value); }

    // Takes only the status, sends nothing for the challenges' levels, and adds a second event
    // when PlayFacts gives a test stage above 0.
    static void GALevelProgressEvent(GAProgressionStatus status);
    static void ResourceSourceEvent(Text currency, int amount, Text itemType, Text itemId);
    // Source and sink differ only in the direction of the flow. The amount is passed as a positive
    // count in both, as in UseHeart, and the direction tells whether it was gained or spent.
    static void ResourceSinkEvent(Text currency, int amount, Text itemType, Text itemId);

    // With the seconds since the login's last step.
    static void LoginStep(Text id);
    // Sends up to two events: one whose id holds the number of times, and one per type that is
    // left out when times is 0 or less.
    static void LotteryDraw(Text type, int times);
    static void Feast(Text id);
    static void Feast(Text id, int number);
    static Text Vip(bool hasVip) { return hasVip ? "HasVip" : "NoVip"; }
};

} // namespace ads_analytics
