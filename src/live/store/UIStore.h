#pragma once

#include "core/player/GameRewards.h"
#include "ui/windows/UI.h"

#include <vector>

namespace engine {
class SpriteAtlas;
}

namespace live {

struct GameGiftBox_Store;

// The coin shop: up to six coin packs in rows of three and one featured gift box. Each is granted at once when its
// button is pressed.
class UIStore : public ui::UI {
public:
    static constexpr const char* Name = "UIStore";
    static constexpr int PackCount = 6;

    // `from` and `param` say where the shop was opened, for the reports.
    explicit UIStore(std::string from, std::string param = {});

    void OnBackKey() override;

protected:
    void OnShow() override;

private:
    void AddCoinPack(int payIndex, int place);
    void OnBuyCoinPack(int coins);
    void OnGiftBox();
    void OnWallBtn();
    std::string GiftBoxName() const;

    engine::NodeHandle m_coinItem;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::string m_from;
    std::string m_param;
    const GameGiftBox_Store* m_config = nullptr;
    std::shared_ptr<engine::SpriteAtlas> atlasProps;
    std::vector<engine::NodeHandle> m_giftItems;
};

} // namespace live
