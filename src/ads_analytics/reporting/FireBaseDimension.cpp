/*
 * Queues analytics events and sends them one by one, and brings up the service that receives them.
 * Init checks the service's dependencies; on success it sets the user properties, turns on
 * collection, starts the remote configuration and marks the service available. LogEvent may be
 * called before that, since it just adds to the queue, and Update takes events from the front once
 * the service is available. The queue, the send timer and the once-a-run flags share one State
 * singleton.
 */
#include "ads_analytics/reporting/FireBaseDimension.h"

#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/reporting/FireBaseMono.h"
#include "ads_analytics/reporting/OmbrixTracker.h"
#include "cloud/CloudFlag.h"
#include "core/AppPorts.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/GameEnviroment.h"
#include "core/player/LocalUser.h"
#include "engine/platform/Host.h"
#include "engine/platform/Time.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace ads_analytics {

using namespace core;
using namespace engine;
using core::Installation;

namespace {

constexpr std::string_view Tag = "Firebase";
constexpr std::string_view PumpTag = "FireBaseDimension";
constexpr float FirstEventDelay = 5;
constexpr float SecondsBetweenEvents = 0.2f;
constexpr double SessionMinutes = 30;
// The service's limit, which the parameters added on sending count towards.
constexpr size_t MaxParameters = 10;

// Of what the event happened in, only the stage reaches the service.
struct FirebaseEventItem {
    // The player's stage when the event happened.
    int stage = 0;
    std::string eventName;
    EventParameters parameters;
};

struct State {
    // Starts as unavailable, so Update sends nothing until OnDependenciesChecked has stored the
    // good status.
    DependencyStatus state = DependencyStatus::UnavailableOther;
    std::deque<FirebaseEventItem> m_logEvents;
    std::string firebaseToken;
    // Counts the calls of LogOnceStepEvent in this run, repeated names included.
    int m_progressStep = 0;
    std::vector<std::string> m_onceEvents;
    bool m_syncRemoteConfig = false;
    bool m_initMessaging = false;
    // Zero until the first event is logged or Update first passes its availability check. It can
    // lie in the future, which holds the queue back.
    float m_lastSumbitTime = 0;
};

State& Get() {
    return Singletons::Get<State>();
}

// These name their level themselves.
bool IsLevelEvent(std::string_view name) {
    return name == FireBaseDimension::Level_Start || name == FireBaseDimension::Level_End ||
           name == FireBaseDimension::Level_Up;
}

// Adds the parameters that LogEvent has already counted: one for a level event, two for any other.
// A standard exception is logged here, so one failing event doesn't stop the frame or the events
// behind it.
void Send(FirebaseEventItem item) {
    try {
        item.parameters.emplace_back("LT", Installation::Instance().LT());
        if (!IsLevelEvent(item.eventName))
            item.parameters.emplace_back("Lv", item.stage);
        GameDebug::Log(PumpTag, item.eventName);
        AppAnalyticsSdk::Get().LogEvent(item.eventName, item.parameters);
    } catch (const std::exception& error) {
        Debug::Log(error.what());
    }
}

void SendNext() {
    std::deque<FirebaseEventItem>& queue = Get().m_logEvents;
    if (queue.empty())
        return;
    // The event leaves the queue before it is sent, so one that fails is not tried again.
    FirebaseEventItem item = std::move(queue.front());
    queue.pop_front();
    Send(std::move(item));
}

void RefetchRemoteConfig() {
    try {
        RemoteConfigSdk::Get().Fetch(TimeSpan(), [] {
            // Fetched values take effect only on activation, so that waits for the fetch to
            // finish.
            RemoteConfigSdk::Get().Activate(
                [](bool changed) { GameDebug::Log(PumpTag, "RemoteConfig:" + ToText(changed)); });
        });
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("FirebaseRemoteConfig Error:{}", error.what());
    }
}

void StartMessaging() {
    const auto onToken = [](const std::string& token) {
        Get().firebaseToken = token;
        Debug::Log("token received");
    };
    try {
        AppAnalyticsSdk::Get().StartMessaging(
            onToken, [](const std::string& message) { Debug::Log("message received: " + message); });
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("FirebaseMessaging Error:{}", error.what());
    }
}

void SetUserProperties(AppAnalyticsSdk& service) {
    const Installation& application = Installation::Instance();
    service.SetUserProperty("Campaign", application.Campaign());
    service.SetUserProperty("MediaSource", application.MediaSource());
    service.SetUserProperty("ABUser", ToText(application.ABTest()));
    service.SetUserProperty("PlayDays", OmbrixTracker::GetPlayDays());
    service.SetUserProperty("Install", application.IsVersionNewUser() ? "New" : "Upgrade");
    service.SetUserProperty("UserScore", ToText(DB::GetInt(core::keys::HighValueUserScore)));
    // The stored value is handed over once and then deleted. The same key serves as the property's
    // name.
    if (DB::HasKey(keys::LevelHotFix)) {
        service.SetUserProperty(keys::LevelHotFix, DB::GetString(keys::LevelHotFix));
        DB::DeleteKey(keys::LevelHotFix);
    }
}

void StartCollecting(AppAnalyticsSdk& service, const std::string& userId) {
    service.EnableCrashCollection();
    service.SetCrashUserId(userId);
    GameDebug::Log(Tag, "CrashlyticsEnable" + ToText(service.IsCrashCollectionEnabled()));
    service.EnableCollection();
    service.SetUserId(userId);
    service.SetSessionTimeout(TimeSpan::FromMinutes(SessionMinutes));
}

// On failure it returns before touching the status, so events keep waiting in the queue and
// onSuccess is not called. On success onSuccess is passed to the flag loading and not called here,
// because callers such as OmbrixTracker read the cloud flags in it.
void OnDependenciesChecked(DependencyStatus status, const Action& onSuccess) {
    GameDebug::Log(Tag, "init firebase:" + EnumName(status));
    if (status != DependencyStatus::Available) {
        Debug::LogError("Could not resolve all Firebase dependencies: " + EnumName(status));
        return;
    }
    // Properties and user id are set before the status is stored, so that the queued events, which
    // Update holds until then, go out with them in place.
    SetUserProperties(AppAnalyticsSdk::Get());
    StartCollecting(AppAnalyticsSdk::Get(), Host::DeviceId());
    FireBaseMono::Init();
    Get().state = status;
    cloud::CloudFlag::Instance().LoadServerFlag({}, onSuccess);
    GameDebug::Log(Tag, "init success");
}

} // namespace

void FireBaseDimension::Init(Action onSuccess) {
    AppAnalyticsSdk::Get().EnableDebugLog();
    GameDebug::Log(Tag, "Start Init");
    AppAnalyticsSdk::Get().CheckAndFixDependencies(
        [onSuccess = std::move(onSuccess)](DependencyStatus status) { OnDependenciesChecked(status, onSuccess); });
}

bool FireBaseDimension::IsAvailable() {
    return Get().state == DependencyStatus::Available;
}

void FireBaseDimension::Update() {
    if (!IsAvailable())
        return;
    State& state = Get();
    // The timer moves on even when the queue is empty. A time in the future makes the difference
    // negative: with an event first logged at 12 s it holds 17, and sending starts just after 17.2
    // s.
    if (Time::Now() - state.m_lastSumbitTime > SecondsBetweenEvents) {
        SendNext();
        state.m_lastSumbitTime = Time::Now();
    }
    // The service has neither fetching nor messaging there.
    if (GameEnviroment::Instance().IsEditorMode && Host::Device().platform == "Windows")
        return;
    // The exchange returns the old flag and sets it in one step, so each of these two starts runs
    // once, in the first frame that gets this far.
    if (!std::exchange(state.m_syncRemoteConfig, true))
        RefetchRemoteConfig();
    if (!std::exchange(state.m_initMessaging, true))
        StartMessaging();
}

void FireBaseDimension::LogEvent(std::string_view name, EventParameters parameters) {
    std::string eventName = Replace(name, ":", "_");
    // Must match what Send adds. With the limit of 10, a level event may bring 9 parameters of its
    // own and any other event 8.
    const size_t addedOnSending = IsLevelEvent(eventName) ? 1 : 2;
    if (parameters.size() + addedOnSending > MaxParameters) {
        Debug::LogError("firebase too many parameters!");
        return;
    }
    State& state = Get();
    // Gives the first event a delay of five seconds. If Update has already set the timer, no delay
    // is added.
    if (state.m_lastSumbitTime == 0)
        state.m_lastSumbitTime = Time::Now() + FirstEventDelay;
    // The stage is taken now, because the player may have moved on by the time the event is sent.
    state.m_logEvents.push_back({.stage = LocalUser::Current().CurStage,
                                 .eventName = std::move(eventName),
                                 .parameters = std::move(parameters)});
}

void FireBaseDimension::LogOnceStepEvent(const std::string& name) {
    std::vector<std::string>& sent = Get().m_onceEvents;
    // The names reported in earlier runs are read from DB on first use. While the list is empty,
    // each call reads it again.
    if (sent.empty())
        sent = DB::GetStringArray(keys::FirebaseOnceEvent);
    // Counted before the check for repeats, so the step is the call's place in this run. If A was
    // reported in an earlier run and this run calls A, then B, B is sent with step 2.
    const int step = ++Get().m_progressStep;
    if (std::ranges::find(sent, name) != sent.end())
        return;
    sent.push_back(name);
    DB::SetStringArray(keys::FirebaseOnceEvent, sent);

    const std::string stepName = Replace(name, ":", "_");
    const int launches = Installation::Instance().OpenAppCount();
    LogEvent("OnceStep", {{"OpenApp", launches}, {"Step", step}, {"StepName", stepName}});
    GameDebug::Log(Tag, fmt::format("OnceEvent:OpenApp{}:Step:{}:Name:{}", launches, step, stepName));
}

EventParameters FireBaseDimension::PurchaseParameters(double value, std::string_view coupon) {
    return {{"currency", "USD"}, {"value", value}, {"coupon", coupon}};
}

// Sends the same amount under two names, so it appears both as a purchase and as a mark of the
// player's value.
void FireBaseDimension::LogHighValue(double value, std::string_view coupon) {
    LogEvent("purchase", PurchaseParameters(value, coupon));
    LogEvent("HighValueUser", PurchaseParameters(value, coupon));
}

} // namespace ads_analytics
