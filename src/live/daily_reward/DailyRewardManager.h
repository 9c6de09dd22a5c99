#pragma once

#include "core/base/SingletonClass.h"

namespace live {

// The cycle of seven daily rewards: claiming one moves it on, and missing a day starts it again. Its state travels
// with the player record, and its days are local calendar days. The bundles are CapsConfig::DailyRewards.
class DailyRewardManager : public core::Manager<DailyRewardManager> {
public:
    static constexpr int DayCount = 7;

    // Compares today with the last login day, so it must run before that is overwritten.
    void CheckDailyRewardDate();
    // The day to offer, from 0, or -1.
    int CheckDailyRewardAvailable() const;
    // Call it in the frame that first credits the reward. Again on the same day it does nothing.
    void SaveGetDailyReward();
    void RefreshOnSync() { CheckDailyRewardDate(); }
};

} // namespace live
