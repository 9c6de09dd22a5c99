#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/GameRewards.h"

#include <string>
#include <vector>

namespace live {

// The prize wheel. The day's energy from won levels earns a few spins without being spent, and videos earn a few more.
// The prizes follow fixed sequences of reward ids, which count from 1; only the next sequence is left to chance.
class EnergyLotteryManager : public core::Manager<EnergyLotteryManager> {
public:
    EnergyLotteryManager() { Init(); }

    // Reads the prizes and the sequences again.
    void Init();
    void NewDay();

    bool IsOpen() const;
    // A spin of either kind is possible now.
    bool CanLottery();
    bool CanLotteryNormal() const;
    bool CanLotteryADS();
    // The energy for the first spin has not been given yet.
    bool CanLotteryFree() const;
    // Spins of either kind are left today.
    bool HasTimes() const;

    // The window pops up once a day for any spin, and after that only for an energy spin.
    bool CanShowLotteryUI();
    void SetEveryDayShow();
    // Asks the map to open the window when it should pop up.
    void CheckShowUI();

    // Energy

    bool CanAddEnergy() const;
    void AddEnergy(int count);
    int GetCurrentEnergy() const;
    // The day's total that the next spin needs. Without a spin left it logs an error and answers 999.
    int GetNormalUseEnergy() const;
    // Gives the energy for one spin, once ever.
    void CheckRewardFree();
    // Giving up a level that has collected this much asks first.
    bool IsShowGiveUpConfirm(int count) const;

    // Today's spins

    int GetNormalTimesTotal() const;
    int GetNormalTimesUsed() const;
    int GetNormalTimesLeft() const;
    int GetADSTimesTotal() const;
    int GetADSTimesUsed() const;
    int GetADSTimesLeft() const;
    // Zero or less once the next video spin is allowed.
    int GetADSLeftSecond();

    // Prizes. An id without a bundle logs an error and gives an empty one.

    const std::vector<core::GameRewards>& GetAllRewards() const { return m_Rewards; }
    // Of the next spin. Asking does not move on.
    int GetRewardsID();
    core::GameRewards GetReward();
    core::GameRewards GetNextReward();
    int GetRandomSequence();

    // A spin of that kind has been paid out.
    void GetRewardNormal();
    void GetRewardADS();
    void GetRewardFree();

    // For developers

    void DebugAddEnergy(int count) { AddEnergy(count); }
    void DebugRestTimes();
    void DebugUseAllADSTimes();
    void DebugRestSequence();
    void DebugClearAll();
    // Each number followed by ", ".
    static std::string GetIntArrayStr(const std::vector<int>& array);

private:
    void LoadConfig_Reward();
    void LoadConfig_Sequence();
    bool HasPosition() const;
    int CurrentId() const;
    core::GameRewards BundleOf(int id) const;
    void AddRewardSequenceID();
    void WriteADTime();

    std::vector<core::GameRewards> m_Rewards;
    std::vector<std::vector<int>> m_Seuqences;
};

} // namespace live
