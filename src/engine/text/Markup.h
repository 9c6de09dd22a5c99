#pragma once

#include "engine/text/TextStyle.h"

#include <vector>

namespace engine {

// How one character differs from the rest of its text.
struct CharacterStyle {
    std::optional<Color> color;
    // A factor on the text's size.
    float scale = 1;
    bool italic = false;
};

// The characters that show, each with its style.
struct StyledText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

// Takes out the tags that a rich style knows. Any other, and any malformed one, stays as text.
StyledText ParseMarkup(std::string_view text, const TextStyle& style);

} // namespace engine
