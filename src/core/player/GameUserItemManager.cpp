/*
 * Keeps the player's stock of items, the price tables and the merge with the cloud's record. The
 * counts live in m_normalItems, where an item's id is its index, and are written as text to both
 * the LocalUser record and the DB. Adding and using also raise running totals of items received
 * and used. The merge compares those totals, not the counts, to see what the other side has that
 * this device lacks, then reloads the stock from the DB.
 */
#include "core/player/GameUserItemManager.h"

#include "core/Ports.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/util/Numbers.h"

namespace core {

using namespace engine;

namespace {

// Far beyond any real id. The table is as long as its largest one.
constexpr int LargestTableId = 9999;

constexpr std::array PreGameBoosters{PurchasedItem::ItemPreGame_MaxColorToPlane, PurchasedItem::ItemPreGame_AddEatColor,
                                     PurchasedItem::ItemPreGame_PlusStep, PurchasedItem::ItemPreGame_AddBomb};

// The zeros added at the end let callers index any slot below `length`, even when the text is
// short or was stored with fewer slots.
std::vector<int> SlotValues(std::string_view text, int length = GameUserItemManager::SlotCount) {
    return Util::StringToIntArray(text, length, 0);
}

// Sets the record's field and the stored value from one string, so that the two cannot drift
// apart.
void StoreSlotValues(const StoredKey& key, std::string& recordField, const std::vector<int>& values) {
    recordField = Util::IntArrayToString(values, '|');
    DB::SetString(key, recordField);
}

void AddToTotal(const StoredKey& key, std::string& recordField, int slot, int count) {
    // The list grows to reach the slot if that lies past SlotCount. Adding 3 to slot 1 of "5|2"
    // gives 5, 5 and then zeros.
    std::vector<int> totals = SlotValues(recordField, std::max(slot + 1, GameUserItemManager::SlotCount));
    totals[slot] = WrappingAdd(totals[slot], count);
    StoreSlotValues(key, recordField, totals);
}

// Unreadable counts become zeros instead of stopping the constructor. The stored text itself stays
// until the next Save.
std::vector<int> StoredCounts() {
    try {
        return DB::GetIntArray(keys::FreeItems, 0, GameUserItemManager::SlotCount);
    } catch (const FormatError& error) {
        Debug::LogErrorFormat("the stored value {} is unreadable ({}) and counts as absent", keys::FreeItems,
                              error.what());
        return std::vector<int>(GameUserItemManager::SlotCount);
    }
}

// Both readers go up to row[3], so a shorter row has to be refused before they index it.
void RequireFourFields(const Config::Fields& row) {
    if (row.size() < 4)
        throw FormatError(fmt::format("the row {} needs four fields", row.front()));
}

void CountBoosterUse() {
    const int earlierUses = DB::GetInt(keys::TotalUsedPreGameItemCount);
    // The count is read before this use is added, so the score is sent on the second use: the
    // first finds 0, the second 1, the third 2.
    if (earlierUses == 1)
        AnalyticsReports::Get().AddHighValueUserScore("UseBooster");
    DB::SetInt(keys::TotalUsedPreGameItemCount, WrappingAdd(earlierUses, 1));
}

} // namespace

const ItemData& GameUserItem::ItemData() const {
    return GameUserItemManager::Instance().ConfigItems.at(ToInt(Item));
}

GameUserItemManager::GameUserItemManager() {
    LoadConfigItems();
    LoadItemData();
}

// A reader can run a second time, on the built-in table, after failing on the downloaded one. Each
// must therefore replace what is there, not add to it.
void GameUserItemManager::LoadConfigItems() {
    Config::LoadWithFallback("Items", [this](const std::string& text) { ReadItems(text); });
    Config::LoadWithFallback("ItemPacks", [this](const std::string& text) { ReadItemPacks(text); });
}

void GameUserItemManager::ReadItems(const std::string& text) {
    // Rows are gathered here first, so a bad row throws before ConfigItems is touched. When an id
    // occurs twice, the later row wins.
    std::map<int, ItemData> rows;
    Config::ForEachRecord(text, [&rows](const Config::Fields& row) {
        RequireFourFields(row);
        const int id = ParseInt(row[0]);
        if (id < 0 || id > LargestTableId)
            throw FormatError(fmt::format("{} is not an item id", id));
        rows[id] = {static_cast<PurchasedItem>(id), ParseInt(row[2]), ParseInt(row[3])};
    });

    // Ids 0, 2 and 5 count as 3 available items but make a table of 6. The gaps hold default rows
    // with price 0, and an empty table still gets one such row.
    availableItemsNum = Count(rows);
    ConfigItems.assign(rows.empty() ? 1 : rows.rbegin()->first + 1, {});
    for (const auto& [id, row] : rows)
        ConfigItems[id] = row;
}

void GameUserItemManager::ReadItemPacks(const std::string& text) {
    // Drops the packs of an earlier load, including those read before a bad row threw.
    ConfigItemPacks.clear();
    Config::ForEachRecord(text, [this](const Config::Fields& row) {
        RequireFourFields(row);
        ConfigItemPacks.push_back({ParseInt(row[2]), CapsConfig::TranslateStrToRewards(row[3])});
    });
}

void GameUserItemManager::LoadItemData() {
    LocalUser& user = LocalUser::Current();
    user.Items = DB::GetString(keys::FreeItems);
    user.Items_Get = DB::GetString(keys::Items_Get);
    user.Items_Use = DB::GetString(keys::Items_Use);
    // A save from before the totals were kept.
    if (DB::HasKey(keys::FreeItems) && !DB::HasKey(keys::Items_Get)) {
        // Without this, holding 5 items with no total would make a cloud total of 5 look like 5
        // new ones, and the merge would give 10.
        user.Items_Get = user.Items;
        DB::SetString(keys::Items_Get, user.Items_Get);
    }

    m_normalItems.clear();
    // The size before each push is the new slot's id, which keeps index and id equal.
    for (const int count : StoredCounts())
        m_normalItems.push_back({static_cast<PurchasedItem>(m_normalItems.size()), count});
}

const GameUserItem* GameUserItemManager::GetItem(PurchasedItem item) const {
    const int slot = ToInt(item);
    return slot >= 0 && slot < Count(m_normalItems) ? &m_normalItems[slot] : nullptr;
}

int GameUserItemManager::GetItemCount(PurchasedItem item) const {
    const GameUserItem* slot = GetItem(item);
    return slot ? slot->Count : 0;
}

int GameUserItemManager::GetAllItemsCount() const {
    int total = 0;
    for (const GameUserItem& slot : m_normalItems)
        total = WrappingAdd(total, slot.Count);
    return total;
}

void GameUserItemManager::AddItem(PurchasedItem item, int count, int /*timelimit*/) {
    // These two kinds return before the range check, so their ids need no slot, and neither the
    // stock nor the totals change.
    if (UnlimitedHeartSeconds(item) > 0) {
        TimedGoods::Get().StartFreeHeart(item, count);
        return;
    }
    if (TimedBoosterOf(item)) {
        TimedGoods::Get().ExtendBooster(item);
        return;
    }

    const int slot = ToInt(item);
    if (slot < 0 || slot >= SlotCount)
        throw std::out_of_range(fmt::format("there is no item {}", slot));
    m_normalItems[slot].Count = WrappingAdd(m_normalItems[slot].Count, count);
    AddToTotal(keys::Items_Get, LocalUser::Current().Items_Get, slot, count);
    Save();
}

bool GameUserItemManager::UseItem(PurchasedItem item, int count) {
    // The test for a slot matters when `count` is 0: an id without one has a count of 0, and 0 < 0
    // would let it through.
    if (item == PurchasedItem::None || !GetItem(item) || GetItemCount(item) < count)
        return false;

    const int slot = ToInt(item);
    m_normalItems[slot].Count = WrappingSubtract(m_normalItems[slot].Count, count);
    AddToTotal(keys::Items_Use, LocalUser::Current().Items_Use, slot, count);
    Save();
    AnalyticsReports::Get().UseItem(item, count, "UseItem", "UseItem");
    if (Contains(PreGameBoosters, item))
        CountBoosterUse();
    return true;
}

void GameUserItemManager::Save() {
    std::vector<int> counts;
    counts.reserve(m_normalItems.size());
    for (const GameUserItem& slot : m_normalItems)
        counts.push_back(slot.Count);
    StoreSlotValues(keys::FreeItems, LocalUser::Current().Items, counts);
}

bool GameUserItemManager::MergeFromServer() {
    LocalUser& device = LocalUser::Current();
    LocalUser& cloud = LocalUser::Server();
    // A cloud record without totals has its counts taken as received, just as LoadItemData does
    // for an old save.
    if (cloud.Items_Get.empty() && cloud.Items_Use.empty())
        cloud.Items_Get = cloud.Items;

    std::vector<int> counts = SlotValues(device.Items);
    std::vector<int> received = SlotValues(device.Items_Get);
    std::vector<int> used = SlotValues(device.Items_Use);
    const std::vector<int> cloudReceived = SlotValues(cloud.Items_Get);
    const std::vector<int> cloudUsed = SlotValues(cloud.Items_Use);

    bool changed = false;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Only what the cloud has beyond this device counts, and 64 bits keep the difference from
        // overflowing. Say the device received 10, used 4 and holds 6, and the cloud received 12
        // and used 7. Then 2 are gained and 3 spent, which leaves 5.
        const int64_t gained = std::max<int64_t>(int64_t{cloudReceived[slot]} - received[slot], 0);
        const int64_t spent = std::max<int64_t>(int64_t{cloudUsed[slot]} - used[slot], 0);
        changed = changed || gained > 0 || spent > 0;
        counts[slot] =
            static_cast<int>(std::clamp<int64_t>(counts[slot] + gained - spent, 0, std::numeric_limits<int>::max()));
        // Taking the larger totals makes the merge repeatable: a second run with the same cloud
        // record finds nothing gained or spent.
        received[slot] = std::max(received[slot], cloudReceived[slot]);
        used[slot] = std::max(used[slot], cloudUsed[slot]);
    }
    if (!changed)
        return false;

    StoreSlotValues(keys::FreeItems, device.Items, counts);
    StoreSlotValues(keys::Items_Get, device.Items_Get, received);
    StoreSlotValues(keys::Items_Use, device.Items_Use, used);
    // Must follow the three stores, as it reads them back. Without it m_normalItems would keep the
    // old counts, and the next Save would write them over the merged ones.
    LoadItemData();
    return true;
}

// An id outside the table or a pack size of 0 gives 0, which also avoids dividing by zero. The
// division truncates: 100 for 3 is 33 each.
int GameUserItemManager::GetItemUnitPrice(PurchasedItem item) const {
    const int id = ToInt(item);
    if (id < 0 || id >= Count(ConfigItems) || ConfigItems[id].CountPerBuy == 0)
        return 0;
    return static_cast<int>(int64_t{ConfigItems[id].Price} / ConfigItems[id].CountPerBuy);
}

bool GameUserItemManager::IsInGameItem(PurchasedItem item) {
    return item == PurchasedItem::ItemInGame_Hammer || item == PurchasedItem::ItemInGame_KnifeFork ||
           item == PurchasedItem::ItemInGame_Glove;
}

} // namespace core
