#pragma once

namespace account {
enum class SocialLoginState : int;
}

namespace ads_analytics {

// What the reports and offers need to know of the other features. Events are raised from the first moment of a run,
// so each answer also holds before the manager behind it exists. The answers come from features above this one, so the
// application's wiring defines them.
class PlayFacts {
public:
    struct ItemUse {
        int held = 0;
        int used = 0;
        // How often moves were added, for coins and for a video.
        int stepsBought = 0;
        int stepsWatched = 0;
    };

    static bool IsConsencutivePassStage();
    static bool IsOrderChallengeStage();
    // The stage's number, moved up by 30000 or 40000 in a challenge.
    static int AnalyticsStageNum();
    // Not above zero unless the level is in the A/B test.
    static int AnalyticsStageNum_ABTest();
    static ItemUse ItemsOfLevel();

    static int MissionUniqueId(int chapter, int id);

    static bool IsLoginingToSDK(account::SocialLoginState state);
    static bool IsLoginingToKii(account::SocialLoginState state);
    // Logging in or logged in.
    static bool IsCloudLoginAlive();
};

} // namespace ads_analytics
