#include "ads_analytics/ads/MAX_Android.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/ads/DebugLabel.h"
#include "ads_analytics/offers/PrivacyPolicyManager.h"
#include "app/GameInit.h"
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

void LogStep(Text step, Text detail = {}) {
    Log::Info("MAX_ANDROID: [{}:]{}", step, detail);
}

const std::string& UnitId(AdFormat format) {
    return Settings::Text(format == AdFormat::Rewarded ? "RewardedAdUnit" : "InterstitialAdUnit");
}

Routine After(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

void MAX_Android::Describe(Fields& fields) {
    fields("openDebug", openDebug);
    fields("Debug_VideoLoadState", m_videoLoadState);
    fields("Debug_VideoPlayState", m_videoPlayState);
}

void MAX_Android::Init() {
    AdMediationSdk& sdk = AdMediationSdk::Get();
    sdk.OnInitialized(Bind([this](ConsentDialogState) { OnSdkInitialized(); }));
    sdk.SetSdkKey(Settings::Text("AdMediationKey"));
    sdk.Initialize();
    if (GameEnviroment::Instance().OpenDevModeOnMobile)
        sdk.EnableVerboseLogging();
}

void MAX_Android::OnSdkInitialized() {
    SetUpRewarded();
    SetUpInterstitial();
    GameDebug::Log("MAX_Android", "广告初始化完成");
    app::GameInit::InitSDK();
}

void MAX_Android::CheckGDPR() {
    LogStep("CheckGDPR");
    AdMediationSdk::Get().OnInitialized([](ConsentDialogState state) {
        LogStep("CheckGDPR", EnumName(state));
        if (state == ConsentDialogState::Applies)
            PrivacyPolicyManager::Instance().ShowPrivacyPolicy();
    });
    if (openDebug)
        PrivacyPolicyManager::Instance().ShowPrivacyPolicy();
}

void MAX_Android::SetUpRewarded() {
    Unit& unit = m_rewarded;
    On(unit, AdEvent::Loaded, "OnRewardedAdLoadedEvent", [&unit] { OnLoaded(unit); });
    On(unit, AdEvent::LoadFailed, "OnRewardedAdLoadFailedEvent", [this, &unit] { OnLoadFailed(unit); });
    On(unit, AdEvent::Displayed, "OnRewardedAdDisplayedEvent", [this] { PauseAudio(); });
    On(unit, AdEvent::Clicked, "OnRewardedAdClickedEvent", Analytics::af_ad_click);
    On(unit, AdEvent::RevenuePaid, "OnRewardedAdRevenuePaidEvent");
    On(unit, AdEvent::Hidden, "OnRewardedAdHiddenEvent", [this, &unit] {
        ResumeAudio();
        Load(unit);
    });
    On(unit, AdEvent::DisplayFailed, "OnRewardedAdFailedToDisplayEvent", [this, &unit] {
        ResumeAudio();
        Invoke(m_rewardCallbackError);
        Load(unit);
    });
    On(unit, AdEvent::RewardReceived, "OnRewardedAdReceivedRewardEvent", [this] {
        ResumeAudio();
        Invoke(m_rewardCallback);
    });
    Load(unit);
}

void MAX_Android::SetUpInterstitial() {
    Unit& unit = m_interstitial;
    On(unit, AdEvent::Loaded, "OnInterstitialLoadedEvent", [&unit] { OnLoaded(unit); });
    On(unit, AdEvent::LoadFailed, "OnInterstitialLoadFailedEvent", [this, &unit] { OnLoadFailed(unit); });
    On(unit, AdEvent::Displayed, {}, [this] { PauseAudio(); });
    On(unit, AdEvent::Hidden, "OnInterstitialHiddenEvent", [this, &unit] {
        ResumeAudio();
        Load(unit);
        Invoke(m_fullScreenCallback);
    });
    On(unit, AdEvent::DisplayFailed, "OnInterstitialAdFailedToDisplayEvent", [this, &unit] {
        ResumeAudio();
        Load(unit);
    });
    Load(unit);
}

void MAX_Android::On(const Unit& unit, AdEvent event, Text name, Action handler) {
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

void MAX_Android::Show(const Unit& unit) {
    if (IsReady(unit))
        AdMediationSdk::Get().Show(unit.format, UnitId(unit.format));
}

void MAX_Android::OnLoaded(Unit& unit) {
    unit.retryAttempt = 0;
    ++unit.loads;
}

void MAX_Android::OnLoadFailed(Unit& unit) {
    const int attempt = ++unit.retryAttempt;
    const int exponent = unit.format == AdFormat::Rewarded ? std::min(attempt, LongestRewardedBackOff) : attempt;
    StartRoutine(After(std::ldexp(1.0f, exponent), [&unit] { Load(unit); }));
}

bool MAX_Android::DoCanPlayVideo() {
    const bool ready = IsReady(m_rewarded);
    if (!ready) {
        LogStep("LoadRewardAd");
        Load(m_rewarded);
    }
    return ready;
}

void MAX_Android::DoShowVideo(Action rewardCallback, Action rewardCallbackError) {
    LogStep("DoShowVideo");
    m_rewardCallback = std::move(rewardCallback);
    m_rewardCallbackError = std::move(rewardCallbackError);
    LogStep("ShowRewardAd");
    Show(m_rewarded);
}

void MAX_Android::ClearVedioAdCB() {
    LogStep("ClearVedioAdCB");
    m_rewardCallback = nullptr;
    m_rewardCallbackError = nullptr;
}

bool MAX_Android::DoCanPlayFullScreen() {
    const bool ready = IsReady(m_interstitial);
    if (!ready) {
        LogStep("LoadFullScreenVideoAd");
        Load(m_interstitial);
    }
    LogStep("DoCanPlayFullScreen", ToText(ready));
    return ready;
}

void MAX_Android::DoShowFullScreen(Action rewardCallback) {
    LogStep("DoShowFullScreen");
    m_fullScreenCallback = std::move(rewardCallback);
    LogStep("ShowFullScreenVideoAd");
    Show(m_interstitial);
}

void MAX_Android::PauseAudio() {
    if (!GlobalVars::Instance().UseMusic)
        return;
    m_pausedAudio = true;
    Audio::PauseAll(AudioFade);
}

void MAX_Android::ResumeAudio() {
    if (std::exchange(m_pausedAudio, false))
        Audio::ResumeAll(AudioFade);
}

void MAX_Android::Update() {
    if (!openDebug)
        return;
    GameADS::DrawDebugLabel();
    DrawDebugLine(1, "当前激励视频ID：" + ToText(m_rewarded.loads));
    DrawDebugLine(2, "当前插屏视频ID：" + ToText(m_interstitial.loads));
    DrawDebugLine(3, "当前视频装载状态：" + m_videoLoadState);
    DrawDebugLine(4, "当前视频播放状态：" + m_videoPlayState);
}

} // namespace ads_analytics
