/*
 * Answers when a pre-level booster slot unlocks and what a selection costs, from the configured
 * levels, the player's stage and the item manager's unit prices.
 */
#include "core/player/PreGameSlots.h"

#include "core/config/FirebaseConfig.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"

#include <limits>
#include <vector>

namespace core {

int PreGameSlots::GetUnlockLevel(int i) {
    const std::vector<int>& levels = FirebaseConfig::Instance().PreGameItemUnLockLevel;
    // A slot outside the configured list gets the largest int, a stage that play does not reach,
    // so IsUnlock turns it down without a check of its own.
    return i >= 0 && i < static_cast<int>(levels.size()) ? levels[i] : std::numeric_limits<int>::max();
}

bool PreGameSlots::IsUnlock(int i) {
    return LocalUser::Current().CurStage >= GetUnlockLevel(i);
}

int PreGameSlots::GetItemsPrice(std::span<const bool> chosen) {
    int price = 0;
    const GameUserItemManager& items = GameUserItemManager::Instance();
    // Stops at the shorter of the two lists, so a span of any length is accepted.
    for (size_t i = 0; i < chosen.size() && i < Items.size(); ++i) {
        if (chosen[i])
            price += items.GetItemUnitPrice(Items[i]);
    }
    return price;
}

int PreGameSlots::GetADItemsPrice(std::span<const int> granted) {
    int price = 0;
    const GameUserItemManager& items = GameUserItemManager::Instance();
    for (size_t i = 0; i < granted.size() && i < Items.size(); ++i) {
        // Here a slot holds a count, not a choice. With unit prices 100, 200 and 300, counts {2,
        // 0, 1} cost 500. Negative counts are skipped and cannot lower the price.
        if (granted[i] > 0)
            price += items.GetItemUnitPrice(Items[i]) * granted[i];
    }
    return price;
}

} // namespace core
