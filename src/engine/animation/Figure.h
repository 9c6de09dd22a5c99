#pragma once

#include "engine/animation/ClipPlayer.h"

namespace engine {

// A skeletal figure: a tree of bones and pictures, with named animations that each start from the set-up pose.
// It is authored like a ClipPlayer, from which it also has TimeScale and Completed.
class Figure : public ClipPlayer {
public:
    void SetToSetupPose() { ReturnToRest(); }
    // Plays from the start. An unknown name is logged as an error.
    void SetAnimation(const std::string& name, bool loop);
    const std::string& AnimationName() const { return CurrentClipName(); }
};

} // namespace engine
