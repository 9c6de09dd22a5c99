/*
 * Keeps the store's boxes ordered by threshold and picks one from that list alone, with no timed
 * window or stored choice.
 */
#include "live/gift_boxes/GameGiftBoxManager_Store.h"

#include "live/gift_boxes/GiftBoxConfigs.h"

namespace live {

namespace {

constexpr FeatureLog Log("GameGiftBoxManager_Store");

} // namespace

GameGiftBoxManager_Store::GameGiftBoxManager_Store() {
    m_list = LoadStoreGiftBoxes(ConfigPath, Log);
    SortByThreshold(m_list);
}

const GameGiftBox_Store* GameGiftBoxManager_Store::GetConfig() const {
    const int index = FirstOnSale(m_list);
    // The pointer leads into m_list and holds until LoadReward replaces the list.
    return index < 0 ? nullptr : &m_list[index];
}

void GameGiftBoxManager_Store::LoadReward(std::vector<GameGiftBox_Store> boxes) {
    for (GameGiftBox_Store& box : boxes)
        box.Load();
    m_list = std::move(boxes);
    SortByThreshold(m_list);
}

} // namespace live
