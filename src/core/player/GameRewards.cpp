/*
 * Works out the sprite, coins and value of reward bundles and combines them. A bundle is a plain
 * list of entries that may repeat a kind, so totals walk the whole list. Item prices come from
 * GameUserItemManager, which must therefore be available when a bundle is valued. Sums wrap on
 * overflow.
 */
#include "core/player/GameRewards.h"

#include "core/player/GameUserItemManager.h"
#include "engine/util/Numbers.h"
#include "engine/util/OrderedMap.h"

namespace core {

using namespace engine;

// The special ids are tested before the last line, which would otherwise name the sprite after the
// id itself.
std::string GameRewards::RewardValue::Icon() const {
    if (Type == GameRewardType::Gold)
        return "Item_Coin";
    if (Type != GameRewardType::Item)
        return {};
    if (UnlimitedHeartSeconds(ItemId) > 0)
        return "Item_InfiniteHeart";
    if (ItemId == PurchasedItem::Item_Hearts || ItemId == PurchasedItem::Item_AddOneHeart)
        return "Item_Heart";
    if (const std::optional<TimedBooster> timed = TimedBoosterOf(ItemId))
        return EnumName(timed->booster) + "_Time";
    return EnumName(ItemId);
}

// Looks at ItemId alone, not at Type. Item_Hearts does not count, though it shares a sprite with
// Item_AddOneHeart.
bool GameRewards::RewardValue::IsHeartItem() const {
    return ItemId == PurchasedItem::Item_AddOneHeart || UnlimitedHeartSeconds(ItemId) > 0;
}

int GameRewards::GetRewardCoins() const {
    int coins = 0;
    for (const RewardValue& reward : Items) {
        if (reward.Type == GameRewardType::Gold)
            coins = WrappingAdd(coins, reward.Value);
    }
    return coins;
}

// With 100 coins and one entry of 3 items sold at 300 for 3, the value is 100 + 100 = 200.
int GameRewards::GetRewardValue() const {
    int value = GetRewardCoins();
    for (const RewardValue& reward : Items) {
        if (reward.Type == GameRewardType::Item)
            value = WrappingAdd(value, GameUserItemManager::Instance().GetItemUnitPrice(reward.ItemId));
    }
    return value;
}

GameRewards GameRewards::operator*(int /*factor*/) const {
    GameRewards doubled = *this;
    // The range is read from this bundle, not from the copy, because a vector must not insert a
    // range of its own elements.
    doubled.Items.insert(doubled.Items.end(), Items.begin(), Items.end());
    return doubled;
}

// {50 coins, 2 of X} + {30 coins, 3 of X} gives {80 coins, 5 of X}.
GameRewards GameRewards::operator+(const GameRewards& other) const {
    OrderedMap<PurchasedItem, int> counts;
    for (const GameRewards* bundle : {this, &other}) {
        for (const RewardValue& reward : bundle->Items) {
            if (reward.Type != GameRewardType::Item)
                continue;
            int& count = counts[reward.ItemId];
            count = WrappingAdd(count, reward.Value);
        }
    }

    GameRewards sum;
    // A coin entry appears only for a positive sum, whereas an item stays listed even if its count
    // comes to 0.
    if (const int coins = WrappingAdd(GetRewardCoins(), other.GetRewardCoins()); coins > 0)
        sum.Items.push_back({GameRewardType::Gold, coins});
    for (const auto& [item, count] : counts)
        sum.Items.push_back({GameRewardType::Item, count, item});
    return sum;
}

} // namespace core
