/*
 * Turns calls to the analytics interfaces into AnalyticsRecord lines and makes up the answers that
 * some of them owe. A method that takes a handler records the call first and then passes the
 * handler to Later, so the call's line stands in the record before the answer runs. The classes
 * share nothing but that record and the main thread's queue. None of them checks that Start or
 * Init came first: an event is recorded whatever was called before it.
 */
#include "services/analytics/LocalAnalytics.h"

#include "core/base/ThreadManager.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/util/Numbers.h"
#include "services/analytics/AnalyticsRecord.h"

namespace services {

using namespace ads_analytics;
using namespace engine;

namespace {

// Answers come on a later frame, as from a real service.
void Later(Action action) {
    core::ThreadManager::RunInMainThread(std::move(action));
}

// Covers the calls without a separate value; those that carry one go to AnalyticsRecord::Write
// directly.
void Record(std::string_view service, std::string_view call, std::string_view name = {},
            const EventParameters& parameters = {}) {
    AnalyticsRecord::Write(service, call, name, parameters);
}

// Any level other than Info and Warning is written as "Error".
std::string_view LevelName(LogLevel level) {
    return level == LogLevel::Info ? "Info" : level == LogLevel::Warning ? "Warning" : "Error";
}

// These become the "service" field of each line, so whoever filters the record by service depends
// on their spelling.
constexpr std::string_view Attribution = "attribution";
constexpr std::string_view InstallAttribution = "install_attribution";
constexpr std::string_view SocialEvents = "social_events";
constexpr std::string_view CrashReport = "crash_report";
constexpr std::string_view AppAnalytics = "app_analytics";
constexpr std::string_view GameAnalytics = "game_analytics";
constexpr std::string_view AccountAnalytics = "account_analytics";
constexpr std::string_view EngineAnalytics = "engine_analytics";

} // namespace

void LocalAttributionSdk::Start(NodeHandle /*host*/, const Config& config) {
    // The switches go through ToText, so the record holds them as strings, not as JSON booleans.
    Record(Attribution, "Start", {},
           {{"sandbox", ToText(config.sandbox)},
            {"startManually", ToText(config.startManually)},
            {"eventBuffering", ToText(config.eventBuffering)},
            {"sendInBackground", ToText(config.sendInBackground)},
            {"launchDeferredDeeplink", ToText(config.launchDeferredDeeplink)}});
}

void LocalAttributionSdk::TrackEvent(const std::string& token) {
    Record(Attribution, "TrackEvent", token);
}

// The revenue's source takes the place of the event name; the rest become parameters.
void LocalAttributionSdk::TrackAdRevenue(const AdRevenue& revenue) {
    Record(Attribution, "TrackAdRevenue", revenue.source,
           {{"revenue", revenue.revenue},
            {"currency", revenue.currency},
            {"network", revenue.network},
            {"adUnit", revenue.adUnit},
            {"placement", revenue.placement}});
}

void LocalInstallAttributionSdk::Start(const std::string& /*developerKey*/, const std::string& appId, bool debug,
                                       ConversionHandler onConversion) {
    Record(InstallAttribution, "Start", {}, {{"appId", appId}, {"debug", ToText(debug)}});
    // Every Start posts its own answer. The task captures only the handler, so it does not need
    // this object to be alive still.
    Later([onConversion = std::move(onConversion)] {
        // The setting is read when the task runs, not when Start is called. The data is recorded
        // before the handler runs, so its line comes ahead of any that the handler writes.
        const std::string& data = Settings::Text("InstallConversionData");
        Record(InstallAttribution, "ConversionData", {}, {{"data", data}});
        Invoke(onConversion, data);
    });
}

void LocalInstallAttributionSdk::SendEvent(std::string_view name, const EventParameters& parameters) {
    Record(InstallAttribution, "SendEvent", name, parameters);
}

void LocalSocialEventsSdk::Init(Action onDone) {
    Record(SocialEvents, "Init");
    // Every Init is recorded, but only the first posts an answer; m_initializing is never reset.
    if (std::exchange(m_initializing, true))
        return;
    Later([this, onDone = std::move(onDone)] {
        // Set before the handler runs, so that a handler asking IsInitialized gets true. Until
        // this task has run, the answer is false.
        m_initialized = true;
        Invoke(onDone);
    });
}

void LocalSocialEventsSdk::ActivateApp() {
    Record(SocialEvents, "ActivateApp");
}

void LocalSocialEventsSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                       const EventParameters& parameters) {
    AnalyticsRecord::Write(SocialEvents, "LogAppEvent", name, parameters,
                           valueToSum ? std::optional<double>(*valueToSum) : std::nullopt);
}

void LocalCrashReportSdk::Configure(const Config& config) {
    Record(CrashReport, "Configure", {},
           {{"channel", config.channel},
            {"version", config.version},
            {"debugMode", ToText(config.debugMode)},
            {"autoReportFrom", LevelName(config.autoReportFrom)},
            {"quitAfterReport", ToText(config.quitAfterReport)}});
}

void LocalCrashReportSdk::Start(const std::string& /*appId*/) {
    Record(CrashReport, "Start");
}

void LocalCrashReportSdk::EnableExceptionHandler() {
    Record(CrashReport, "EnableExceptionHandler");
}

// Trail lines stay in memory and do not reach AnalyticsRecord; the level is dropped. The lock
// covers both the append and the trim, so Trail never sees more than TrailLength lines: the 101st
// line pushes out the first.
void LocalCrashReportSdk::AddToTrail(LogLevel /*level*/, const std::string& line) {
    const std::lock_guard lock(m_mutex);
    m_trail.push_back(line);
    if (m_trail.size() > TrailLength)
        m_trail.pop_front();
}

// Returns a copy made under the lock, so the caller can read it while new lines are still being
// added.
std::vector<std::string> LocalCrashReportSdk::Trail() {
    const std::lock_guard lock(m_mutex);
    return {m_trail.begin(), m_trail.end()};
}

void LocalAppAnalyticsSdk::EnableDebugLog() {
    Record(AppAnalytics, "EnableDebugLog");
}

void LocalAppAnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    Record(AppAnalytics, "CheckAndFixDependencies");
    // The status is fixed, so the path for missing dependencies is not reached through this class.
    Later([onDone = std::move(onDone)] { Invoke(onDone, DependencyStatus::Available); });
}

void LocalAppAnalyticsSdk::EnableCollection() {
    Record(AppAnalytics, "EnableCollection");
}

void LocalAppAnalyticsSdk::SetUserId(const std::string& id) {
    Record(AppAnalytics, "SetUserId", id);
}

void LocalAppAnalyticsSdk::SetSessionTimeout(TimeSpan timeout) {
    // Written as a number of seconds, whatever unit the caller built the time span from.
    Record(AppAnalytics, "SetSessionTimeout", {}, {{"seconds", timeout.TotalSeconds()}});
}

void LocalAppAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    Record(AppAnalytics, "SetUserProperty", name, {{"value", value}});
}

void LocalAppAnalyticsSdk::LogEvent(std::string_view name, const EventParameters& parameters) {
    Record(AppAnalytics, "LogEvent", name, parameters);
}

void LocalAppAnalyticsSdk::EnableCrashCollection() {
    // This flag is what IsCrashCollectionEnabled returns; nothing here clears it again.
    m_crashCollection = true;
    Record(AppAnalytics, "EnableCrashCollection");
}

void LocalAppAnalyticsSdk::SetCrashUserId(const std::string& id) {
    Record(AppAnalytics, "SetCrashUserId", id);
}

void LocalAppAnalyticsSdk::StartMessaging(TextHandler onToken, TextHandler /*onMessage*/) {
    // The message handler is dropped at once, while the token handler is kept until its task has
    // run.
    Record(AppAnalytics, "StartMessaging");
    // No message is ever pushed to a desktop; the token comes once.
    Later([onToken = std::move(onToken)] { Invoke(onToken, "local-messaging-" + Host::DeviceId()); });
}

void LocalAppAnalyticsSdk::GetInstallationToken(bool forceRefresh, TextHandler onToken) {
    Record(AppAnalytics, "GetInstallationToken", {}, {{"forceRefresh", ToText(forceRefresh)}});
    // A new number is issued when forced or when none was issued yet. Calls with false, false,
    // true, false therefore give 1, 1, 2, 2.
    const int issued = forceRefresh || m_installationTokens == 0 ? ++m_installationTokens : m_installationTokens;
    // The number is captured by value, so a forced request made before this answer runs does not
    // change the token that this caller gets.
    Later([onToken = std::move(onToken), issued] {
        Invoke(onToken, "local-installation-" + Host::DeviceId() + "-" + ToText(issued));
    });
}

// Only the build is recorded; both keys are left unnamed so that they cannot be used by mistake.
void LocalGameAnalyticsSdk::Start(const std::string& /*gameKey*/, const std::string& /*secretKey*/,
                                  const std::string& build) {
    Record(GameAnalytics, "Start", {}, {{"build", build}});
}

void LocalGameAnalyticsSdk::SetCustomDimension(int dimension, std::string_view text) {
    // The dimension's text stands in the name field and its number among the parameters.
    Record(GameAnalytics, "SetCustomDimension", text, {{"dimension", dimension}});
}

void LocalGameAnalyticsSdk::AddDesignEvent(std::string_view id, std::optional<float> value) {
    // The float is widened to double, so 0.1 appears in the record as 0.10000000149011612. Without
    // a value the field is left out.
    AnalyticsRecord::Write(GameAnalytics, "AddDesignEvent", id, {},
                           value ? std::optional<double>(*value) : std::nullopt);
}

void LocalGameAnalyticsSdk::AddResourceEvent(GAResourceFlow flow, std::string_view currency, float amount,
                                             std::string_view itemType, std::string_view itemId) {
    // The currency serves as the event name; the flow is written by its enum name, not its number.
    Record(GameAnalytics, "AddResourceEvent", currency,
           {{"flow", EnumName(flow)},
            {"amount", static_cast<double>(amount)},
            {"itemType", itemType},
            {"itemId", itemId}});
}

void LocalGameAnalyticsSdk::AddProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                                std::string_view progression02, std::string_view progression03) {
    // The status is the event name, and all three levels are written even when a caller leaves
    // some empty.
    Record(GameAnalytics, "AddProgressionEvent", EnumName(status),
           {{"progression01", progression01}, {"progression02", progression02}, {"progression03", progression03}});
}

void LocalAccountAnalyticsSdk::Start(const std::string& appId, std::string_view channel) {
    Record(AccountAnalytics, "Start", {}, {{"appId", appId}, {"channel", channel}});
}

// The one call of this class that leaves no line in the record. It returns the same id that the
// made-up tokens above are built from.
std::string LocalAccountAnalyticsSdk::DeviceId() {
    return Host::DeviceId();
}

void LocalAccountAnalyticsSdk::SetAccount(const std::string& id) {
    Record(AccountAnalytics, "SetAccount", id);
}

void LocalAccountAnalyticsSdk::SetAccountProperty(const EventParameter& property) {
    // The key appears twice, as the event name and as the key of the single parameter, so lines
    // can be found by name alone.
    Record(AccountAnalytics, "SetAccountProperty", property.key, {property});
}

void LocalEngineAnalyticsSdk::CustomEvent(std::string_view name, const EventParameters& parameters) {
    Record(EngineAnalytics, "CustomEvent", name, parameters);
}

void LocalAdvertisingIdSource::Request(Handler handler) {
    Record("advertising_id", "Request");
    // The setting is read when the task runs, so a change made between the request and its answer
    // still counts.
    Later([handler = std::move(handler)] { Invoke(handler, Settings::Text("AdvertisingId"), true, std::string()); });
}

} // namespace services
