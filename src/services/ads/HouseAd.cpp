#include "services/ads/HouseAd.h"

#include "core/GlobalVars.h"
#include "core/text/Localization.h"
#include "engine/input/Input.h"
#include "engine/platform/Time.h"
#include "engine/scene/Component.h"
#include "engine/util/Numbers.h"

#include <cmath>

namespace services {

using namespace engine;

namespace {

// Runs the ad's clock: the ad is no stacked window, so the window stack does not tick it.
class HouseAdClock : public Component {
public:
    Action tick;

private:
    void Update() override { Invoke(tick); }
};

} // namespace

HouseAd::HouseAd(ads_analytics::AdFormat format, Action onClicked, std::function<void(bool watched)> onClosed)
    : UI("HouseAd", HudState::NotChange, ShowType::Waiting), m_format(format), m_onClicked(std::move(onClicked)),
      m_onClosed(std::move(onClosed)),
      m_secondsLeft(format == ads_analytics::AdFormat::Rewarded ? Seconds::Rewarded : Seconds::Interstitial) {
    SetBlurScene(false);
    // Above the waiting overlay that the game puts up while it asks for a video.
    GetNode()->SetAsLastSibling();
    ShowCountdown();
    SetButttonEvent("CloseBtn", [this] { CloseNow(); });
    SetButttonEvent("Poster", [this] { Click(); });
    GetNode()->Add<HouseAdClock>()->tick = [this] { Update(); };
    // The windows beneath must not hear the Back key that is meant for the ad.
    m_lockedBack = !std::exchange(core::GlobalVars::Instance().LockBackButton, true);
}

void HouseAd::OnRelease() {
    if (std::exchange(m_lockedBack, false))
        core::GlobalVars::Instance().LockBackButton = false;
}

void HouseAd::OnUpdate() {
    if (m_closing)
        return;
    if (Input::WentDown(Key::Escape)) {
        CloseNow();
        return;
    }
    if (m_secondsLeft <= 0)
        return;
    // Real time: an ad runs at its own pace, whatever the game's speed.
    m_secondsLeft = std::max(0.0f, m_secondsLeft - Time::UnscaledDelta());
    ShowCountdown();
    if (m_secondsLeft <= 0 && m_closeAtEnd)
        CloseNow();
}

void HouseAd::ShowCountdown() {
    const bool done = m_secondsLeft <= 0;
    const bool rewarded = m_format == ads_analytics::AdFormat::Rewarded;
    SetChildActive("Countdown", !done);
    SetChildActive("Done", done);
    SetChildActive("Kind", rewarded || !done);
    if (done) {
        SetChildText("Kind", core::Localization::Get("HouseAd_RewardEarned"));
        return;
    }
    SetChildText("Kind", core::Localization::Get(rewarded ? "HouseAd_RewardIn" : "HouseAd_EndsIn"));
    SetChildText("Countdown/Num", ToText(CeilToInt(m_secondsLeft)));
}

void HouseAd::Click() {
    // Nothing opens: no address leaves the machine.
    if (!m_closing)
        Invoke(m_onClicked);
}

void HouseAd::CloseNow() {
    if (std::exchange(m_closing, true))
        return;
    const bool watched = m_secondsLeft <= 0;
    SetButtonsEnable(false);
    // Keeps itself alive until the hide effect has played.
    DoClose([self = std::static_pointer_cast<HouseAd>(shared_from_this()), watched] {
        self->Release();
        Invoke(self->m_onClosed, watched);
    });
}

} // namespace services
