#pragma once

#include "live/gift_boxes/GameGiftBox.h"
#include "ui/windows/UI.h"

namespace engine {
class SpriteAtlas;
}

namespace live {

// One gift box on offer, with its discount mark. Its button hands the bundle out through the reward box.
class UIGameGiftBox : public ui::UI {
public:
    static constexpr const char* Name = "UIGameGiftBox";

    explicit UIGameGiftBox(GameGiftBox config);

    // The share that the mark says is taken off, as "50%".
    static std::string OffPercentText(float fakeMuti);

    void OnBackKey() override;

private:
    void RefreshItem(const engine::NodeHandle& item, const core::GameRewards::RewardValue& reward);
    void ProcessBuyGiftBox();
    std::string OfferName() const;

    GameGiftBox m_config;
    std::shared_ptr<engine::SpriteAtlas> atlasProps;
};

} // namespace live
