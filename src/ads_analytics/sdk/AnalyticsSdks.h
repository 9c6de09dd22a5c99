#pragma once

#include "ads_analytics/reporting/GA.h"
#include "ads_analytics/sdk/EventParameter.h"
#include "core/Ports.h"
#include "engine/util/OrderedMap.h"

// The outside services that the game reports to. The application wires a stand-in to each; unwired, a service takes
// everything and never answers. Answers come on the main thread, and never inside the call that asked.
namespace ads_analytics {

// Counts milestones and ad revenue for whoever buys the game's advertising.
class AttributionSdk : public core::Port<AttributionSdk> {
public:
    struct Config {
        std::string appToken;
        // The test environment, with verbose logging; otherwise production, with logging suppressed.
        bool sandbox = false;
        bool startManually = false;
        bool eventBuffering = false;
        bool sendInBackground = false;
        bool launchDeferredDeeplink = false;
    };

    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string adUnit;
        std::string placement;
    };

    // `host` is the scene object that carries the service's own component.
    virtual void Start(engine::NodeHandle /*host*/, const Config&) {}
    virtual void TrackEvent(const std::string& /*token*/) {}
    virtual void TrackAdRevenue(const AdRevenue&) {}
};

// Tells where an installation came from.
class InstallAttributionSdk : public core::Port<InstallAttributionSdk> {
public:
    using ConversionHandler = std::function<void(const std::string& json)>;

    virtual void Start(const std::string& /*developerKey*/, const std::string& /*appId*/, bool /*debug*/,
                       ConversionHandler) {}
    virtual void SendEvent(std::string_view /*name*/, const EventParameters&) {}
};

// The social network's app events.
class SocialEventsSdk : public core::Port<SocialEventsSdk> {
public:
    virtual bool IsInitialized() { return false; }
    virtual void Init(engine::Action /*onDone*/) {}
    virtual void ActivateApp() {}
    virtual void LogAppEvent(std::string_view /*name*/, std::optional<float> /*valueToSum*/, const EventParameters&) {}
};

class CrashReportSdk : public core::Port<CrashReportSdk> {
public:
    struct Config {
        std::string channel;
        std::string version;
        bool debugMode = false;
        float delaySeconds = 0;
        engine::LogLevel autoReportFrom = engine::LogLevel::Error;
        bool quitAfterReport = false;
    };

    virtual void Configure(const Config&) {}
    virtual void Start(const std::string& /*appId*/) {}
    virtual void EnableExceptionHandler() {}
    // Adds to the trail that goes with the next report. Any thread may call it.
    virtual void AddToTrail(engine::LogLevel, const std::string& /*line*/) {}
};

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavilableMissing,
           UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther);

// The app-analytics suite: events and user properties, crash collection and messaging.
class AppAnalyticsSdk : public core::Port<AppAnalyticsSdk> {
public:
    using TextHandler = std::function<void(const std::string&)>;

    virtual void EnableDebugLog() {}
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> /*onDone*/) {}

    virtual void EnableCollection() {}
    virtual void SetUserId(const std::string& /*id*/) {}
    virtual void SetSessionTimeout(engine::TimeSpan) {}
    virtual void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) {}
    virtual void LogEvent(std::string_view /*name*/, const EventParameters&) {}

    virtual void EnableCrashCollection() {}
    virtual bool IsCrashCollectionEnabled() { return false; }
    virtual void SetCrashUserId(const std::string& /*id*/) {}

    // Registers for a messaging token, and subscribes to it and to the messages.
    virtual void StartMessaging(TextHandler /*onToken*/, TextHandler /*onMessage*/) {}
    // A request that fails or is cancelled calls nobody.
    virtual void GetInstallationToken(bool /*forceRefresh*/, TextHandler /*onToken*/) {}
};

// Values that can be changed without a new build. Fetched ones count from their activation on.
class RemoteConfigSdk : public core::Port<RemoteConfigSdk> {
public:
    virtual void SetDefaults(const engine::OrderedMap<std::string, std::string>&) {}
    // These call back whether they succeed or not.
    virtual void Fetch(engine::TimeSpan /*cacheExpiration*/, engine::Action /*onDone*/) {}
    virtual void Activate(std::function<void(bool changed)> /*onDone*/) {}
    virtual void FetchAndActivate(engine::Action /*onDone*/) {}

    virtual std::vector<std::string> Keys() { return {}; }
    virtual std::optional<std::string> Find(const std::string& /*name*/) { return std::nullopt; }
};

class GameAnalyticsSdk : public core::Port<GameAnalyticsSdk> {
public:
    virtual void Start(const std::string& /*gameKey*/, const std::string& /*secretKey*/, const std::string& /*build*/) {
    }
    // The dimensions count from 1.
    virtual void SetCustomDimension(int /*dimension*/, std::string_view /*text*/) {}
    virtual void AddDesignEvent(std::string_view /*id*/, std::optional<float> /*value*/) {}
    virtual void AddResourceEvent(GAResourceFlow, std::string_view /*currency*/, float /*amount*/,
                                  std::string_view /*itemType*/, std::string_view /*itemId*/) {}
    virtual void AddProgressionEvent(GAProgressionStatus, std::string_view /*progression01*/,
                                     std::string_view /*progression02*/, std::string_view /*progression03*/) {}
};

// The second game-analytics service, which keeps a profile for each account.
class AccountAnalyticsSdk : public core::Port<AccountAnalyticsSdk> {
public:
    virtual void Start(const std::string& /*appId*/, std::string_view /*channel*/) {}
    // Empty when the service has none.
    virtual std::string DeviceId() { return {}; }
    virtual void SetAccount(const std::string& /*id*/) {}
    virtual void SetAccountProperty(const EventParameter&) {}
};

// The custom events of the engine's own analytics.
class EngineAnalyticsSdk : public core::Port<EngineAnalyticsSdk> {
public:
    virtual void CustomEvent(std::string_view /*name*/, const EventParameters&) {}
};

// The device's advertising identifier.
class AdvertisingIdSource : public core::Port<AdvertisingIdSource> {
public:
    using Handler = std::function<void(const std::string& id, bool trackingAllowed, const std::string& error)>;

    virtual void Request(Handler) {}
};

} // namespace ads_analytics
