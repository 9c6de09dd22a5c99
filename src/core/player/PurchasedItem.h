#pragma once

#include "engine/util/Enum.h"

namespace core {

// An item's id, which is also its slot in the player's stock. `None` is the number of slots.
// clang-format off
NAMED_ENUM(PurchasedItem,
    ItemPreGame_MaxColorToPlane = 0,
    ItemPreGame_AddEatColor = 1,
    ItemAfterGame_PlusStep10 = 2,
    ItemPreGame_PlusStep = 3,
    ItemInGame_Hammer = 5,
    ItemAfterGame_PlusStep = 8,
    Item_Hearts = 10,
    ItemPreGame_AddBomb = 12,
    Item_InfiniteHeart30Min = 13,
    Item_InfiniteHeart60Min = 14,
    Item_InfiniteHeart120Min = 15,
    Item_AddOneHeart = 21,
    Star = 22,
    ItemInGame_KnifeFork = 23,
    ItemInGame_Glove = 24,
    ItemConsencutivePass_BuyHeart = 25,
    ItemPreGame_AddPlane = 26,
    ItemPreGame_SingleBomb = 27,
    Item_InfiniteHeart15Min = 28,
    ItemPreGame_AddEatColor_15 = 29,
    ItemPreGame_AddEatColor_30 = 30,
    ItemPreGame_AddEatColor_60 = 31,
    ItemPreGame_AddBomb_15 = 32,
    ItemPreGame_AddBomb_30 = 33,
    ItemPreGame_AddBomb_60 = 34,
    ItemPreGame_AddPlane_15 = 35,
    ItemPreGame_AddPlane_30 = 36,
    ItemPreGame_AddPlane_60 = 37,
    None = 60);
// clang-format on

// How long one such item gives unlimited hearts; 0 for any other item.
int UnlimitedHeartSeconds(PurchasedItem item);

// What an item that makes a pre-level booster free for a while gives.
struct TimedBooster {
    PurchasedItem booster;
    int minutes;
};

std::optional<TimedBooster> TimedBoosterOf(PurchasedItem item);

} // namespace core
