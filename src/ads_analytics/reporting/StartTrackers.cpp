/*
 * Starts three services one after the other: the Adjust tracker, the social network's app events
 * and the install attribution. The last runs with debugging off and hands its conversion data to
 * OmbrixTracker::LoadInstallData in a later call on the main thread.
 */
#include "ads_analytics/reporting/StartTrackers.h"

#include "ads_analytics/reporting/AdjustTracker.h"
#include "ads_analytics/reporting/OmbrixTracker.h"
#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "ads_analytics/sdk/FacebookMono.h"
#include "core/config/GameEnviroment.h"

namespace ads_analytics {

void StartTrackers() {
    AdjustTracker::InitAdjust();
    FacebookMono::Instance()->Init();
    const core::GameEnviroment& environment = core::GameEnviroment::Instance();
    InstallAttributionSdk::Get().Start(environment.AppsFlyerKey, environment.AppsFlyerId, false,
                                       &OmbrixTracker::LoadInstallData);
}

} // namespace ads_analytics
