#pragma once

#include "ui/windows/UI.h"

#include <memory>

namespace engine {
class SpriteAtlas;
}

namespace levelui {

// Shown when the player gives up a lost level: suggests a pre-level booster that the player owns for the retry, or
// offers three bombs for coins. Either way it leads on to the retry pre-level window.
class UIBoosterTip : public ui::UI {
public:
    UIBoosterTip();

    void CheckItemToBuyOrUse();
    // Whether the tip has something that the retry can use: a booster that the player owns or the bombs it sells, and
    // that the pre-level window has unlocked at the player's level.
    static bool HasOffer();
    void OnBackKey() override;

    bool IsBuy() const { return isBuy; }
    int UseItemId() const { return useItemID; }

private:
    void OnUseBtn();
    void OnBuyBtn();
    // Pops this and opens the retry pre-level window with that booster chosen.
    void ToRetry(int booster);

    std::shared_ptr<engine::SpriteAtlas> atlas;
    int useItemID = -1;
    bool isBuy = false;
};

} // namespace levelui
