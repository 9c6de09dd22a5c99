/*
 * Plugs the locally played services into the ports for ads, attribution, analytics, crash reports
 * and remote configuration. Each port gets one shared object, and the ad mediation also gets a
 * function by which it can ask whether loading is over.
 */
#include "app/QuesselApplication.h"
#include "app/wiring/Wiring.h"
#include "services/ads/LocalAdMediation.h"
#include "services/ads/LocalAdPlugin.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/remote_config/LocalRemoteConfig.h"

namespace app {

using namespace ads_analytics;

namespace {

// The remote values that the ad service's start sets going need the configuration that loading builds.
bool LoadingFinished() {
    // Find allows the question before the application exists; the answer is then false, the same
    // as while loading still runs.
    const QuesselApplication* application = QuesselApplication::Find();
    return application && application->LoadingFinished;
}

} // namespace

void WireServices() {
    // The function's address is passed, not its result: a value taken during wiring would stay
    // fixed, while LoadingFinished changes later.
    AdMediationSdk::Wire(std::make_shared<services::LocalAdMediation>(&LoadingFinished));
    NativeClasses::Wire(std::make_shared<services::LocalAdPlugin>());
    AttributionSdk::Wire(std::make_shared<services::LocalAttributionSdk>());
    InstallAttributionSdk::Wire(std::make_shared<services::LocalInstallAttributionSdk>());
    SocialEventsSdk::Wire(std::make_shared<services::LocalSocialEventsSdk>());
    CrashReportSdk::Wire(std::make_shared<services::LocalCrashReportSdk>());
    AppAnalyticsSdk::Wire(std::make_shared<services::LocalAppAnalyticsSdk>());
    RemoteConfigSdk::Wire(std::make_shared<services::LocalRemoteConfig>());
    GameAnalyticsSdk::Wire(std::make_shared<services::LocalGameAnalyticsSdk>());
    AccountAnalyticsSdk::Wire(std::make_shared<services::LocalAccountAnalyticsSdk>());
    EngineAnalyticsSdk::Wire(std::make_shared<services::LocalEngineAnalyticsSdk>());
    AdvertisingIdSource::Wire(std::make_shared<services::LocalAdvertisingIdSource>());
}

} // namespace app
