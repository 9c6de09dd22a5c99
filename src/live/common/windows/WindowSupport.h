#pragma once

#include "core/player/GameRewards.h"

#include <string>

namespace engine {
class Node;
}

// What the windows of the live features share.
namespace live {

// The pre-level window of the current level, unless one is open already.
void OpenStageInfo();

// A tutorial is running now.
bool IsTutorialRunning();

// A reward entry as the reward lists show its amount: the coins, "X" and the count, or the length of a timed item as
// minutes with "m" under an hour and hours with "h" from then on.
std::string RewardAmountText(const core::GameRewards::RewardValue& reward);

// Fills a reward item of a list: its first picture shows the entry's icon, its first text the amount.
void FillRewardItem(engine::Node& item, const core::GameRewards::RewardValue& reward);

} // namespace live
