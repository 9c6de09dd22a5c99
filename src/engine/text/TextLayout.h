#pragma once

#include "engine/text/TextStyle.h"

#include <limits>
#include <vector>

namespace engine {

struct Font;

struct PlacedGlyph {
    const Font* font = nullptr;
    uint32_t index = 0;
    // On the baseline.
    Vec2 position;
    float size = 0;
    std::optional<Color> color;
    bool italic = false;
};

// A text shaped, broken into lines and placed in a box. Positions count from the top left of the box, with y upwards.
struct TextLayout {
    // For a side of the box that has no limit; the text then starts at that side's origin, whatever its alignment.
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    // In drawing order.
    std::vector<PlacedGlyph> glyphs;
    // The x of a caret before each character that shows, and after the last.
    std::vector<float> carets;
    // Of the lines together.
    Vec2 size{0};
    // After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    // False when even the size it shrank to leaves the text wider or taller than the box, or breaks a word.
    bool fits = true;

    static TextLayout Build(std::string_view text, const TextStyle& style, Vec2 box);
};

} // namespace engine
