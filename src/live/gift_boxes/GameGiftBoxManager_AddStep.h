#pragma once

#include "core/base/SingletonClass.h"
#include "live/gift_boxes/GameGiftBox.h"

#include <optional>

namespace live {

// The box that the out-of-moves window offers to a player who is short of coins and keeps failing a level. The offer
// runs for a while on the local clock, and then rests.
class GameGiftBoxManager_AddStep : public core::SingletonClass<GameGiftBoxManager_AddStep> {
public:
    static constexpr const char* ConfigPath = "Config/GiftBox/GiftBoxConfig_AddStep";

    GameGiftBoxManager_AddStep();

    // Asking also starts and ends the offer. Never true without a box.
    bool CheckShow();
    // A new offer may start.
    bool CheckOnSale() const;
    // In seconds.
    int GetLeftTime() const;
    void Close();
    // The box has been granted.
    void SetBuyTag() { Close(); }

    // Null when there is no box.
    const GameGiftBox* GetConfig() const { return m_giftBox ? &*m_giftBox : nullptr; }
    void LoadReward(GameGiftBox box);

private:
    std::optional<GameGiftBox> m_giftBox;
};

} // namespace live
