/*
 * Runs rewarded videos and interstitials through the mediation SDK. Init registers for the SDK's
 * start-up; when that reports back, the events of both formats are subscribed and the first ads
 * are loaded. From then on the events drive a cycle: a hidden or undisplayable ad leads to the
 * next load, and a failed load to a retry after a growing wait. Show requests store their
 * callbacks first, and the events run them later. The formats share their load, retry and show
 * code through Unit, which names the format and points to its counters.
 */
#include "ads_analytics/ads/MAX_Android.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/ads/DebugLabel.h"
#include "ads_analytics/offers/PrivacyPolicyManager.h"
#include "ads_analytics/reporting/StartTrackers.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/config/GameEnviroment.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/scene/FieldCodec.h"
#include "engine/util/Numbers.h"

namespace ads_analytics {

using namespace core;
using namespace engine;

REGISTER_COMPONENT(MAX_Android);

namespace {

constexpr float AudioFade = 1;
// A video is tried again after 64 seconds at the latest; an interstitial's wait goes on doubling.
constexpr int LongestRewardedBackOff = 6;

// The back end's own log, which does not wait for the debug key.
void LogStep(Text step, Text detail = {}) {
    Log::Info("MAX_ANDROID: {}{}", step, detail);
}

// Any format other than Rewarded gets the interstitial unit.
const std::string& UnitId(AdFormat format) {
    return format == AdFormat::Rewarded ? MAX_Android::REWARD_ANDROID() : MAX_Android::FULLSCREEN_ANDROID();
}

// Both parameters are taken by value on purpose: the coroutine's frame then owns the action during
// the wait, while a reference could outlive what it refers to.
Routine After(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

const std::string& MAX_Android::APP_KEY() {
    return Settings::Text("AdMediationKey");
}

const std::string& MAX_Android::REWARD_ANDROID() {
    return Settings::Text("RewardedAdUnit");
}

const std::string& MAX_Android::FULLSCREEN_ANDROID() {
    return Settings::Text("InterstitialAdUnit");
}

void MAX_Android::Describe(Fields& fields) {
    fields("openDebug", openDebug);
    fields("Debug_VideoLoadState", Debug_VideoLoadState);
    fields("Debug_VideoPlayState", Debug_VideoPlayState);
}

void MAX_Android::Init() {
    AdMediationSdk& sdk = AdMediationSdk::Get();
    // Registered before Initialize so that the completion cannot be missed.
    sdk.OnInitialized(Bind([this](ConsentDialogState) { OnSdkInitialized(); }));
    sdk.SetSdkKey(APP_KEY());
    sdk.Initialize();
    if (GameEnviroment::Instance().OpenDevModeOnMobile)
        sdk.EnableVerboseLogging();
}

void MAX_Android::OnSdkInitialized() {
    // Each set-up subscribes its events before it asks for the first load, so the outcome of that
    // load already finds its handler.
    SetUpRewarded();
    SetUpInterstitial();
    GameDebug::Log("MAX_Android", "广告初始化完成");
    StartTrackers();
}

void MAX_Android::CheckGDPR() {
    LogStep("[CheckGDPR:]");
    AdMediationSdk::Get().OnInitialized([](ConsentDialogState state) {
        LogStep("[CheckGDPR:]", EnumName(state));
        if (state == ConsentDialogState::Applies)
            PrivacyPolicyManager::Instance().ShowPrivacyPolicy();
    });
    // Debug mode shows the policy at once, without waiting for the SDK or looking at the consent
    // state.
    if (openDebug)
        PrivacyPolicyManager::Instance().ShowPrivacyPolicy();
}

void MAX_Android::SetUpRewarded() {
    const Unit& unit = Rewarded;
    On(unit, AdEvent::Loaded, "[OnRewardedAdLoadedEvent:]", [this] { OnLoaded(Rewarded); });
    On(unit, AdEvent::LoadFailed, "[OnRewardedAdLoadFailedEvent:]", [this] { OnLoadFailed(Rewarded); });
    On(unit, AdEvent::Displayed, "[OnRewardedAdDisplayedEvent:]", [this] { PauseAudio(); });
    On(unit, AdEvent::Clicked, "[OnRewardedAdClickedEvent:]", Analytics::af_ad_click);
    On(unit, AdEvent::RevenuePaid, "[OnRewardedAdRevenuePaidEvent:]");
    // Closing the video only restores the sound and fetches the next one. The reward has its own
    // event below, so a video closed early pays nothing and reports no error.
    On(unit, AdEvent::Hidden, "[OnRewardedAdHiddenEvent:]", [this] {
        ResumeAudio();
        LoadRewardedAd();
    });
    On(unit, AdEvent::DisplayFailed, "[OnRewardedAdFailedToDisplayEvent:]", [this] {
        ResumeAudio();
        Invoke(rewardCallbackError);
        LoadRewardedAd();
    });
    // Starts no load, since the Hidden event does that. Resuming the audio in both handlers is
    // harmless, because ResumeAudio acts once per pause.
    On(unit, AdEvent::RewardReceived, "[OnRewardedAdReceivedRewardEvent:]", [this] {
        ResumeAudio();
        Invoke(rewardCallback);
    });
    LoadRewardedAd();
}

void MAX_Android::SetUpInterstitial() {
    const Unit& unit = Interstitial;
    On(unit, AdEvent::Loaded, "[OnInterstitialLoadedEvent:]", [this] { OnLoaded(Interstitial); });
    On(unit, AdEvent::LoadFailed, "[OnInterstitialLoadFailedEvent:]", [this] { OnLoadFailed(Interstitial); });
    // The audio pauses only for an interstitial that shows, and comes back however it ends.
    On(unit, AdEvent::Displayed, {}, [this] { PauseAudio(); });
    // The next load is requested before the callback runs, so it does not depend on what the
    // callback does.
    On(unit, AdEvent::Hidden, "[OnInterstitialHiddenEvent:]", [this] {
        ResumeAudio();
        LoadInterstitial();
        Invoke(fullScreenCallback);
    });
    // Runs no callback: fullScreenCallback belongs to the Hidden event, and interstitials have no
    // error callback.
    On(unit, AdEvent::DisplayFailed, "[OnInterstitialAdFailedToDisplayEvent:]", [this] {
        ResumeAudio();
        LoadInterstitial();
    });
    LoadInterstitial();
}

void MAX_Android::On(const Unit& unit, AdEvent event, Text name, Action handler) {
    // Decides whether the log line adds the SDK's detail to the unit id. Both failures do, and so
    // does a loaded video; a loaded interstitial logs its id alone. An empty name logs nothing,
    // though the handler still runs.
    const bool hasDetail = event == AdEvent::LoadFailed || event == AdEvent::DisplayFailed ||
                           (event == AdEvent::Loaded && unit.format == AdFormat::Rewarded);
    AdMediationSdk::Get().Subscribe(
        unit.format, event,
        Bind([name, hasDetail, handler = std::move(handler)](const std::string& unitId, const std::string& detail) {
            if (!name.empty())
                LogStep(name, hasDetail ? unitId + ": " + detail : unitId);
            Invoke(handler);
        }));
}

bool MAX_Android::IsReady(const Unit& unit) {
    return AdMediationSdk::Get().IsReady(unit.format, UnitId(unit.format));
}

void MAX_Android::Load(const Unit& unit) {
    AdMediationSdk::Get().Load(unit.format, UnitId(unit.format));
}

void MAX_Android::LoadRewardedAd() {
    Load(Rewarded);
}

void MAX_Android::LoadInterstitial() {
    Load(Interstitial);
}

// Does nothing when no ad is ready, and tells the caller nothing about it. Callbacks stored by the
// request then stay in place without being run.
void MAX_Android::Show(const Unit& unit) {
    if (IsReady(unit))
        AdMediationSdk::Get().Show(unit.format, UnitId(unit.format));
}

void MAX_Android::OnLoaded(const Unit& unit) {
    // The reset makes the next failure start again from the shortest wait.
    this->*unit.retryAttempt = 0;
    ++(this->*unit.loads);
}

void MAX_Android::OnLoadFailed(const Unit& unit) {
    const int attempt = ++(this->*unit.retryAttempt);
    const bool rewarded = unit.format == AdFormat::Rewarded;
    // The wait is 2 to the power of the exponent, in seconds. The first failure in a row waits 2,
    // the second 4 and the sixth 64. At the seventh a video stays at 64, as its exponent is held
    // at 6, while an interstitial waits 128.
    const int exponent = rewarded ? std::min(attempt, LongestRewardedBackOff) : attempt;
    // The interstitial's wait has no cap, so it is reckoned in floating point.
    StartRoutine(After(std::ldexp(1.0f, exponent), [this, rewarded] {
        if (rewarded)
            LoadRewardedAd();
        else
            LoadInterstitial();
    }));
}

// A query with a side effect: asking while nothing is ready requests a load at once, in addition
// to any retry that is still waiting. It still answers false, so the caller has to ask again
// later.
bool MAX_Android::DoCanPlayVideo() {
    const bool ready = IsReady(Rewarded);
    if (!ready) {
        LogStep("[LoadRewardAd:]");
        LoadRewardedAd();
    }
    return ready;
}

void MAX_Android::DoShowVideo(Action rewardCallback, Action rewardCallbackError) {
    LogStep("[DoShowVideo:]");
    // Stored before Show, so that they are in place for any event the SDK raises. The parameters
    // hide the members of the same name, hence this->.
    this->rewardCallback = std::move(rewardCallback);
    this->rewardCallbackError = std::move(rewardCallbackError);
    LogStep("[ShowRewardAd:]");
    Show(Rewarded);
}

void MAX_Android::ClearVedioAdCB() {
    LogStep("[ClearVedioAdCB:]");
    // Only the callbacks are dropped. The video itself goes on, and its events still restore the
    // audio and load the next one.
    rewardCallback = nullptr;
    rewardCallbackError = nullptr;
}

bool MAX_Android::DoCanPlayFullScreen() {
    const bool ready = IsReady(Interstitial);
    if (!ready) {
        LogStep("[LoadFullScreenVideoAd:]");
        LoadInterstitial();
    }
    LogStep("[DoCanPlayFullScreen:]", ToText(ready));
    return ready;
}

void MAX_Android::DoShowFullScreen(Action rewardCallback) {
    LogStep("[DoShowFullScreen:]");
    // Replaces the callback of an earlier request even if Show then finds no interstitial ready.
    fullScreenCallback = std::move(rewardCallback);
    LogStep("[ShowFullScreenVideoAd:]");
    Show(Interstitial);
}

void MAX_Android::PauseAudio() {
    // With the music setting off nothing is paused and the flag stays clear, so ResumeAudio will
    // not start sound that this class did not stop.
    if (!GlobalVars::Instance().UseMusic)
        return;
    m_pausedAudio = true;
    Audio::PauseAll(AudioFade);
}

void MAX_Android::ResumeAudio() {
    // Reads and clears the flag in one step, so of several events ending the same ad only the
    // first resumes. It does not look at the music setting again, so a pause is undone even if
    // that setting has changed meanwhile.
    if (std::exchange(m_pausedAudio, false))
        Audio::ResumeAll(AudioFade);
}

// The lines last a single frame, so they are drawn again on each update while debug mode is on.
void MAX_Android::Update() {
    if (!openDebug)
        return;
    GameADS::DrawDebugLabel();
    DrawDebugLine(1, "<color=red>当前激励视频ID：" + ToText(Debug_RewardVideoID) + "</color>");
    DrawDebugLine(2, "<color=red>当前插屏视频ID：" + ToText(Debug_FullScreenVideoID) + "</color>");
    DrawDebugLine(3, "<color=red>当前视频装载状态：" + Debug_VideoLoadState + "</color>");
    DrawDebugLine(4, "<color=red>当前视频播放状态：" + Debug_VideoPlayState + "</color>");
}

} // namespace ads_analytics
