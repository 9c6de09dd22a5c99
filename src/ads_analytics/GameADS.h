#pragma once

#include "ads_analytics/ADSType.h"
#include "engine/util/Event.h"

namespace ads_analytics {

// How windows and offers reach advertising. It drives the mediation back end, and adds the waiting overlay, the
// attribution count and the debug mode. Without a back end every query answers false and nothing is shown.
class GameADS {
public:
    static void Init();

    static bool HasADS();
    // In debug mode the placements skip their own gates. It lasts across launches.
    static bool IsOpenDebug();
    static void SetOpenDebug(bool open);
    // The player has no interstitials; rewarded videos are not affected.
    static bool IsRemoveAD();

    // Asking starts a load when nothing is loaded.
    static bool CanShowPlayVideoButton();
    static bool CanPlayVideo();
    // Neither callback runs when no video is loaded or the player closes it early. A second request replaces the
    // callbacks of the first.
    static void ShowVideo(engine::Action rewardCallback, engine::Action rewardCallbackError);
    // After this a late result calls nobody.
    static void ClearVideoCB();

    static bool CanPlayInsert();
    // The callback runs when the interstitial is closed.
    static void ShowInterstitialAd(engine::Action rewardCallback);

    // No offer wall is linked in.
    static bool CanShowWall() { return false; }
    static void ShowWall() {}

    static void DrawDebugLabel();
};

} // namespace ads_analytics
