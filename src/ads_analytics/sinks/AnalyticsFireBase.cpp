/*
 * Translates the game's events into those of the app-analytics suite. FireBaseEventLog limits the
 * number of parameters, records a start date, adds the player's dimension and catches exceptions;
 * methods that call the sender directly go without these steps. LevelResult and the Currency
 * helpers build the parameters that several events share. User properties go straight to the
 * service, and only while the sender says that it is available.
 */
#include "ads_analytics/sinks/AnalyticsFireBase.h"

#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/reporting/AdjustTracker.h"
#include "ads_analytics/reporting/FireBaseDimension.h"
#include "ads_analytics/reporting/PlayFacts.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "core/player/PaymentManager.h"

namespace ads_analytics {

using namespace core;
using namespace engine;
using Sender = FireBaseDimension;

namespace {

// The dimension and the sender's own parameters come on top.
constexpr size_t MaxParameters = 7;

// Groups players by what they have spent in all: nothing is 0, below 5 is 1, below 20 is 2, and 20
// or more is 3.
int PaidTier(float total) {
    if (total <= 0)
        return 0;
    if (total < 5)
        return 1;
    return total < 20 ? 2 : 3;
}

// From the record, because the first events are raised before there is a wallet.
std::string Dimension() {
    // Joins the test group and the paid tier: group 1 with a total of 12 gives "1_2".
    const LocalUser& user = LocalUser::Current();
    return fmt::format("{}_{}", user.ABTest, PaidTier(user.PurchaseTotal));
}

bool PaidOrCameFromCampaign(const core::Installation& application) {
    using enum core::UserType;
    return std::ranges::any_of(
        std::array{Purchased, AdvertisePurchase, AdvertiseHighValueAction, AdvertiseHighValueRoas},
        [&application](core::UserType type) { return application.IsUserType(type); });
}

EventParameter Currency(Text name) {
    return {"virtual_currency_name", name};
}

// Items are reported by their enum number, 3 as "Item3", so renumbering the enum would change what
// the reports mean.
EventParameter Currency(Item item) {
    return Currency(fmt::format("Item{}", ToInt(item)));
}

// Six parameters, one below MaxParameters, so a caller can add just one more. LevelSuccess uses
// that place for the steps left.
EventParameters LevelResult(int stageNum) {
    const PlayFacts::ItemUse items = PlayFacts::ItemsOfLevel();
    return {{Sender::Level, stageNum},
            {FireBaseParamName::UserCoins, LocalUser::Current().Coins},
            {FireBaseParamName::UserItems, items.held},
            {FireBaseParamName::UsedItems, items.used},
            {FireBaseParamName::AfterGame_PlusStep, items.stepsBought},
            {FireBaseParamName::ADS_PlusStep, items.stepsWatched}};
}

} // namespace

void AnalyticsFireBase::FireBaseEventLog(Text name, EventParameters parameters) {
    try {
        // Checked before the dimension is added: seven parameters from the caller pass, while an
        // eighth drops the whole event.
        if (parameters.size() > MaxParameters) {
            Debug::LogError("firebase too many parameters!");
            return;
        }
        // The first event to get this far sets the start date; later ones find it stored and leave
        // it alone.
        if (DB::GetString(core::keys::StartDate).empty())
            DB::SetString(core::keys::StartDate, Util::ParseDateTimeToString(GlobalVars::TimeNow()));
        parameters.emplace_back("dimension", Dimension());
        Sender::LogEvent(name, std::move(parameters));
    } catch (const std::exception&) {
        // A standard exception ends here with a log entry, so a failed report does not interrupt
        // the game code that raised the event.
        Debug::LogErrorFormat("FireBaseEventLog Error:{}", name);
    }
}

void AnalyticsFireBase::PurchaseUserStageWin() {
    // Find can give null, and then nothing is sent. Otherwise one matching user type, purchased or
    // one of the three advertising ones, is enough.
    const core::Installation* application = core::Installation::Find();
    if (!application || !PaidOrCameFromCampaign(*application))
        return;
    const LocalUser& user = LocalUser::Current();
    const PaymentManager& wallet = PaymentManager::Instance();
    // "Money" carries the stars and "Coin" the coins. The last purchase time is an empty text as
    // long as nothing has been spent.
    Sender::LogEvent("purchase_user",
                     {{"Campaign", application->Campaign()},
                      {"Money", user.GetStar()},
                      {"Coin", user.Coins},
                      {"TotalPurchase", user.PurchaseTotal},
                      {"LastPurchaseTime", user.PurchaseTotal > 0 ? wallet.LastPurchaseTime.ToString() : ""},
                      {"AppOpenCount", application->OpenAppCount()},
                      {"LastPurchaseItem", wallet.LastPurchaseItem}});
}

void AnalyticsFireBase::AddCoin(int num, Text, Text, Text, Text) {
    Log(Sender::Earn_Virtual_Currency, {Currency("Coins"), {"value", num}});
}

void AnalyticsFireBase::ConsumeCoin(int num, Text itemType, Text itemId) {
    Log(Sender::Spend_Virtual_Currency,
        {{"item_name", fmt::format("{}_{}", itemType, itemId)}, Currency("Coins"), {"value", num}});
}

// The stage number includes the challenge offset, so items used in a challenge stay apart from
// those used in an ordinary level: level 12 becomes 30012 or 40012.
void AnalyticsFireBase::UseItem(Item item, int count, Text, Text, std::optional<Text>) {
    Sender::LogEvent(Sender::Spend_Virtual_Currency,
                     {{Sender::Level, PlayFacts::AnalyticsStageNum()}, Currency(item), {"value", count}});
}

void AnalyticsFireBase::BuyItem(Item item, int count, int, Text, Text) {
    Sender::LogEvent(Sender::Earn_Virtual_Currency,
                     {{Sender::Level, PlayFacts::AnalyticsStageNum()}, Currency(item), {"value", count}});
}

// Uses the same event as BuyItem, but without a level; that is what tells a reward from a purchase
// here.
void AnalyticsFireBase::RewardItem(Item item, int count, Text, Text) {
    Sender::LogEvent(Sender::Earn_Virtual_Currency, {Currency(item), {"value", count}});
}

void AnalyticsFireBase::LevelStart(int stageNum) {
    Log(Sender::Level_Start, {{Sender::Level, stageNum}});
}

void AnalyticsFireBase::LevelSuccess(int stageNum, int, int restStep) {
    // The steps left take the seventh and last place. They go as text, unlike the item counts,
    // which are whole numbers.
    EventParameters parameters = LevelResult(stageNum);
    parameters.emplace_back(FireBaseParamName::LeftSteps, ToText(restStep));
    FireBaseEventLog(Sender::Level_Up, std::move(parameters));
}

// Sends the same set as a success, less the steps left. The reason for failing is not passed on.
void AnalyticsFireBase::LevelFail(int stageNum, Text, int) {
    FireBaseEventLog(Sender::Level_End, LevelResult(stageNum));
}

void AnalyticsFireBase::Mission(Text name, int chapter, int id) {
    Log(name, {{"uniqueId", PlayFacts::MissionUniqueId(chapter, id)}});
}

void AnalyticsFireBase::ADSAction(ADSType type, ads_analytics::ADSAction action, Text param) {
    // Other actions are not reported here. The event's name is made of both enum names, so
    // renaming a value of either enum starts a new event.
    if (action == ADSAction::ShowButton || action == ADSAction::ClickButton)
        Log(EnumName(type) + "_" + EnumName(action), {{"param", param}});
}

void AnalyticsFireBase::StarterStep(Analytics::StarterStep step) {
    // The step is padded to three digits, which makes the names sort in step order: step 7 begins
    // with "Starter_007_".
    Log(fmt::format("Starter_{:03}_{}", ToInt(step), EnumName(step)));
}

void AnalyticsFireBase::GiveUp(Text reason, Text state) {
    Log(fmt::format("GiveUpConfirm{}", reason), {{"State", state}});
}

void AnalyticsFireBase::LotteryDraw(Text type, int times) {
    // Each call reports its count, zero included, but only a positive one also raises the total
    // event.
    Log("EnergyLotteryOpenTimes", {{"Type", type}, {"Times", times}});
    if (times > 0)
        Log("EnergyLotteryTotal", {{"Type", type}});
}

void AnalyticsFireBase::ReturnUser_GetReward() {
    Log("ReturnUser");
    if (Sender::IsAvailable())
        AppAnalyticsSdk::Get().SetUserProperty("ReturnUser", "1");
}

void AnalyticsFireBase::ReturnUser_Debug(int passDay, int configDay, Text lastLoginDay, Text thisLoginDay) {
    Log("ReturnUserDebug", {{"passDay", passDay},
                            {"configDay", configDay},
                            {"lastLoginDay", lastLoginDay},
                            {"thisLoginDay", thisLoginDay}});
}

void AnalyticsFireBase::HighValueUser(Text type, double value) {
    // Reported twice: Adjust gets only the fact, the sender also the value and its type.
    AdjustTracker::TrackHighValueUser();
    Sender::LogHighValue(value, type);
}

void AnalyticsFireBase::AdsRevenue(double value) {
    // Advertising income goes out under the "purchase" event, with "AdsRevenue" given to the
    // parameter builder as its label.
    FireBaseEventLog("purchase", Sender::PurchaseParameters(value, "AdsRevenue"));
}

void AnalyticsFireBase::SetUserType(Text userType) {
    Log(fmt::format("UserType_{}", userType));
}

void AnalyticsFireBase::LevelHotFix_Finish(int version) {
    // Padded to four digits, so version 42 is "0042". While the service is unavailable, the text
    // is stored under the key of the same name instead of being sent.
    const std::string text = fmt::format("{:04}", version);
    if (Sender::IsAvailable())
        AppAnalyticsSdk::Get().SetUserProperty(keys::LevelHotFix, text);
    else
        DB::SetString(keys::LevelHotFix, text);
}

} // namespace ads_analytics
