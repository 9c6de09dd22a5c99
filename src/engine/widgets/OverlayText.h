#pragma once

#include "engine/util/Math.h"

#include <string>
#include <vector>

namespace engine {

// Lines for developers, drawn over everything in bold italic. A line lasts one frame, so it is added in every Update.
class OverlayText {
public:
    struct Line {
        // In screen units from the top left.
        Vec2 position;
        std::string text;
        float size;
    };

    // The text may have colour tags, and is neither wrapped nor clipped.
    static void Add(Vec2 position, std::string text, float size = 24);
    // Those of the current frame or, between frames, of the last one.
    static const std::vector<Line>& Lines();
};

} // namespace engine
