/*
 * Splits, trims, replaces, recases and formats UTF-8 text. Whatever must see whole characters goes
 * through TakeCharacter, which decodes one character from the front of a view and puts a
 * replacement character in place of malformed bytes. The splitting functions share one loop and
 * differ only in how they find the next separator. FormatPattern copies a pattern and hands each
 * braced part to FillPlaceholder, which relies on the number parsers for its index and digits.
 * Trim, StripByteOrderMark and Utf16Prefix return views into the caller's text, so that text must
 * outlive the result.
 */
#include "engine/util/Strings.h"

#include "engine/util/Numbers.h"

#include <fmt/format.h>

#include <clocale>
#include <cwctype>

namespace engine {

namespace {

// ASCII white space only; a no-break space is not trimmed.
constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
constexpr char32_t Replacement = 0xFFFD;

// `find` gives an offset within the rest of the text, or npos. With Keep, "a,,b" gives "a", "" and
// "b", a trailing separator gives a last empty part, and an empty text gives one empty part.
template <class FindSeparator>
std::vector<std::string> SplitWith(std::string_view text, size_t separatorSize, EmptyParts empty, FindSeparator find) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would match at offset 0 for ever, so the whole text becomes one part
        // instead.
        const size_t end = separatorSize == 0 ? std::string_view::npos : find(text);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep)
            parts.emplace_back(part);
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + separatorSize);
    }
}

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The first byte goes before any check, so even malformed text gets shorter with each call and
    // the callers' loops end.
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // 0x80 to 0xBF cannot start a character, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 lie beyond Unicode.
    if (lead < 0xC2 || lead > 0xF4)
        return Replacement;

    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes. The bytes E2 82 AC give 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence is not consumed, so an E2 followed by "A" gives a
        // replacement character and then the "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The least value that needs each length; anything smaller is an overlong form, such as E0 80
    // 80 for zero.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < Smallest[following] || character > 0x10FFFF || surrogate ? Replacement : character;
}

int Utf16Units(char32_t character) {
    // Characters above 0xFFFF take a surrogate pair in UTF-16.
    return character > 0xFFFF ? 2 : 1;
}

std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    // A locale of its own, made once, keeps the result independent of the process locale. If
    // C.UTF-8 is not available, the plain C locale stands in.
    static const locale_t unicode = [] {
        const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return locale ? locale : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    // Pure ASCII can be mapped byte by byte, without decoding.
    if (std::ranges::all_of(text, [](char byte) { return (byte & 0x80) == 0; })) {
        std::string mapped(text);
        for (char& byte : mapped)
            byte = static_cast<char>(map(byte, unicode));
        return mapped;
    }
    // Each character maps to exactly one other, so "ß" does not become "SS". Malformed bytes come
    // back as replacement characters on this path.
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters)
        character = map(character, unicode);
    return EncodeUtf8(characters);
}

// `placeholder` is what stands between the braces.
std::string FillPlaceholder(std::string_view placeholder, const std::vector<std::string>& values) {
    const size_t colon = placeholder.find(':');
    // An index that is not a number makes ParseInt throw FormatError, the same type as an index
    // out of range.
    const int index = ParseInt(placeholder.substr(0, colon));
    if (index < 0 || index >= std::ssize(values))
        throw FormatError(fmt::format("there is no value for {{{}}}", placeholder));

    const std::string& value = values[index];
    const std::string_view style = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
    const std::optional<int64_t> number = TryParseLong(value);
    // Only "D" with digits after it has an effect, and only on a value that is a whole number;
    // otherwise the value goes in as it is.
    if (!number || style.size() < 2 || (style[0] != 'D' && style[0] != 'd'))
        return value;
    const int digits = std::clamp(ParseInt(style.substr(1)), 0, 99);
    // The width includes the minus sign, so it grows by one for negative numbers: with D3, 7 gives
    // "007" and -7 gives "-007".
    return fmt::format("{:0{}}", *number, digits + (*number < 0 ? 1 : 0));
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    return SplitWith(text, separator.size(), empty, [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyParts empty) {
    // Each byte of `separators` counts as a separator by itself, so they must be ASCII characters.
    return SplitWith(text, 1, empty, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::to_string(fmt::join(parts, separator));
}

std::string Join(const std::vector<int>& numbers, std::string_view separator) {
    return fmt::to_string(fmt::join(numbers, separator));
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool HasText(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` matches everywhere without moving `start`, and the loop would not end.
    if (from.empty())
        return std::string(text);
    std::string replaced;
    size_t start = 0;
    // The search resumes behind the match in the original text, so inserted text is not searched
    // again: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
        replaced.append(text.substr(start, found - start)).append(to);
        start = found + from.size();
    }
    return replaced.append(text.substr(start));
}

std::string_view StripByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

std::string ToLower(std::string_view text) {
    return MapCase(text, towlower_l);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, towupper_l);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The lead takes the highest bits and each later byte six more: 0xE9 becomes C3 A9.
        bytes += static_cast<char>(Leads[following] | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return bytes;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty())
        units += Utf16Units(TakeCharacter(text));
    return units;
}

std::string_view Utf16Prefix(std::string_view text, int units) {
    for (std::string_view rest = text; !rest.empty();) {
        // Measured before the next character is taken, so the cut falls between characters. With
        // one unit left, a character that needs two is dropped whole.
        const size_t taken = text.size() - rest.size();
        units -= Utf16Units(TakeCharacter(rest));
        if (units < 0)
            return text.substr(0, taken);
    }
    return text;
}

std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        // Doubled braces must be tested before single ones: "{{0}}" gives the literal text "{0}".
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
        } else if (rest.front() == '{' || rest.front() == '}') {
            const size_t close = rest.find('}');
            // Zero means a closing brace with no opening one; npos means an opening brace that is
            // never closed.
            if (close == 0 || close == std::string_view::npos)
                throw FormatError(fmt::format("unmatched brace in \"{}\"", pattern));
            // The value goes straight into the result, so braces inside it are not read as
            // placeholders.
            text += FillPlaceholder(rest.substr(1, close - 1), values);
            rest.remove_prefix(close + 1);
        } else {
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}

} // namespace engine
