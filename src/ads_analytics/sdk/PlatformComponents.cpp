/*
 * Registers the components declared for the services of other stores. The one with behaviour of
 * its own draws a debug line at each update while its openDebug field is set.
 */
#include "ads_analytics/sdk/PlatformComponents.h"

#include "ads_analytics/ads/DebugLabel.h"

namespace ads_analytics {

REGISTER_COMPONENT(MAX_IOS);
REGISTER_COMPONENT(Pangolin);
REGISTER_COMPONENT(Sigmob);
REGISTER_COMPONENT(LightGame);
REGISTER_COMPONENT(ATTMono);
REGISTER_COMPONENT(AppsFlyerMono);
REGISTER_COMPONENT(UplTVIOS);
REGISTER_COMPONENT(SignInWithAppleDebug);
REGISTER_COMPONENT(BDAutoTrack);

void BDAutoTrack::Update() {
    if (openDebug)
        DrawDebugLine(0, "<color=red>BDAutoTrack Debug</color>");
}

} // namespace ads_analytics
