/*
 * Builds the game-analytics events that take more than formatting an id: prices come from the item
 * tables, stages from PlayFacts or LocalUser, login times from GlobalVars. Coins, used items and
 * bought items are reported twice over, as a resource event for the flow of a currency and as
 * design events that carry counts or coin values. Whatever is not passed in is read at the moment
 * of the call, so a report must be made while those sources still describe the stage or login in
 * question.
 */
#include "ads_analytics/sinks/AnalyticsGA.h"

#include "ads_analytics/reporting/Buckets.h"
#include "ads_analytics/reporting/PlayFacts.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/device/DeviceInfo.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "engine/util/Log.h"
#include "engine/util/Strings.h"

namespace ads_analytics {

using namespace core;
using namespace engine;

namespace {

// The challenges' levels are numbered from here on.
constexpr int LastMainStageNum = 30000;
// The price in the item table is that of so many.
constexpr int ItemsPerPurchase = 3;

// The service takes no underscores in a currency.
std::string CurrencyOf(Item item) {
    // ItemAfterGame_PlusStep, for one, becomes ItemAfterGamePlusStep. The design events keep the
    // underscore, so the two kinds of report name that item differently.
    return Replace(EnumName(item), "_", "");
}

// Added moves cost more each time, and `param` says which time this is.
int CoinValueOf(Item item, std::optional<Text> param) {
    const GameUserItemManager& items = GameUserItemManager::Instance();
    const int pack = TryParseInt(param.value_or("")).value_or(0);
    // Packs count from 1 and the table from 0, so param "2" reads entry 1. A param that is
    // missing, not a number or beyond the table falls through to the unit price.
    if (item == Item::ItemAfterGame_PlusStep && pack > 0 && pack <= std::ssize(items.ConfigItemPacks))
        return items.ConfigItemPacks.at(pack - 1).Coin;
    return items.GetItemUnitPrice(item);
}

} // namespace

void AnalyticsGA::ResourceSourceEvent(Text currency, int amount, Text itemType, Text itemId) {
    GA::LogResourceEvent(GAResourceFlow::Source, currency, static_cast<float>(amount), itemType, itemId);
}

void AnalyticsGA::ResourceSinkEvent(Text currency, int amount, Text itemType, Text itemId) {
    GA::LogResourceEvent(GAResourceFlow::Sink, currency, static_cast<float>(amount), itemType, itemId);
}

void AnalyticsGA::AddCoin(int num, Text type, Text id, Text, Text) {
    ResourceSourceEvent("Coins", num, type, id);
    DesignEvent(fmt::format("Coins:Add:{}", type), num);
    DesignEvent("Coins:Add:Total", num);
}

void AnalyticsGA::ConsumeCoin(int num, Text itemType, Text itemId) {
    ResourceSinkEvent("Coins", num, itemType, itemId);
    DesignEvent(fmt::format("Coins:Consume:{}", itemType), num);
    DesignEvent("Coins:Consume:Total", num);
}

void AnalyticsGA::UseItem(Item item, int count, Text type, Text id, std::optional<Text> param) {
    // With a param the count is part of the id and no value is sent; without one the count is the
    // event's value.
    if (param)
        Queue("UseItem:{}:{}:{}", EnumName(item), count, *param);
    else
        DesignEvent("UseItem:" + EnumName(item), count);

    const int coins = CoinValueOf(item, param);
    DesignEvent(fmt::format("UseItemCoin:{}", PlayFacts::AnalyticsStageNum()), coins);
    if (PlayFacts::IsOrderChallengeStage())
        DesignEvent("OrderChallengeUseItemCoin", coins);
    ResourceSinkEvent(CurrencyOf(item), count, type, id);
}

void AnalyticsGA::BuyItem(Item item, int count, int, Text type, Text id) {
    const int price = GameUserItemManager::Instance().ConfigItems.at(ToInt(item)).Price;
    // Only whole purchases are paid for.
    const int purchases = count / ItemsPerPurchase;
    // Integer division drops the rest: 7 items make 2 purchases, while 2 items make none and send
    // the value 0. The resource event below still carries the full count.
    DesignEvent(fmt::format("BuyItemCoin:{}", LocalUser::Current().CurStage), price * purchases);
    ResourceSourceEvent(CurrencyOf(item), count, type, id);
}

void AnalyticsGA::RewardItem(Item item, int count, Text type, Text id) {
    ResourceSourceEvent(CurrencyOf(item), count, type, id);
}

void AnalyticsGA::GALevelProgressEvent(GAProgressionStatus status) {
    const int stage = PlayFacts::AnalyticsStageNum();
    // Stage 30000 itself is still reported. Leaving here skips the test stage's event as well.
    if (stage > LastMainStageNum)
        return;
    // Padded to at least four digits, so stage 7 gives "Lv0007"; the test stage below gets five,
    // "Lv00007".
    GA::LogProgressionEvent(status, fmt::format("Lv{:04}", stage), "", "");

    const int testStage = PlayFacts::AnalyticsStageNum_ABTest();
    if (testStage <= 0)
        return;
    const std::string name = fmt::format("Lv{:05}", testStage);
    GA::LogProgressionEvent(status, name, "", "");
    Debug::LogFormat("GALevelProgressEvent_ABTest: {}, {}", EnumName(status), name);
}

void AnalyticsGA::MissionStart(int chapter, int id) {
    Queue("Mission:MissionStart:{0}", PlayFacts::MissionUniqueId(chapter, id));
}

void AnalyticsGA::MissionFinish(int chapter, int id) {
    Queue("Mission:MissionFinish:{0}", PlayFacts::MissionUniqueId(chapter, id));
}

void AnalyticsGA::ADSAction(ADSType type, ads_analytics::ADSAction action, Text param) {
    // Formatting an empty param would leave an id that ends in ":".
    if (param.empty())
        Queue("ADS:{0}:{1}", EnumName(type), EnumName(action));
    else
        Queue("ADS:{0}:{1}:{2}", EnumName(type), EnumName(action), param);
}

void AnalyticsGA::AnalyseDeviceInfo(const DeviceInfo&) {
    Queue("DeviceInfo:Performance:{}", EnumName(DeviceInfo::Performance()));
}

namespace {

// A login that began before the first frame began, by the clock's reckoning, at 0.2 s, which the clock reaches only
// later; the time it took cannot be less than none.
float SecondsSince(float start) {
    return std::max(Timer::GetSysTimeSinceStartUp() - start, 0.0f);
}

} // namespace

void AnalyticsGA::LoginStep(Text id) {
    DesignEvent(std::string(id), SecondsSince(GlobalVars::Instance().LoginFlowTime));
}

void AnalyticsGA::LoginSuccess() {
    DesignEvent("LoginTrack:Login Time", SecondsSince(GlobalVars::Instance().LoginStartTime));
}

void AnalyticsGA::LoginFailed() {
    // Any count other than 1, even 0, is reported as a repeated login.
    DesignEvent(GlobalVars::Instance().LoginTryCount == 1 ? "LoginTrack:Login Failed" : "LoginTrack:Re Login Failed");
}

void AnalyticsGA::ChangeSDKState(account::SocialLoginState state, Text myInfoId) {
    if (PlayFacts::IsLoginingToSDK(state)) {
        Queue("SocialLogin:Request Login");
    } else if (PlayFacts::IsLoginingToKii(state)) {
        // The missing id is tested first, so at most one error goes out; with an id and a live
        // cloud login nothing is sent.
        if (myInfoId.empty())
            Queue("SocialLogin:User Data Error");
        else if (!PlayFacts::IsCloudLoginAlive())
            Queue("SocialLogin:Cloud Login Fail");
    }
}

void AnalyticsGA::LotteryDraw(Text type, int times) {
    Queue("EnergyLotteryOpenTimes:{}:{}", type, times);
    // A report of 0 times sends the event above but does not add to the total.
    if (times > 0)
        Queue("EnergyLotteryTotal:{}", type);
}

void AnalyticsGA::ReturnUser_Debug(int passDay, int configDay, Text, Text) {
    const std::string days = ToText(passDay);
    // Only the first range keeps the exact day. The others share a label each, which limits how
    // many different ids arise.
    Queue("ReturnUserDebug:Config_{}:PassDay_{}", configDay,
          BucketOf(passDay, {{10, days}, {100, "MoreThan10"}, {1000, "MoreThan100"}}, "MoreThan1000"));
}

void AnalyticsGA::BattlePass_Buy(int level, bool isNoPurchaseUser) {
    Queue("BattlePass_Buy:{}", level);
    Queue("BattlePass_Buy_NoPurchaseUser:{}", ToText(isNoPurchaseUser));
}

void AnalyticsGA::PiggyBank_Buy(int level) {
    Queue("PiggyBank_Buy:{}", level);
    Debug::LogFormat("PiggyBankManager: 购买统计：{}", level);
}

void AnalyticsGA::PiggyBank_Pop() {
    Queue("PiggyBank_Pop");
    Debug::Log("PiggyBankManager: 弹出一次");
}

void AnalyticsGA::Feast(Text id) {
    // The id goes in as an argument because the format string must be known at compile time.
    Queue("{}", id);
    Log::Info("{}", id);
}

void AnalyticsGA::Feast(Text id, int number) {
    Queue("{}:{}", id, number);
    Log::Info("{}: {}", id, number);
}

void AnalyticsGA::DownloadForceStart_DR(Text chapter, Text type) {
    Queue("DownloadForceStart_DR:{}:Type_{}", chapter, type);
    // Leaves out the type, so that it can be set against DownloadForceFinish_Funnel, sent by
    // DownloadForceTime, chapter by chapter.
    Queue("DownloadForceStart_Funnel:{}", chapter);
}

void AnalyticsGA::DownloadForceTime(Text chapter, Text second) {
    Queue("DownloadForceTime:{}:Time_{}", chapter, second);
    Queue("DownloadForceFinish_Funnel:{}", chapter);
}

} // namespace ads_analytics
