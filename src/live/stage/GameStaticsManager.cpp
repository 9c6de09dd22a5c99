/*
 * Sums up what the player used and paid in a level, from lists and counters gathered during play.
 * Nothing is cached, so each getter reflects the lists as they are at the call.
 */
#include "live/stage/GameStaticsManager.h"

#include "board/rules/TGameFlow.h"
#include "core/base/Debug.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/PreGameSlots.h"

#include <algorithm>
#include <memory>

namespace live {

using namespace core;

namespace {

// What the analytics count for each extension, whatever it really added.
constexpr int BoughtExtensionSteps = 5;
constexpr int VideoExtensionSteps = 3;

} // namespace

void GameStaticsManager::AddFeastItem(PurchasedItem item, int count) {
    // A count of zero or less adds nothing.
    for (int i = 0; i < count; ++i)
        feastList.push_back(item);
}

int GameStaticsManager::GetUsedItemCount() const {
    // useList holds a flag for each slot, while ADSList holds amounts, of which negative ones
    // count as zero. Two flags set, amounts of 1 and -1, one in-game item and two feast items make
    // 2 + 1 + 1 + 2 = 6.
    int count = static_cast<int>(std::ranges::count(useList, true));
    for (const int won : ADSList)
        count += std::max(0, won);
    return count + static_cast<int>(InGameItem.size() + feastList.size());
}

int GameStaticsManager::getUserItemsCount() const {
    return GameUserItemManager::Instance().GetAllItemsCount();
}

int GameStaticsManager::GetConsumeCoins() const {
    const GameUserItemManager& items = GameUserItemManager::Instance();
    // A bool vector is packed, and the pricing wants the slots side by side.
    const auto chosen = std::make_unique<bool[]>(useList.size());
    std::ranges::copy(useList, chosen.get());
    int coins = core::PreGameSlots::GetItemsPrice(std::span<const bool>(chosen.get(), useList.size()));
    coins += core::PreGameSlots::GetADItemsPrice(ADSList);
    for (const PurchasedItem item : InGameItem)
        coins += items.GetItemUnitPrice(item);
    coins += items.GetItemUnitPrice(PurchasedItem::ItemAfterGame_PlusStep) * ItemAfterGame_PlusStep;
    return coins;
}

int GameStaticsManager::GetLeftSteps() const {
    // Takes the extensions back out of the steps left: 12 left after one bought and one video
    // extension give 12 - 5 - 3 = 4. The result is negative when the player used up part of the
    // added steps.
    return InGameLeftSteps - BoughtExtensionSteps * ItemAfterGame_PlusStep - VideoExtensionSteps * ADS_PlusStep;
}

void GameStaticsManager::Log(std::string_view str) {
    Debug::Log(str);
}

} // namespace live
