#pragma once

#include "core/player/PurchasedItem.h"
#include "ui/windows/UI.h"

#include <memory>

namespace engine {
class Image;
class Label;
class SpriteAtlas;
} // namespace engine

namespace levelui {

class UIGameItem;
class UIStageInfo;

// Offers three of one booster for coins, when the player taps a booster of which none is held: a pre-level booster
// in the pre-level window, or an in-level one in the booster bar.
class UIGetItem : public ui::UI {
public:
    static constexpr int buyNum = 3;

    explicit UIGetItem(core::PurchasedItem buyItem);
    UIGetItem(core::PurchasedItem buyItem, std::weak_ptr<UIStageInfo> uiStageInfo);
    UIGetItem(core::PurchasedItem buyItem, std::weak_ptr<UIGameItem> uiGameItem);

    void OnBackKey() override;

private:
    void OnBuyBtn();
    // The level's own widgets come back after an in-level booster.
    void RestoreLevel();

    std::shared_ptr<engine::SpriteAtlas> atlas;
    engine::Handle<engine::Label> m_itemDesc;
    engine::Handle<engine::Label> m_itemName;
    engine::Handle<engine::Label> m_itemPrice;
    engine::Handle<engine::Image> m_itemIcon;
    core::PurchasedItem buyItem;
    std::weak_ptr<UIStageInfo> m_uiStageInfo;
    std::weak_ptr<UIGameItem> m_uiGameItem;
};

} // namespace levelui
