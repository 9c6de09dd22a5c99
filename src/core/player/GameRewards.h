#pragma once

#include "core/player/PurchasedItem.h"

#include <string>
#include <vector>

namespace core {

NAMED_ENUM(GameRewardType, None, Gold, PetPoint, Item, Gift);

// A bundle of rewards, as the features hand them to one another. CapsConfig::TranslateStrToRewards reads one from text.
class GameRewards {
public:
    struct RewardValue {
        GameRewardType Type = GameRewardType::None;
        int Value = 0;
        PurchasedItem ItemId{};
        int TimeLimit = 0;

        // A sprite of the atlas "UIProps"; empty for a kind that has none.
        std::string Icon() const;
        bool IsHeartItem() const;

        bool operator==(const RewardValue&) const = default;
    };

    int GetRewardCoins() const;
    // The coins plus one unit price for each item entry, whatever its count.
    int GetRewardValue() const;

    // Every entry twice, whatever the factor.
    GameRewards operator*(int factor) const;
    // The coins first, then the items summed by id. Pet points, gifts and time limits are dropped.
    GameRewards operator+(const GameRewards& other) const;
    bool operator==(const GameRewards&) const = default;

    std::vector<RewardValue> Items;
};

} // namespace core
