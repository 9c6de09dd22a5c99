#pragma once

#include "live/common/windows/ChallengeEmblem.h"

namespace live {

// The sandwich challenge's emblem in the challenge list.
//
//     {"type": "UISandwich_Reward", "root": "Root", "anim": "."}
class UISandwich_Reward final : public ChallengeEmblem {
public:
    static constexpr const char* AtlasName = "UISandwichChallenge_Reward";
    static constexpr const char* WinClip = "UISandwichReward";

    UISandwich_Reward() : ChallengeEmblem(AtlasName, WinClip) {}
};

} // namespace live
