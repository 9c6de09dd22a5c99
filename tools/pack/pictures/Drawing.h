#pragma once

#include "engine/render/Bitmap.h"

namespace pack {

// An SVG document, or a part of one, with the size that it is wanted at.
struct Drawing {
    std::string markup;
    // The id of the only element to draw; empty for all.
    std::string element;
    // The part to take, from the document's top left.
    std::optional<engine::Rect> box;
    // In logical pixels.
    std::optional<engine::Vec2> size;
    float scale = 1;

    // Equal for drawings that give the same pixels.
    std::string Key() const;
    engine::Bitmap Render() const;
};

// The smallest rectangle that holds every pixel that shows, from the top left; empty when none does.
engine::Rect VisibleBounds(const engine::Bitmap& bitmap);

} // namespace pack
