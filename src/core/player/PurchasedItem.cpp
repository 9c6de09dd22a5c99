/*
 * Translates item ids into what they grant for a time: seconds of unlimited hearts, or a booster
 * with its minutes.
 */
#include "core/player/PurchasedItem.h"

namespace core {

// The ids of the heart items are not in order of length (15 minutes is 28, 30 minutes is 13), so
// each is listed.
int UnlimitedHeartSeconds(PurchasedItem item) {
    switch (item) {
    case PurchasedItem::Item_InfiniteHeart15Min:
        return 15 * 60;
    case PurchasedItem::Item_InfiniteHeart30Min:
        return 30 * 60;
    case PurchasedItem::Item_InfiniteHeart60Min:
        return 60 * 60;
    case PurchasedItem::Item_InfiniteHeart120Min:
        return 120 * 60;
    default:
        return 0;
    }
}

std::optional<TimedBooster> TimedBoosterOf(PurchasedItem item) {
    // The ids run through every length of one booster before the next.
    constexpr std::array boosters{PurchasedItem::ItemPreGame_AddEatColor, PurchasedItem::ItemPreGame_AddBomb,
                                  PurchasedItem::ItemPreGame_MaxColorToPlane};
    constexpr std::array minutes{15, 30, 60};

    // Keeps the index below within 0 to 8. The ids 29 to 37 must stay contiguous, three lengths
    // for each of three boosters.
    if (item < PurchasedItem::ItemPreGame_AddEatColor_15 || item > PurchasedItem::ItemPreGame_AddPlane_60)
        return std::nullopt;
    const size_t index = engine::ToInt(item) - engine::ToInt(PurchasedItem::ItemPreGame_AddEatColor_15);
    // ItemPreGame_AddBomb_30 is 33, so the index is 4: 4 / 3 = 1 picks AddBomb and 4 % 3 = 1 picks
    // 30 minutes.
    return TimedBooster{boosters[index / minutes.size()], minutes[index % minutes.size()]};
}

} // namespace core
