#pragma once

#include "ads_analytics/sdk/AnalyticsSdks.h"

#include <deque>
#include <mutex>

// The outside services that the game reports to, played locally. Each writes what it is given to AnalyticsRecord and
// answers as the real service would, on a later frame. Keys and secrets are taken but never written down.
namespace services {

class LocalAttributionSdk : public ads_analytics::AttributionSdk {
public:
    void Start(engine::NodeHandle host, const Config& config) override;
    void TrackEvent(const std::string& token) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
};

// The conversion data is the setting "InstallConversionData".
class LocalInstallAttributionSdk : public ads_analytics::InstallAttributionSdk {
public:
    void Start(const std::string& developerKey, const std::string& appId, bool debug, ConversionHandler) override;
    void SendEvent(std::string_view name, const ads_analytics::EventParameters& parameters) override;
};

class LocalSocialEventsSdk : public ads_analytics::SocialEventsSdk {
public:
    bool IsInitialized() override { return m_initialized; }
    void Init(engine::Action onDone) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const ads_analytics::EventParameters& parameters) override;

private:
    bool m_initialized = false;
    bool m_initializing = false;
};

// Nothing crashes into a report here; the trail is kept for whoever asks for it.
class LocalCrashReportSdk : public ads_analytics::CrashReportSdk {
public:
    static constexpr size_t TrailLength = 100;

    void Configure(const Config& config) override;
    void Start(const std::string& appId) override;
    void EnableExceptionHandler() override;
    void AddToTrail(engine::LogLevel level, const std::string& line) override;

    // The newest lines, oldest first.
    std::vector<std::string> Trail();

private:
    std::mutex m_mutex;
    std::deque<std::string> m_trail;
};

// Its dependencies are always there; tokens are made up for this installation.
class LocalAppAnalyticsSdk : public ads_analytics::AppAnalyticsSdk {
public:
    void EnableDebugLog() override;
    void CheckAndFixDependencies(std::function<void(ads_analytics::DependencyStatus)> onDone) override;

    void EnableCollection() override;
    void SetUserId(const std::string& id) override;
    void SetSessionTimeout(engine::TimeSpan timeout) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, const ads_analytics::EventParameters& parameters) override;

    void EnableCrashCollection() override;
    bool IsCrashCollectionEnabled() override { return m_crashCollection; }
    void SetCrashUserId(const std::string& id) override;

    void StartMessaging(TextHandler onToken, TextHandler onMessage) override;
    void GetInstallationToken(bool forceRefresh, TextHandler onToken) override;

private:
    bool m_crashCollection = false;
    int m_installationTokens = 0;
};

class LocalGameAnalyticsSdk : public ads_analytics::GameAnalyticsSdk {
public:
    void Start(const std::string& gameKey, const std::string& secretKey, const std::string& build) override;
    void SetCustomDimension(int dimension, std::string_view text) override;
    void AddDesignEvent(std::string_view id, std::optional<float> value) override;
    void AddResourceEvent(ads_analytics::GAResourceFlow flow, std::string_view currency, float amount,
                          std::string_view itemType, std::string_view itemId) override;
    void AddProgressionEvent(ads_analytics::GAProgressionStatus status, std::string_view progression01,
                             std::string_view progression02, std::string_view progression03) override;
};

// Its device id is the game's own.
class LocalAccountAnalyticsSdk : public ads_analytics::AccountAnalyticsSdk {
public:
    void Start(const std::string& appId, std::string_view channel) override;
    std::string DeviceId() override;
    void SetAccount(const std::string& id) override;
    void SetAccountProperty(const ads_analytics::EventParameter& property) override;
};

class LocalEngineAnalyticsSdk : public ads_analytics::EngineAnalyticsSdk {
public:
    void CustomEvent(std::string_view name, const ads_analytics::EventParameters& parameters) override;
};

// The id is the setting "AdvertisingId"; tracking is allowed.
class LocalAdvertisingIdSource : public ads_analytics::AdvertisingIdSource {
public:
    void Request(Handler handler) override;
};

} // namespace services
