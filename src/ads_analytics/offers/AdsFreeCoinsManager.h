#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/GameRewards.h"

#include <optional>

namespace ads_analytics {

// The map's offer of free coins for a video. It opens after some of the day's returns from a level, stays for a
// while, and then rests. The HUD shows its button; the times survive a relaunch.
class AdsFreeCoinsManager : public core::Manager<AdsFreeCoinsManager> {
public:
    AdsFreeCoinsManager();

    // Asking also opens and closes the offer when its time has come.
    bool CanShowBtn();
    // In seconds.
    int GetLeftTime() const;
    int GetRewardCoins() const;
    // What the video gives: the coins that the offer names, if the configured text cannot be read.
    core::GameRewards Rewards() const;
    void ShowVideo();

    void SetBackToMap();
    void ResetBackToMap();
    void NewDay();

private:
    void LoadConfig_GameRewards();
    // The remote configuration may bring its text after the offer was made.
    void RefreshRewards();
    bool IsOpen();
    void onAfterVideo();

    std::optional<core::GameRewards> m_GameRewards;
    // The text that was last read, whether or not it could be.
    std::string m_rewardText;
};

} // namespace ads_analytics
