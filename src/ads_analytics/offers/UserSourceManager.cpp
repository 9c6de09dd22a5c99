/*
 * Serves each tuning value in two variants and picks one by the player's segment. The getters hand
 * both configured fields to Choose, which asks IsHighPriceUser at every call, so a segment that
 * becomes known later takes effect at the next call. GetEnergyLevel and GetLevel build names
 * instead of returning configured values, and GetLevel also requires the level to be listed.
 */
#include "ads_analytics/offers/UserSourceManager.h"

#include "core/AppPorts.h"
#include "core/config/FirebaseConfig.h"

namespace ads_analytics {

namespace {

const core::FirebaseConfig& Config() {
    return core::FirebaseConfig::Instance();
}

} // namespace

// One of the three types is enough. While no Installation is found, the player counts as ordinary.
bool UserSourceManager::IsHighPriceUser() const {
    using enum core::UserType;
    const core::Installation* application = core::Installation::Find();
    return application && (application->IsUserType(AdvertiseHighValueAction) ||
                           application->IsUserType(AdvertiseHighValueRoas) || application->IsUserType(HighValue));
}

int UserSourceManager::ADGetItemInterval() const {
    return Choose(Config().ADGetItemInterval, Config().ADGetItemInterval_PlanB);
}

int UserSourceManager::ADGetItemMaxPerDay() const {
    return Choose(Config().ADGetItemMaxPerDay, Config().ADGetItemMaxPerDay_PlanB);
}

int UserSourceManager::ADGetStepsInterval() const {
    return Choose(Config().ADGetStepsInterval, Config().ADGetStepsInterval_PlanB);
}

int UserSourceManager::ADGetStepsMaxPerDay() const {
    return Choose(Config().ADGetStepsMaxPerDay, Config().ADGetStepsMaxPerDay_PlanB);
}

// The reference points at the configuration's own list, not at a copy. One that is held on to
// keeps its variant even if the segment changes.
const std::vector<int>& UserSourceManager::ADGetStepsFailTimes() const {
    return Choose(Config().ADGetStepsFailTimes, Config().ADGetStepsFailTimes_PlanB);
}

int UserSourceManager::ADGetCoinsUnlockLevel() const {
    return Choose(Config().ADGetCoinsUnlockLevel, Config().ADGetCoinsUnlockLevel_PlanB);
}

int UserSourceManager::ADGetHeartsInterval() const {
    return Choose(Config().ADGetHeartsInterval, Config().ADGetHeartsInterval_PlanB);
}

int UserSourceManager::ADGetHeartsMaxPerDay() const {
    return Choose(Config().ADGetHeartsMaxPerDay, Config().ADGetHeartsMaxPerDay_PlanB);
}

int UserSourceManager::EnergyLotteryADSTimes() const {
    return Choose(Config().EnergyLotteryADSTimes, Config().EnergyLotteryADSTimes_PlanB);
}

int UserSourceManager::EnergyLotteryADSInterval() const {
    return Choose(Config().EnergyLotteryADSInterval, Config().EnergyLotteryADSInterval_PlanB);
}

int UserSourceManager::InterstitialADWinUnlockLevel() const {
    return Choose(Config().InterstitialADWinUnlockLevel, Config().InterstitialADWinUnlockLevel_PlanB);
}

int UserSourceManager::InterstitialADFailedUnlockLevel() const {
    return Choose(Config().InterstitialADFailedUnlockLevel, Config().InterstitialADFailedUnlockLevel_PlanB);
}

int UserSourceManager::InterstitialADInterval() const {
    return Choose(Config().InterstitialADInterval, Config().InterstitialADInterval_PlanB);
}

const std::vector<int>& UserSourceManager::InterstitialADFailedTimes() const {
    return Choose(Config().InterstitialADFailedTimes, Config().InterstitialADFailedTimes_PlanB);
}

// Read by ADSManager as pairs of stage and seconds. With 10, 60, 20, 30, stage 9 gets 60 seconds,
// and stage 10 and later get 30. An empty list gives 0.
const std::vector<int>& UserSourceManager::InterstitialADIntervalNew() const {
    return Choose(Config().InterstitialADIntervalNew, Config().InterstitialADIntervalNew_PlanB);
}

const std::string& UserSourceManager::GetOrderChallengeStageInfo() const {
    return Choose(Config().OrderChallengeStageInfo, Config().OrderChallengeStageInfo_PlanB);
}

const std::string& UserSourceManager::GetConsencutivePass_StageInfo() const {
    return Choose(Config().ConsencutivePass_StageInfo, Config().ConsencutivePass_StageInfo_PlanB);
}

std::string UserSourceManager::GetEnergyLevel() const {
    return IsHighPriceUser() ? "GameEnergyLevel_PlanB" : "GameEnergyLevel";
}

// Both conditions must hold for the suffix. Level 12 becomes "Level12_PlanB" for a high-price
// player if PlanB_Leveles contains 12, and "Level12" otherwise.
std::string UserSourceManager::GetLevel(int levelNum) const {
    return fmt::format("Level{}{}", levelNum, IsHighPriceUser() && IsABTestLevel(levelNum) ? "_PlanB" : "");
}

// Looks only at the list and not at the player, so a caller that wants the variant must test the
// segment as well, as GetLevel does.
bool UserSourceManager::IsABTestLevel(int levelNum) {
    return std::ranges::count(Config().PlanB_Leveles, levelNum) > 0;
}

} // namespace ads_analytics
