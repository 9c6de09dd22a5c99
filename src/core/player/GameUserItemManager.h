#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/GameRewards.h"

#include <vector>

namespace core {

// A row of the table "Items".
struct ItemData {
    PurchasedItem Item{};
    int Price = 0;
    int CountPerBuy = 1;
};

// A row of the table "ItemPacks": one rung of the ladder of continues.
struct ItemPack {
    int Coin = 0;
    GameRewards items;
};

enum class UserItemType { Normal };

// One slot of the player's stock.
struct GameUserItem {
    PurchasedItem Item{};
    int Count = 0;
    UserItemType Type = UserItemType::Normal;

    // Throws for an id beyond the table.
    const core::ItemData& ItemData() const;
};

// The player's items and their prices. Beside the counts it keeps the totals ever received and used, from which the
// counts of two devices can be merged.
class GameUserItemManager : public Manager<GameUserItemManager> {
public:
    static constexpr const char* DuplicateError = "重复的单例:GameUserItemManager";
    static constexpr int SlotCount = engine::ToInt(PurchasedItem::None);

    GameUserItemManager();

    // A downloaded table that cannot be read is logged and the built-in one used.
    void LoadConfigItems();
    void LoadItemData();
    void Reset() { LoadItemData(); }

    // Null for an id without a slot. Good until the stock is loaded again.
    const GameUserItem* GetItem(PurchasedItem item) const;
    int GetItemCount(PurchasedItem item) const;
    int GetAllItemsCount() const;

    // Unlimited hearts and timed boosters go to their features instead of being counted.
    void AddItem(PurchasedItem item, int count = 1, int timelimit = 0);
    void AddItem(const GameRewards::RewardValue& reward) { AddItem(reward.ItemId, reward.Value); }
    // False, with nothing taken, when too few are held.
    bool UseItem(PurchasedItem item, int count = 1);

    // Brings in what LocalUser::Server has received and used beyond this device. True when that was anything.
    bool MergeFromServer();

    int GetItemUnitPrice(PurchasedItem item) const;
    int AvailableItemNum() const { return availableItemsNum; }
    static bool IsInGameItem(PurchasedItem item);

    // Indexed by id.
    std::vector<ItemData> ConfigItems;
    std::vector<ItemPack> ConfigItemPacks;

private:
    void ReadItems(const std::string& text);
    void ReadItemPacks(const std::string& text);
    void Save();

    int availableItemsNum = 0;
    std::vector<GameUserItem> m_normalItems;
};

} // namespace core
