#pragma once

#include "core/Ports.h"

namespace buildings {

// The window in which the player chooses a building's style, which the town's windows own, above. A long press on a
// building opens it; the application wires it.
class StyleWindow : public core::Port<StyleWindow> {
public:
    // Opens it for the group, as a long press on one of its buildings does.
    virtual void Pop(int /*groupId*/) {}
};

} // namespace buildings
