#pragma once

#include "core/Ports.h"

namespace missions {

// What the mission tree tells those that follow it from above: the story runner and the mission window. The
// application wires it.
class MissionFollowers : public core::Port<MissionFollowers> {
public:
    // A step of a mission that takes several was bought; its story plays that step.
    virtual void StartStepStory(int /*chapter*/, int /*id*/, int /*step*/) {}
    // The missions changed under the window; it lists them anew when next shown.
    virtual void ForgetShownMissions() {}
};

} // namespace missions
