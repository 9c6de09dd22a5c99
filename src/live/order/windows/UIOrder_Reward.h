#pragma once

#include "live/common/windows/ChallengeEmblem.h"

namespace live {

// The order challenge's emblem in the challenge list.
//
//     {"type": "UIOrder_Reward", "root": "Root", "anim": "."}
class UIOrder_Reward final : public ChallengeEmblem {
public:
    static constexpr const char* AtlasName = "UIOrderChallenge_Reward";
    static constexpr const char* WinClip = "UIOrderReward";

    UIOrder_Reward() : ChallengeEmblem(AtlasName, WinClip) {}
};

} // namespace live
