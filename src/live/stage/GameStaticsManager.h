#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/PurchasedItem.h"

#include <string_view>
#include <vector>

namespace board {
enum class TGameFailReason : int;
}

namespace live {

// What the player has spent on the level in progress, for its analytics. It is cleared only when a level is entered
// from the map, so a restart adds to it and the events after the level still see it.
class GameStaticsManager : public core::SingletonClass<GameStaticsManager> {
public:
    void Clear() { *this = {}; }

    // An entry for each pre-level booster: whether it was chosen, and how many were won by video.
    void SetPreGameItem(std::vector<bool> chosen) { useList = std::move(chosen); }
    void SetPreGameItemADS(std::vector<int> won) { ADSList = std::move(won); }
    void AddItemAfterGame_PlusStep() { ++ItemAfterGame_PlusStep; }
    void AddADS_PlusStep() { ++ADS_PlusStep; }
    void AddInGameItem(core::PurchasedItem item) { InGameItem.push_back(item); }
    void AddFeastItem(core::PurchasedItem item, int count);
    void SetInGameLeftSteps(int steps) { InGameLeftSteps = steps; }

    int GetItemAfterGame_PlusStep() const { return ItemAfterGame_PlusStep; }
    int GetADS_PlusStep() const { return ADS_PlusStep; }
    board::TGameFailReason GetGameFailReason() const { return GameFailReason; }
    int GetUsedItemCount() const;
    // All that the player holds.
    int getUserItemsCount() const;
    // The price of what was used; the feast's items are free.
    int GetConsumeCoins() const;
    // The moves left that are not owed to extensions.
    int GetLeftSteps() const;

    static void Log(std::string_view str);

    // Move extensions: bought, and won by video.
    int ItemAfterGame_PlusStep = 0;
    int ADS_PlusStep = 0;
    board::TGameFailReason GameFailReason{};
    std::vector<bool> useList;
    std::vector<int> ADSList;
    std::vector<core::PurchasedItem> feastList;
    std::vector<core::PurchasedItem> InGameItem;
    int InGameLeftSteps = 0;
};

} // namespace live
