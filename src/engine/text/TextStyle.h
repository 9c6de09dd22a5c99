#pragma once

#include "engine/util/Enum.h"
#include "engine/util/Math.h"

#include <string>

namespace engine {

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(VerticalAlign, Top, Middle, Bottom);

// Everything that decides where the glyphs of a text go.
struct TextStyle {
    // A family name; empty for the game's own. Characters that it lacks come from the fallback fonts.
    std::string font;
    float size = 40;
    // With `shrink`, a text that does not fit its box is set smaller, down to `minSize`.
    bool shrink = true;
    float minSize = 12;
    bool wrap = true;
    // Reads <color=...>, <size=...>, <b> and <i> as markup.
    bool rich = true;
    bool italic = false;
    float lineSpacing = 1;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    bool operator==(const TextStyle&) const = default;
};

// What is drawn around the glyphs. Lengths are for the style's full size and shrink with the text.
struct TextEffects {
    float outline = 0;
    Color outlineColor = Color::Black();
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.35f};
};

} // namespace engine
