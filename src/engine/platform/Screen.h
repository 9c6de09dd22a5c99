#pragma once

#include "engine/util/Math.h"

namespace engine {

// The screen as the game sees it: 1080 units high whatever the window's size, with the origin at the bottom left.
class Screen {
public:
    static constexpr int DesignHeight = 1080;

    static int Width();
    static int Height() { return DesignHeight; }
    static Vec2 Size() { return {Width(), Height()}; }

    // The window's real size. Only drawing and input need it.
    static Vec2Int Pixels();
    static void SetPixels(Vec2Int pixels);
};

} // namespace engine
