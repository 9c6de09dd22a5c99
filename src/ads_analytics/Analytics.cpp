/*
 * Fans out each reported event to the sinks registered for the event's interface, and keeps the
 * small amount of state that some reports need. Init builds the sinks and files a pointer to each
 * under the interfaces named for it; after that a reporting call ends in Raise, which walks one
 * such list in order. Most methods are generated from the event list, and the handwritten ones
 * reshape values, write a log line or hold an event back. The start-up funnel is also kept in DB,
 * so Init has to load it and make its reports in a fixed order.
 */
#include "ads_analytics/Analytics.h"

#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/reporting/Buckets.h"
#include "ads_analytics/reporting/PlayFacts.h"
#include "ads_analytics/sdk/BuglyInitor.h"
#include "ads_analytics/sinks/AnalyticsBugly.h"
#include "ads_analytics/sinks/AnalyticsEngine.h"
#include "ads_analytics/sinks/AnalyticsFireBase.h"
#include "ads_analytics/sinks/AnalyticsGA.h"
#include "ads_analytics/sinks/MilestoneSinks.h"
#include "core/AppPorts.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/BuildVersion.h"
#include "core/config/GameEnviroment.h"
#include "core/device/DeviceInfo.h"
#include "core/player/LocalUser.h"

namespace ads_analytics {

using namespace core;
using namespace engine;

namespace {

// Each event interface has its list of sinks, in the order of registration.
#define ANALYTICS_LISTS(LIST)                                                                                          \
    LIST(IAnalytics, analytics)                                                                                        \
    LIST(IAnalyticsStarter, analyticsStarter)                                                                          \
    LIST(IAnalyticsLogin, analyticsLogin)                                                                              \
    LIST(IAnalyticsUserProgerss, analyticsProgerss)                                                                    \
    LIST(IAnalyticsLoginFB, analyticsLoginFB)                                                                          \
    LIST(IAnalyticsSceneAction, analyticsSceneAction)                                                                  \
    LIST(IAnalyticsDebugTrace, analyticsDebugTrace)                                                                    \
    LIST(IAnalyticsInGame, analyticsInGame)                                                                            \
    LIST(IAnalyticsOrderChallenge, analyticsOrderChallenge)                                                            \
    LIST(IAnalyticsPrivacyPolicy, analyticsPrivacyPolicy)                                                              \
    LIST(IAnalyticsEnergyLottery, analyticsEnergyLottery)                                                              \
    LIST(IAnalyticsSandwichChallenge, analyticsSandwichChallenge)                                                      \
    LIST(IAnalyticsReturnUser, analyticsReturnUser)                                                                    \
    LIST(IAnalyticsSubscription, analyticsSubscription)                                                                \
    LIST(IAnalyticsVersionUpdate, analyticsVersionUpdate)                                                              \
    LIST(IAnalyticsCommentStar, analyticsCommentStar)                                                                  \
    LIST(IAnalyticsDebug, analyticsDebug)                                                                              \
    LIST(IAnalyticsAntiIndulgence, analyticsAntiIndulgence)                                                            \
    LIST(IAnalyticsBundle, analyticsBundle)                                                                            \
    LIST(IAnalyticsBuildingUnlock, analyticsBuildingUnlock)                                                            \
    LIST(IAnalyticsHighValueUser, analyticsHighValueUser)                                                              \
    LIST(IAnalyticsConsencutivePass, analyticsConsencutivePass)                                                        \
    LIST(IAnalyticsADClick, analyticsADClick)                                                                          \
    LIST(IAnalyticsAdsRevenue, analyticsAdsRevenue)                                                                    \
    LIST(IAnalyticsUserSource, analyticsUserSource)                                                                    \
    LIST(IAnalyticsDev, analyticsDev)                                                                                  \
    LIST(IAnalyticsSupport, analyticsSupport)                                                                          \
    LIST(IAnalyticsGiftBox, analyticsGiftBox)                                                                          \
    LIST(IAnalyticsFTUEStage, analyticsFTUEStage)                                                                      \
    LIST(IAnalyticsBattlePass, analyticsBattlePass)                                                                    \
    LIST(IAnalytic_TD_VirtualCurrencyAndItems, analytics_TD_VirtualCurrencyAndItems)                                   \
    LIST(IAnalyticsLevelHotFix, analyticsLevelHotFix)                                                                  \
    LIST(IAnalyticsPiggyBank, analyticsPiggyBank)                                                                      \
    LIST(IAnalyticsDebugLog, analyticsDebugLog)                                                                        \
    LIST(IAnalyticsFeast, analyticsFeast)

// Owns the sinks, while the interface lists hold plain pointers to the same objects. Those
// pointers stay valid when the vector of owners grows, because only the unique_ptr moves and not
// the sink. Nothing here removes a sink; code that did would have to clear its pointers from the
// lists too.
struct State {
    std::vector<std::unique_ptr<AnalyticsSink>> sinks;
#define ANALYTICS_LIST_FIELD(Interface, field) std::vector<Interface*> field;
    ANALYTICS_LISTS(ANALYTICS_LIST_FIELD)
#undef ANALYTICS_LIST_FIELD
    Analytics::StarterStep curStarterStep = Analytics::StarterStep::NotOpen;
    bool isVersionUpdateFromLowBundleVersion = false;
    // Held in memory only, so that a sink which becomes ready after FirstLaunch can still be given
    // the event through InitComplete.
    bool isFirstLaunch = false;
};

State& Get() {
    return Singletons::Get<State>();
}

// Left without a general body on purpose of the language rule: only interfaces named in
// ANALYTICS_LISTS get a specialisation, so using another one fails when the program is linked.
template <class Interface>
std::vector<Interface*>& ListOf();

// Interface names a type and field a member, where parentheses cannot go.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ANALYTICS_LIST_OF(Interface, field)                                                                            \
    template <>                                                                                                        \
    std::vector<Interface*>& ListOf<Interface>() {                                                                     \
        return Get().field;                                                                                            \
    }
// NOLINTEND(bugprone-macro-parentheses)
ANALYTICS_LISTS(ANALYTICS_LIST_OF)
#undef ANALYTICS_LIST_OF

// Creates a sink and adds it to the lists of the interfaces given, which it must implement.
template <class Sink, class... Interfaces>
void Register() {
    // Listing an interface that Sink does not implement fails to compile, as the pointer cannot
    // convert. An interface that it implements but that is not listed is silent: the sink gets
    // none of its events.
    auto sink = std::make_unique<Sink>();
    (ListOf<Interfaces>().push_back(sink.get()), ...);
    // Ownership moves last, because sink is null after the move and the lists need its address
    // first.
    Get().sinks.push_back(std::move(sink));
}

// By index, so that a sink may cause events of its own; nothing is caught.
template <class Interface, class... Parameters>
void Raise(void (Interface::*event)(Parameters...), std::type_identity_t<Parameters>... values) {
    // A reference and not a copy, with the size read on each pass, so a sink added to this list
    // during the loop is reached as well. Values are passed on without being moved, so the first
    // sink cannot empty them for the next. Their types come from the event alone, which lets a
    // std::string or a literal be given where the event takes Text.
    const std::vector<Interface*>& list = ListOf<Interface>();
    // An event raised by a sink runs to its end first. With sinks A and B on one list, if A raises
    // Y while handling X, the order is X to A, Y to A, Y to B, X to B.
    for (size_t index = 0; index < list.size(); ++index)
        (list[index]->*event)(values...);
}

// The type of &Events::Name tells Raise which interface the event belongs to.
#define ANALYTICS_BASE(Interface, ...) , Interface
// Serves only to name events as &Events::Name and is not instantiated here. The virtual base comes
// first because each interface that ANALYTICS_BASE adds brings its own leading comma. An event
// name must belong to one interface only, or the lookup becomes ambiguous.
struct Events : virtual AnalyticsSink ANALYTICS_EVENTS(ANALYTICS_BASE, ANALYTICS_SKIP, ANALYTICS_SKIP) {};

// The pass is tested first, so it wins if both checks hold. The results are views of literals and
// may be kept.
Text PlayMode() {
    if (PlayFacts::IsConsencutivePassStage())
        return "ConsencutivePass";
    return PlayFacts::IsOrderChallengeStage() ? "LevelOrderChallenge" : "LevelNormal";
}

// The log line comes after the sinks have run, so an exception from a sink leaves no line. The
// name is the calling method's __func__, so renaming a method changes its log text.
void RaiseNewBundle(void (IAnalyticsBundle::*event)(), Text name) {
    Raise(event);
    Debug::LogFormat("Analytics NewBundle: {}", name);
}

void RaiseNewBundle(void (IAnalyticsBundle::*event)(int), Text name, int partIndex) {
    Raise(event, partIndex);
    Debug::LogFormat("Analytics NewBundle: {}, part={}", name, partIndex);
}

} // namespace

// Puts a comma before the arguments only if there are some: (a, b) becomes ", a, b" and () becomes
// nothing, which keeps Raise(&Events::Name) valid for events without values.
#define ANALYTICS_AFTER_COMMA(...) __VA_OPT__(, ) __VA_ARGS__
#define ANALYTICS_FAN_OUT(Name, Parameters, Arguments)                                                                 \
    void Analytics::Name Parameters {                                                                                  \
        Raise(&Events::Name ANALYTICS_AFTER_COMMA Arguments);                                                          \
    }
// Expands the same list from which the header declares these methods, so an event added there gets
// its declaration and its body together.
ANALYTICS_EVENTS(ANALYTICS_EVENTS_OF, ANALYTICS_FAN_OUT, ANALYTICS_SKIP)

void Analytics::Init() {
    const GameEnviroment& environment = GameEnviroment::Instance();
    // With EnableGA off, the interfaces that only this sink serves, such as IAnalyticsLogin,
    // IAnalyticsLoginFB and IAnalyticsBundle, have empty lists and their events reach no sink.
    if (environment.EnableGA) {
        Register<AnalyticsGA, IAnalytics, IAnalyticsStarter, IAnalyticsLogin, IAnalyticsLoginFB, IAnalyticsInGame,
                 IAnalyticsOrderChallenge, IAnalyticsPrivacyPolicy, IAnalyticsEnergyLottery,
                 IAnalyticsSandwichChallenge, IAnalyticsReturnUser, IAnalyticsSubscription, IAnalyticsVersionUpdate,
                 IAnalyticsCommentStar, IAnalyticsDebug, IAnalyticsAntiIndulgence, IAnalyticsBundle,
                 IAnalyticsBuildingUnlock, IAnalyticsConsencutivePass, IAnalyticsUserSource, IAnalyticsSupport,
                 IAnalyticsGiftBox, IAnalyticsFTUEStage, IAnalyticsBattlePass, IAnalyticsPiggyBank, IAnalyticsFeast>();
    }
    Register<AnalyticsEngine, IAnalytics, IAnalyticsDev>();

    // Loaded before any step is reported; otherwise the funnel would start again from NotOpen at
    // each launch and repeat old steps.
    Get().curStarterStep = static_cast<StarterStep>(DB::GetInt(keys::StarterStep));
    // Only the sinks above are meant to hear of the hardware.
    if (!DB::HasKey(keys::AnalysedDeviceInfo)) {
        AnalyticsDeviceInfo(DeviceInfo::Instance());
        // Set after the report, so a start that breaks off in between reports again next time and
        // does not lose the data.
        DB::SetInt(keys::AnalysedDeviceInfo, 1);
    }

    // The registrations from here on must stay below the hardware report, or more sinks would be
    // offered it.
    Register<AnalyticsFacebook, IAnalyticsUserProgerss>();
    Register<AnalyticsAdsforce, IAnalyticsUserProgerss>();
    Register<AnalyticsAppsFlyer, IAnalyticsUserProgerss, IAnalyticsADClick>();
    Register<AnalyticsFireBase, IAnalytics, IAnalyticsStarter, IAnalyticsSceneAction, IAnalyticsInGame,
             IAnalyticsOrderChallenge, IAnalyticsPrivacyPolicy, IAnalyticsEnergyLottery, IAnalyticsSandwichChallenge,
             IAnalyticsReturnUser, IAnalyticsSubscription, IAnalyticsVersionUpdate, IAnalyticsCommentStar,
             IAnalyticsDebug, IAnalyticsAntiIndulgence, IAnalyticsBuildingUnlock, IAnalyticsHighValueUser,
             IAnalyticsConsencutivePass, IAnalyticsAdsRevenue, IAnalyticsUserSource, IAnalyticsSupport,
             IAnalyticsGiftBox, IAnalyticsFTUEStage, IAnalyticsBattlePass, IAnalyticsUserProgerss, IAnalyticsPiggyBank,
             IAnalyticsDebugLog, IAnalyticsFeast>();
    Register<AnalyticsBDAutoTrack, IAnalyticsUserProgerss>();
    Register<AnalyticsLightGame, IAnalyticsUserProgerss>();
    Register<AnalyticsBugly, IAnalyticsDebugTrace>();

    // Comes after the last registration, as a sink added later would miss it.
    GameInited();
    // Must run before InvokeStarterStep, which writes the very key whose absence marks a first
    // start here.
    CheckFirstIn();
    InvokeStarterStep(StarterStep::GameInited);
    BuglyInitor::Init(environment.BuglyAppId, environment.ChannelName, BuildVersion::androidVersion());
}

// Reports the test group once per installation, as long as the stored funnel step remains. The two
// copies differ by one: group 3 gives ABTest 3 and ABTest_Server 4, and the event carries 3.
void Analytics::CheckFirstIn() {
    if (DB::HasKey(keys::StarterStep))
        return;
    const int group = core::Installation::Instance().ABTest();
    LocalUser::Current().ABTest = group;
    LocalUser::Current().ABTest_Server = group + 1;
    Raise(&Events::ABTest, group);
}

// Relies on the order of the enumerators. If ShowLogin is the furthest step, GameInited is dropped
// at the next launch, while Named passes, and the steps between the two can then no longer be
// reported. Call it after Init: an earlier call stores the step though no sink has heard it.
void Analytics::InvokeStarterStep(StarterStep step) {
    if (Get().curStarterStep >= step)
        return;
    Raise(&Events::StarterStep, step);
    // Changes only after the sinks have run, so a sink must not report a step from inside its
    // StarterStep handler.
    Get().curStarterStep = step;
    // The step is saved as a number, so inserting or reordering enumerators changes the meaning of
    // values already stored on devices.
    DB::SetInt(keys::StarterStep, ToInt(step));
}

void Analytics::FirstLaunch() {
    // Set before the loop, so a sink that finishes its set-up later finds it in InitComplete.
    Get().isFirstLaunch = true;
    const std::vector<IAnalyticsUserProgerss*>& list = Get().analyticsProgerss;
    for (size_t index = 0; index < list.size(); ++index) {
        if (list[index]->IsInit())
            list[index]->FirstLaunch();
    }
}

// Does nothing until FirstLaunch has been called; a sink ready before that is reached by
// FirstLaunch itself. No record of delivery is kept, so a sink should call this once, when it
// becomes ready.
void Analytics::InitComplete(const std::type_info& sinkType) {
    if (!Get().isFirstLaunch)
        return;
    const std::vector<IAnalyticsUserProgerss*>& list = Get().analyticsProgerss;
    for (size_t index = 0; index < list.size(); ++index) {
        const IAnalyticsUserProgerss& sink = *list[index];
        // typeid on the reference gives the object's real class and compares it exactly, so a
        // class derived from the named sink does not match.
        if (typeid(sink) == sinkType)
            list[index]->FirstLaunch();
    }
}

// Has no guard against repeats; the once-only check is in Init.
void Analytics::AnalyticsDeviceInfo(const DeviceInfo& deviceInfo) {
    Raise(&Events::AnalyseDeviceInfo, deviceInfo);
}

void Analytics::AddCoin(int coin, Text type, Text id, Text from, Text param) {
    Raise(&Events::AddCoin, coin, type, id, from, param);
}

// The caller's type is left unnamed because PlayMode replaces it, so the level state must still be
// current when this is called.
void Analytics::ConsumeCoins(int coin, Text, Text itemId) {
    Raise(&Events::ConsumeCoin, coin, PlayMode(), itemId);
}

// An absent param stays distinct from an empty one on its way to the sinks.
void Analytics::UseItem(Item item, int count, Text, Text id, std::optional<Text> param) {
    Raise(&Events::UseItem, item, count, PlayMode(), id, param);
}

void Analytics::TD_BuyItem(Item item, int count, int unitPrice, Text param) {
    Raise(&Events::TD_BuyItem, item, count, unitPrice, param);
}

void Analytics::LevelStart(int stageNum) {
    Debug::LogFormat("统计：关卡{}开始", stageNum);
    Raise(&Events::LevelStart, stageNum);
}

void Analytics::LevelSuccess(int stageNum, int tryTime, int restStep) {
    Debug::LogFormat("统计：关卡{}成功", stageNum);
    Raise(&Events::LevelSuccess, stageNum, tryTime, restStep);
}

// The event takes the reason before the number of tries, the reverse of this method's order.
void Analytics::LevelFail(int stageNum, int tryTime, Text reason) {
    Debug::LogFormat("统计：关卡{}失败，原因：{}", stageNum, reason);
    Raise(&Events::LevelFail, stageNum, reason, tryTime);
}

// The event raised is the one for the item not being used, so call this only in that case.
void Analytics::FTUEStageUseItem(int stage, bool isWin) {
    Raise(&Events::FTUEStageNoUseItem, stage, isWin);
}

// The enum is written with its namespace because the method of the same name hides it inside the
// class.
void Analytics::ADSAction(ADSType type, ads_analytics::ADSAction action, Text param) {
    Raise(&Events::ADSAction, type, action, param);
}

void Analytics::DebugTrace(Text name, Text param) {
    Raise(&Events::DebugTrace, name, param);
}

// Only sets a flag, so it can be called before Init; the event waits for
// DevIfVersionUpdateFromLowBundleVersion.
void Analytics::DevSetVersionUpdateFormLowBundleVersion() {
    Get().isVersionUpdateFromLowBundleVersion = true;
}

// The flag is not cleared, so each further call reports again.
void Analytics::DevIfVersionUpdateFromLowBundleVersion() {
    if (Get().isVersionUpdateFromLowBundleVersion)
        Raise(&Events::DevVersionUpdateFromLowBundleVersion);
}

// The upper bounds are in seconds and must stay in rising order with their labels: 45 lies between
// 30 and 60 and is reported as LessThan60, and 700 as MoreThan600.
std::string Analytics::FormatDownloadTime(float second) {
    return std::string(BucketOf(second,
                                {{10, "LessThan10"},
                                 {30, "LessThan30"},
                                 {60, "LessThan60"},
                                 {120, "LessThan120"},
                                 {300, "LessThan300"},
                                 {600, "LessThan600"}},
                                "MoreThan600"));
}

// Zero has a label of its own, which keeps downloads without a failure apart from those with a
// few: 0 gives Is0, 3 gives LessThan5.
std::string Analytics::FormatDownloadTimes(int times) {
    return std::string(BucketOf(
        times, {{0, "Is0"}, {5, "LessThan5"}, {20, "LessThan20"}, {100, "LessThan100"}, {1000, "LessThan1000"}},
        "MoreThan1000"));
}

// 10 is still reported as "10", and 11 becomes "MoreThan10".
std::string Analytics::FormatSmallCount(int count) {
    return count > 10 ? "MoreThan10" : ToText(count);
}

// The bucket text is a temporary that lives until Raise returns, so a sink that keeps a view of it
// must copy it. The same holds for the other download reports.
void Analytics::DownloadSilentTime(Text chapter, float second) {
    Raise(&Events::DownloadSilentTime, chapter, FormatDownloadTime(second));
}

void Analytics::DownloadSilentFailed(Text chapter, int times) {
    Raise(&Events::DownloadSilentFailed, chapter, FormatDownloadTimes(times));
}

void Analytics::DownloadForceTime(Text chapter, float second) {
    Raise(&Events::DownloadForceTime, chapter, FormatDownloadTime(second));
}

void Analytics::DownloadForceFailed(Text chapter, int times) {
    Raise(&Events::DownloadForceFailed, chapter, FormatDownloadTimes(times));
}

void Analytics::DownloadTag(Text tag, int times) {
    Raise(&Events::DownloadTag, tag, FormatSmallCount(times));
}

void Analytics::NewBundle_StartSilentDownload_Part(int partIndex) {
    RaiseNewBundle(&Events::NewBundle_StartSilentDownload_Part, __func__, partIndex);
}

void Analytics::NewBundle_FinishSilentDownload_Part(int partIndex) {
    RaiseNewBundle(&Events::NewBundle_FinishSilentDownload_Part, __func__, partIndex);
}

void Analytics::NewBundle_UpdateDownloadStart() {
    RaiseNewBundle(&Events::NewBundle_UpdateDownloadStart, __func__);
}

void Analytics::NewBundle_UpdateDownloadFinish() {
    RaiseNewBundle(&Events::NewBundle_UpdateDownloadFinish, __func__);
}

// For part 3 the log reads "Analytics NewBundle: NewBundle_MapDownloadStart, part=3".
void Analytics::NewBundle_MapDownloadStart(int partIndex) {
    RaiseNewBundle(&Events::NewBundle_MapDownloadStart, __func__, partIndex);
}

void Analytics::NewBundle_MapDownloadFinish(int partIndex) {
    RaiseNewBundle(&Events::NewBundle_MapDownloadFinish, __func__, partIndex);
}

void Analytics::NewBundle_LoginDownloadStart(int partIndex) {
    RaiseNewBundle(&Events::NewBundle_LoginDownloadStart, __func__, partIndex);
}

void Analytics::NewBundle_LoginDownloadFinish(int partIndex) {
    RaiseNewBundle(&Events::NewBundle_LoginDownloadFinish, __func__, partIndex);
}

} // namespace ads_analytics
