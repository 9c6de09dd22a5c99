/*
 * Initialises the social network's events unless that is already done, and activates the app both
 * on completion and on each later resume. A resume before completion is skipped, because the
 * completion callback does the activation itself.
 */
#include "ads_analytics/sdk/FacebookMono.h"

#include "ads_analytics/sinks/MilestoneSinks.h"
#include "core/base/Debug.h"

namespace ads_analytics {

using core::Debug;

void FacebookMono::Init() {
    if (SocialEventsSdk::Get().IsInitialized())
        return;
    Debug::Log("Facebook init start");
    SocialEventsSdk::Get().Init([] {
        SocialEventsSdk::Get().ActivateApp();
        Debug::Log("Facebook init complete");
        Analytics::InitComplete<AnalyticsFacebook>();
    });
}

void FacebookMono::OnApplicationPause(bool paused) {
    if (paused || !SocialEventsSdk::Get().IsInitialized())
        return;
    Debug::Log("Facebook ActivateApp");
    SocialEventsSdk::Get().ActivateApp();
}

} // namespace ads_analytics
