#pragma once

#include "core/Ports.h"

namespace missions {

// What the mission tree tells the mission window, above it. The application wires it.
class MissionFollowers : public core::Port<MissionFollowers> {
public:
    // The missions changed under the window; it lists them anew when next shown.
    virtual void SetRefreshItems() {}
};

} // namespace missions
