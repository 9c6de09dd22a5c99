/*
 * Forwards ad requests to the MAX_Android component and wraps them with analytics, the waiting
 * overlay and the stored debug switch. Init runs first, as it restores the debug switch and starts
 * the back end; after that a caller asks whether an ad can play and then shows it. Results come
 * back through the callbacks handed to the back end. The remove-ads answer comes from elsewhere,
 * the adapter in GlobalVars, and the show calls here do not consult it.
 */
#include "ads_analytics/GameADS.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/ads/DebugLabel.h"
#include "ads_analytics/ads/IAdsAdapter.h"
#include "ads_analytics/ads/MAX_Android.h"
#include "ads_analytics/reporting/AdjustTracker.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/device/DeviceInfo.h"
#include "engine/util/Numbers.h"
#include "ui/windows/UIManager.h"

namespace ads_analytics {

using namespace core;
using namespace engine;

namespace {

// Below this Android API level Init leaves the back end unstarted and the debug switch unrestored.
constexpr int LowestApiLevel = 23;

// The requests of this run.
struct Counts {
    int videoAnalyse = 0;
    int interstitialAdAnalyse = 0;
};

// Fetched anew for each use instead of being kept, so callers test HasADS() before they follow the
// handle.
Handle<MAX_Android> BackEnd() {
    return MAX_Android::Instance();
}

void HideWaiting() {
    if (ui::UIManager* windows = ui::UIManager::Find())
        windows->HideWaiting();
}

} // namespace

void GameADS::Init() {
    if (DeviceInfo::GetAndroidAPILevel() < LowestApiLevel)
        return;
    // The key's presence is the switch, whatever its value. It is applied before the back end
    // starts, so openDebug is already set during start-up.
    if (DB::HasKey(keys::ADS_ShowDebug))
        SetOpenDebug(true);
    if (HasADS())
        BackEnd()->Init();
}

bool GameADS::HasADS() {
    return static_cast<bool>(BackEnd());
}

bool GameADS::IsOpenDebug() {
    return HasADS() && BackEnd()->openDebug;
}

// Switching off deletes the key, because Init tests only whether it exists. The choice is stored
// even when there is no back end to receive it, and then takes effect at a later Init.
void GameADS::SetOpenDebug(bool open) {
    if (open)
        DB::SetInt(keys::ADS_ShowDebug, 1);
    else
        DB::DeleteKey(keys::ADS_ShowDebug);
    if (HasADS())
        BackEnd()->openDebug = open;
}

bool GameADS::IsRemoveAD() {
    const std::shared_ptr<IAdsAdapter>& adapter = GlobalVars::Instance().Ads;
    return adapter && adapter->HasBuyRemoveAds();
}

bool GameADS::CanShowPlayVideoButton() {
    return CanPlayVideo();
}

bool GameADS::CanPlayVideo() {
    return HasADS() && BackEnd()->DoCanPlayVideo();
}

void GameADS::ShowVideo(Action rewardCallback, Action rewardCallbackError) {
    if (!HasADS())
        return;
    // The count goes up before it is traced, so the first request of a run reports 1. Both
    // analytics calls precede the back end's readiness check, so they count requests, not videos
    // shown.
    Analytics::DebugTrace("ShowVideo", ToText(++Singletons::Get<Counts>().videoAnalyse));
    Analytics::af_ad_view();
    if (ui::UIManager* windows = ui::UIManager::Find())
        windows->ShowWaiting();
    BackEnd()->DoShowVideo(
        [onReward = std::move(rewardCallback)] {
            // Attribution counts a video only once its reward arrives, not when it is requested or
            // fails to display.
            AdjustTracker::TrackADS();
            HideWaiting();
            Invoke(onReward);
        },
        [onError = std::move(rewardCallbackError)] {
            HideWaiting();
            Invoke(onError);
        });
}

// The wrappers made in ShowVideo go together with the caller's callbacks, so after this a late
// reward is not counted by AdjustTracker either.
void GameADS::ClearVideoCB() {
    if (HasADS())
        BackEnd()->ClearVedioAdCB();
}

bool GameADS::CanPlayInsert() {
    return HasADS() && BackEnd()->DoCanPlayFullScreen();
}

void GameADS::ShowInterstitialAd(Action rewardCallback) {
    if (!HasADS())
        return;
    Analytics::DebugTrace("ShowInterstitialAd", ToText(++Singletons::Get<Counts>().interstitialAdAnalyse));
    BackEnd()->DoShowFullScreen(std::move(rewardCallback));
}

// Takes row 0; MAX_Android::Update calls this and then fills rows 1 to 4 beneath it.
void GameADS::DrawDebugLabel() {
    if (IsOpenDebug())
        DrawDebugLine(0, "<color=red>ADS Debug</color>");
}

} // namespace ads_analytics
