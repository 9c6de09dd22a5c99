#pragma once

#include "core/base/SingletonClass.h"

#include <string>
#include <vector>

namespace ads_analytics {

// Chooses between the ordinary tuning and "plan B", which players from the high-value ad campaigns get. Whoever needs
// one of these values asks here, each time: the segment becomes known some moments into the run.
class UserSourceManager : public core::SingletonClass<UserSourceManager> {
public:
    bool IsHighPriceUser() const;

    // Intervals are in seconds.
    int ADGetItemInterval() const;
    int ADGetItemMaxPerDay() const;
    int ADGetStepsInterval() const;
    int ADGetStepsMaxPerDay() const;
    const std::vector<int>& ADGetStepsFailTimes() const;
    int ADGetCoinsUnlockLevel() const;
    int ADGetHeartsInterval() const;
    int ADGetHeartsMaxPerDay() const;
    int EnergyLotteryADSTimes() const;
    int EnergyLotteryADSInterval() const;

    int InterstitialADWinUnlockLevel() const;
    int InterstitialADFailedUnlockLevel() const;
    int InterstitialADInterval() const;
    const std::vector<int>& InterstitialADFailedTimes() const;
    const std::vector<int>& InterstitialADIntervalNew() const;

    const std::string& GetOrderChallengeStageInfo() const;
    const std::string& GetConsencutivePass_StageInfo() const;

    // The names of the energy-level table and of a level's file.
    std::string GetEnergyLevel() const;
    std::string GetLevel(int levelNum) const;
    // The level has a plan-B file.
    static bool IsABTestLevel(int levelNum);

private:
    template <class T>
    const T& Choose(const T& ordinary, const T& planB) const {
        return IsHighPriceUser() ? planB : ordinary;
    }
};

} // namespace ads_analytics
