#pragma once

#include "core/base/SingletonClass.h"
#include "live/gift_boxes/GameGiftBox.h"

#include <vector>

namespace live {

// Chooses the box that the store features, which is always on offer.
class GameGiftBoxManager_Store : public core::SingletonClass<GameGiftBoxManager_Store> {
public:
    static constexpr const char* ConfigPath = "Config/GiftBox/GiftBoxConfig_Store";

    GameGiftBoxManager_Store();

    // Null when there is no box.
    const GameGiftBox_Store* GetConfig() const;
    void LoadReward(std::vector<GameGiftBox_Store> boxes);

private:
    std::vector<GameGiftBox_Store> m_list;
};

} // namespace live
