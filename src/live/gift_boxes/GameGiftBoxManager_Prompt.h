#pragma once

#include "core/base/SingletonClass.h"
#include "live/gift_boxes/GameGiftBox.h"

#include <vector>

namespace live {

// The box behind a button of the map's HUD, for a player who visits the store often or keeps failing a level. The
// offer runs for a while on the local clock, and then rests.
class GameGiftBoxManager_Prompt : public core::SingletonClass<GameGiftBoxManager_Prompt> {
public:
    static constexpr const char* ConfigPath = "Config/GiftBox/GiftBoxConfig_Prompt";

    GameGiftBoxManager_Prompt();

    // Asking also starts and ends the offer. Never true without a box.
    bool CheckShow();
    // A new offer may start.
    bool CheckOnSale() const;
    // In seconds.
    int GetLeftTime() const;
    void Close();
    // The box has been granted.
    void SetBuyMark() { Close(); }
    void ShowUI();

    // The first answer is kept for good. Null when there is no box.
    const GameGiftBox* GetCurrentConfig();
    // The index of the box that would be chosen now.
    int GetSaleConfig() const;
    void LoadReward(std::vector<GameGiftBox> boxes);

    void VisitStore();
    // Today.
    int GetVistStoreTimes() const;
    void NewDay();

private:
    std::vector<GameGiftBox> m_list;
};

} // namespace live
