#pragma once

#include "core/player/PurchasedItem.h"

#include <array>
#include <span>

namespace core {

// The three boosters that the player may take into a level, by slot, in the pre-level window's order: when each
// unlocks and what a choice of them costs. The level places them; the live features read the same slots.
struct PreGameSlots {
    static constexpr int SlotCount = 3;
    static constexpr std::array<PurchasedItem, SlotCount> Items{PurchasedItem::ItemPreGame_AddBomb,
                                                                PurchasedItem::ItemPreGame_AddEatColor,
                                                                PurchasedItem::ItemPreGame_MaxColorToPlane};

    // The stage from which slot `i` may be chosen; no stage for a slot that the configuration does not list.
    static int GetUnlockLevel(int i);
    static bool IsUnlock(int i);

    // In coins.
    static int GetItemsPrice(std::span<const bool> chosen);
    static int GetADItemsPrice(std::span<const int> granted);
};

} // namespace core
