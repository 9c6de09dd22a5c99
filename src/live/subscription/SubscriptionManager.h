#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/GameRewards.h"

namespace live {

// The subscriber extras, which every player has, and the welcome gift that comes with them. Each extra is applied by
// the feature that it changes; FirebaseConfig::SubscriptionMaxHeart is one more.
class SubscriptionManager : public core::Manager<SubscriptionManager> {
public:
    static constexpr int HeartIntervalDivisor = 2;
    static constexpr int ExtraLotteryVideoSpins = 1;
    static constexpr int ExtraVideoContinueMoves = 1;
    static constexpr int ExtraVideoCoinMultiplier = 1;
    // Counts the day's move extensions that were bought at half price.

    SubscriptionManager() { Init(); }

    // Reads the gift again.
    void Init();

    const core::GameRewards& GetFirstReward() const { return m_GameRewards; }
    // The gift has been handed out.
    bool GetFirstRewardMark() const;
    // For the map's pop-ups: the gift is pending, and the player has come far enough to use it.
    bool CanShowFirstReward() const;
    void ShowFirstReward();
    // Also gives the star that comes with the gift.
    void SetFirstRewardMark();

private:
    core::GameRewards m_GameRewards;
};

} // namespace live
