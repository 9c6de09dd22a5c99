#pragma once

#include "core/player/GameRewards.h"
#include "engine/util/Handle.h"

#include <memory>
#include <string>

namespace engine {
class SpriteAtlas;
}

namespace live {

// The words under a reward's icon, as every offer and reward window shows them: the amount of coins, the time that a
// timed item gives ("30m", "1h"), or "X" and the count.
std::string RewardItemText(const core::GameRewards::RewardValue& reward);

// Dresses the first image at or below the object with the reward's icon from the props atlas, and the first text with
// the words above. Either may be missing.
void ShowRewardItem(const engine::NodeHandle& item, const core::GameRewards::RewardValue& reward,
                    const std::shared_ptr<engine::SpriteAtlas>& props);

} // namespace live
