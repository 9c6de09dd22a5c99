#pragma once

#include "engine/util/Handle.h"
#include "engine/util/Math.h"

#include <optional>

namespace engine {

// Hands the pointer to the widgets. Points are in screen units.
class PointerRouter {
public:
    // The object of the frontmost widget that blocks the pointer there, or null.
    static NodeHandle HitTest(Vec2 point);
    static bool IsOverWidget(Vec2 point) { return static_cast<bool>(HitTest(point)); }
    // The object that a tap there would reach: the control at or above the hit, else the hit itself.
    static NodeHandle TapTarget(Vec2 point);
    // Where the middle of a widget, or the origin of a plain object, shows. Nothing outside a canvas with a camera.
    static std::optional<Vec2> ScreenPointOf(Node& node);

    // For the runtime: fits the canvases to the screen and delivers this frame's input.
    static void Update();
};

} // namespace engine
