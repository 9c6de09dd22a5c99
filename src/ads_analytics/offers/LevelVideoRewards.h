#pragma once

#include "board/model/TBlockColor.h"
#include "core/Ports.h"

namespace ads_analytics {

// The level being played, onto whose board the reward of a video flies from the ad bubble. The application wires it;
// unwired, no level is played and nothing is granted.
class LevelVideoRewards : public core::Port<LevelVideoRewards> {
public:
    // Each is false when no level is played.
    virtual bool RewardVideoAddStep(int /*steps*/) { return false; }
    // Turns a piece of the board into `kind`.
    virtual bool RewardVideoChangeColor(board::TBlockColor /*kind*/, int /*hitPoints*/) { return false; }
};

} // namespace ads_analytics
