#pragma once

#include "core/Ports.h"
#include "core/player/GameRewards.h"

namespace ads_analytics {

// The live features' reward window, through which the free-coins offer pays: it shows the bundle, flies it to the HUD
// and grants it. The application wires it; unwired, there is no window and nothing is paid.
class RewardWindow : public core::Port<RewardWindow> {
public:
    // `credited` runs in the frame that credits the bundle, `closed` once the window has gone.
    virtual void ShowFreeCoins(const core::GameRewards& /*rewards*/, engine::Action /*closed*/,
                               engine::Action /*credited*/) {}
};

} // namespace ads_analytics
