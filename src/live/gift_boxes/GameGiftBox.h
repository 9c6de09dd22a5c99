#pragma once

#include "core/player/GameRewards.h"

#include <string>

namespace live {

// A bundle of coins and items on offer, as assets/resources/Config/GiftBox describes it.
struct GameGiftBox {
    // Reads `gameRewards` from its text.
    void Load();

    // A text key.
    std::string showName;
    // The index of its offer in PaymentManager's catalogue.
    int code = 0;
    // The share of its worth that the box is said to cost, from 0 to 1.
    float fakeMuti = 1;
    // Lists are ordered by it, and their first box at or above zero is the one on offer.
    float minPurchaseTotal = 0;
    std::string gameRewards_str;
    core::GameRewards gameRewards;
};

// The box that the store features.
struct GameGiftBox_Store : GameGiftBox {
    // Each is the name of a sprite.
    NAMED_MEMBER_ENUM(RebbionColor, Pupple, Red, Blue);

    bool isHot = false;
    RebbionColor color = RebbionColor::Pupple;
};

} // namespace live
