/*
 * Splits marked-up text into the characters that show and a style for each of them. ParseMarkup
 * walks the decoded text once and offers each possible tag to OpenTags, which either changes its
 * state and has the tag removed, or refuses it so that it stays as text.
 */
#include "engine/text/Markup.h"

#include "engine/util/Strings.h"

#include <charconv>

namespace engine {

namespace {

// Counts the closing bracket, so a tag may hold 23 characters between its brackets.
constexpr size_t LongestTag = 24;
constexpr int LargestTaggedSize = 500;

// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : m_style(style) {}

    // False for something that is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("color="))
            return Open(m_colors, Color::Parse(Replace(tag.substr(tag.find('=') + 1), "\"", "")));
        if (tag.starts_with("size="))
            return Open(m_scales, ParseScale(tag.substr(tag.find('=') + 1)));
        if (tag == "/color")
            return Close(m_colors);
        if (tag == "/size")
            return Close(m_scales);
        if (tag == "i" || tag == "/i") {
            // Italic is a flag and not a stack, so one closing tag ends any number of opening
            // ones. It cannot undo the italic of the style itself.
            m_italic = tag == "i";
            return true;
        }
        // Every font is bold already.
        return tag == "b" || tag == "/b";
    }

    CharacterStyle Current() const {
        return {m_colors.empty() ? std::nullopt : std::optional(m_colors.back()),
                m_scales.empty() ? 1 : m_scales.back(), m_italic || m_style.italic};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing to close is still taken out of the text.
        if (!stack.empty())
            stack.pop_back();
        return true;
    }

    std::optional<float> ParseScale(std::string_view text) const {
        int size = 0;
        const char* end = text.data() + text.size();
        // Trailing characters, as in "20px", leave the pointer short of the end. A number too
        // large for an int leaves size at 0, which is refused as well.
        if (std::from_chars(text.data(), end, size).ptr != end || size <= 0 || size > LargestTaggedSize)
            return std::nullopt;
        // In a text of size 20, a tag of 30 gives 1.5. Nested sizes replace one another and do not
        // multiply, as each is measured against the style.
        return static_cast<float>(size) / std::max(m_style.size, 1.0f);
    }

    const TextStyle& m_style;
    std::vector<Color> m_colors;
    std::vector<float> m_scales;
    bool m_italic = false;
};

} // namespace

StyledText ParseMarkup(std::string_view text, const TextStyle& style) {
    const std::u32string source = DecodeUtf8(text);
    StyledText result;
    OpenTags tags(style);
    for (size_t i = 0; i < source.size(); ++i) {
        const char32_t character = source[i] == U'\t' ? U' ' : source[i];
        if (style.rich && character == U'<') {
            const std::u32string_view ahead = std::u32string_view(source).substr(i + 1, LongestTag);
            const size_t length = ahead.find(U'>');
            if (length != ahead.npos && tags.Apply(EncodeUtf8(ahead.substr(0, length)))) {
                // Stops on the closing bracket, which the loop's own step then passes: for "<i>"
                // at 0, i becomes 2 and then 3.
                i += length + 1;
                continue;
            }
        }
        // Other control characters, such as a carriage return, are dropped. Both lists grow
        // together, so an index means the same character in each.
        if (character >= U' ' || character == U'\n') {
            result.characters += character;
            result.styles.push_back(tags.Current());
        }
    }
    return result;
}

} // namespace engine
