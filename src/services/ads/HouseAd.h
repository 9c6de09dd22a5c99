#pragma once

#include "ads_analytics/sdk/AdSdks.h"
#include "ui/windows/UI.h"

namespace services {

// The ad that the local mediation shows: a full-screen page of the game's own, plainly labelled as an
// advertisement, with a countdown and a close button. A rewarded one pays only if it is closed after the countdown.
// It lies above every window and overlay, and leaves the game's window stack alone. While it shows, the Back key is
// its own: it closes the ad as the close button does.
class HouseAd : public ui::UI {
public:
    struct Seconds {
        static constexpr float Rewarded = 5;
        static constexpr float Interstitial = 3;
    };

    // `onClosed` is told whether the countdown had run out.
    HouseAd(ads_analytics::AdFormat format, engine::Action onClicked, std::function<void(bool watched)> onClosed);

    // Plays the countdown to its end and closes, as a player who waits for the reward would.
    void WatchToEnd() { m_closeAtEnd = true; }
    void CloseNow();
    void Click();

    float SecondsLeft() const { return m_secondsLeft; }
    bool IsClosing() const { return m_closing; }

    void OnUpdate() override;
    void OnLocalize() override { ShowCountdown(); }

protected:
    void OnRelease() override;

private:
    void ShowCountdown();

    ads_analytics::AdFormat m_format;
    engine::Action m_onClicked;
    std::function<void(bool watched)> m_onClosed;
    float m_secondsLeft;
    bool m_closeAtEnd = false;
    bool m_closing = false;
    bool m_lockedBack = false;
};

} // namespace services
