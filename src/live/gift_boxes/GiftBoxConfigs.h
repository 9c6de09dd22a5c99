#pragma once

#include "live/common/FeatureLog.h"
#include "live/gift_boxes/GameGiftBox.h"

#include <optional>
#include <string>
#include <vector>

namespace live {

// The box assets: JSON records at their built-in paths, {"GiftBox": {...}} or {"AllGiftBox": [...]}. A missing or
// unreadable asset is logged and gives no box. The boxes come back with their rewards read.
std::optional<GameGiftBox> LoadGiftBox(const std::string& path, const FeatureLog& log);
std::vector<GameGiftBox> LoadGiftBoxes(const std::string& path, const FeatureLog& log);
std::vector<GameGiftBox_Store> LoadStoreGiftBoxes(const std::string& path, const FeatureLog& log);

// The order in which the lists offer their boxes; boxes of one threshold keep their order.
template <class Box>
void SortByThreshold(std::vector<Box>& boxes) {
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return a.minPurchaseTotal < b.minPurchaseTotal; });
}

// The first box at or above a threshold of 0, else the last; -1 for an empty list.
template <class Box>
int FirstOnSale(const std::vector<Box>& boxes) {
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        if (boxes[i].minPurchaseTotal >= 0)
            return i;
    }
    return static_cast<int>(boxes.size()) - 1;
}

} // namespace live
