/*
 * Turns text into a colour, trying the exact lower-case names first and hexadecimal digits after
 * them.
 */
#include "engine/util/Math.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, uint32_t> Named[] = {
        {"white", 0xFFFFFFFF}, {"black", 0x000000FF},  {"red", 0xFF0000FF},    {"green", 0x008000FF},
        {"blue", 0x0000FFFF},  {"yellow", 0xFFFF00FF}, {"orange", 0xFFA500FF}, {"grey", 0x808080FF},
    };
    for (const auto& [name, rgba] : Named) {
        if (name == text)
            return FromRgba(rgba);
    }

    if (text.starts_with('#'))
        text.remove_prefix(1);
    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hexadecimal digit, so "12345G" ends early
    // and is refused.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, digits, 16).ptr != end)
        return std::nullopt;
    // "FF8000" gains an opaque alpha and becomes 0xFF8000FF.
    return FromRgba(text.size() == 6 ? digits << 8 | 0xFF : digits);
}

} // namespace engine
