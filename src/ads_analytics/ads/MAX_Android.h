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

    void Describe(engine::Fields& fields) override;

    bool openDebug = false;

private:
    struct Unit {
        AdFormat format;
        // Failed loads in a row.
        int retryAttempt = 0;
        // Successful loads in this run.
        int loads = 0;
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
    static void OnLoaded(Unit& unit);
    void OnLoadFailed(Unit& unit);

    void PauseAudio();
    void ResumeAudio();

    Unit m_rewarded{AdFormat::Rewarded};
    Unit m_interstitial{AdFormat::Interstitial};
    engine::Action m_rewardCallback;
    engine::Action m_rewardCallbackError;
    engine::Action m_fullScreenCallback;
    bool m_pausedAudio = false;
    std::string m_videoLoadState;
    std::string m_videoPlayState;
};

} // namespace ads_analytics
