#pragma once

#include "core/base/SingletonClass.h"
#include "live/common/OverlaySwitch.h"

#include <vector>

namespace live {

// A bank that won levels fill and the player empties in one go. Each taking moves on to a bigger tier; from the last
// tier on, a cool-down follows. The coins and the tier travel with the player record; the clock is universal.
class PiggyBankManager : public core::Manager<PiggyBankManager>, public OverlaySwitch<FeatureOverlay::PiggyBank> {
public:
    // A tier: the coins from which the bank can be taken, and those that it holds at most.
    struct PiggyBankReward {
        int min = 0;
        int max = 0;
    };

    PiggyBankManager();

    bool IsOpen();
    bool IsCD();
    // The current tier.
    PiggyBankReward GetReward() const;
    // The tier's picture, from 0 to 2.
    int GetBuyID() const;
    int GetCoin() const;
    bool IsCanBuy() const { return GetCoin() >= GetReward().min; }
    bool IsFull() const { return GetCoin() >= GetReward().max; }

    // The bank fills only once the player has seen it.
    bool CanAddCoin();
    // The caller asks CanAddCoin first.
    void AddCoin(int coin);
    // Empties the bank; paying its coins out is up to the caller.
    void OnBuySuccess();
    void AnalyticsBuy(int id);

    // It pops up when it is new, and once a day while it is full.
    bool CheckPopUp();
    void PopUp();
    void ShowUI();
    bool CanShowFTUE() const { return false; }
    void ResetPlayToday() { RemoveTodayShow(); }
    void RemoveTodayShow();
    void Reset();

private:
    void LoadConfig();
    bool HasTakenEveryTier() const;
    void CheckSaveCD();
    void CheckSaveOpenTime();
    void CheckFullTime();

    std::vector<PiggyBankReward> m_Rewards;
};

} // namespace live
