#pragma once

#include "ads_analytics/sdk/AdSdks.h"
#include "core/base/ComponentSingleton.h"

namespace ads_analytics {

// The ad back end: it keeps one rewarded video and one interstitial of the mediation service loaded, retries failed
// loads after ever longer waits, and silences the game while an ad shows. The service's becoming ready is also what
// starts the attribution and analytics services.
class MAX_Android : public core::MonoSingleton<MAX_Android> {
public:
    void Init();
    // Asks for the player's consent where the service says that it is needed.
    void CheckGDPR();

    // These two start a load when the answer is no.
    bool DoCanPlayVideo();
    bool DoCanPlayFullScreen();

    // The callbacks stay until the next request replaces them, even after they have run.
    void DoShowVideo(engine::Action rewardCallback, engine::Action rewardCallbackError);
    void DoShowFullScreen(engine::Action rewardCallback);
    void ClearVedioAdCB();

    // The delayed calls of a retry.
    void LoadRewardedAd();
    void LoadInterstitial();

    void Describe(engine::Fields& fields) override;

    // The account and its two units come from the settings.
    static const std::string& APP_KEY();
    static const std::string& REWARD_ANDROID();
    static const std::string& FULLSCREEN_ANDROID();

    bool openDebug = false;
    engine::Action rewardCallback;
    engine::Action rewardCallbackError;
    // Failed loads in a row.
    int retryAttempt_Reward = 0;
    engine::Action fullScreenCallback;
    int retryAttempt_Interstitial = 0;
    // Successful loads in this run.
    int Debug_RewardVideoID = 0;
    int Debug_FullScreenVideoID = 0;
    std::string Debug_VideoLoadState;
    std::string Debug_VideoPlayState;

private:
    struct Unit {
        AdFormat format;
        int MAX_Android::*retryAttempt;
        int MAX_Android::*loads;
    };

    void Update() override;

    void OnSdkInitialized();
    void SetUpRewarded();
    void SetUpInterstitial();
    // An event without a name is not logged.
    void On(const Unit& unit, AdEvent event, std::string_view name, engine::Action handler = nullptr);

    static bool IsReady(const Unit& unit);
    static void Load(const Unit& unit);
    static void Show(const Unit& unit);
    void OnLoaded(const Unit& unit);
    void OnLoadFailed(const Unit& unit);

    void PauseAudio();
    void ResumeAudio();

    static constexpr Unit Rewarded{AdFormat::Rewarded, &MAX_Android::retryAttempt_Reward,
                                   &MAX_Android::Debug_RewardVideoID};
    static constexpr Unit Interstitial{AdFormat::Interstitial, &MAX_Android::retryAttempt_Interstitial,
                                       &MAX_Android::Debug_FullScreenVideoID};

    bool m_pausedAudio = false;
};

} // namespace ads_analytics
