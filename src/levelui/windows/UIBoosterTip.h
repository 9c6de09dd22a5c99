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
