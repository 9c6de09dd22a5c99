/*
 * Reads and writes numbers by means that ignore the locale, and narrows doubles to integers. The
 * numeric TryParse functions share one template and report failure as an empty optional; the Parse
 * functions wrap them and turn that into a FormatError that quotes the text. The rounding
 * functions round as a double first and then go through one range-checked cast.
 */
#include "engine/util/Numbers.h"

#include "engine/util/Strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a plus sign, so one is dropped here; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Overflow shows in ec, trailing text in ptr: "12x" stops at the x.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    // from_chars also reads "inf" and "nan", which are refused here.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

template <class T>
T OrThrow(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value)
        throw FormatError(fmt::format("\"{}\" is not {}", Utf16Prefix(text, 40), expected));
    return *value;
}

template <class T>
T Truncate(double value) {
    // The lowest integer is a negated power of two, so it and its negation are exact as doubles,
    // while the largest int64_t would round up. NaN fails both comparisons and so gives the
    // lowest.
    constexpr T lowest = std::numeric_limits<T>::min();
    return value > static_cast<double>(lowest) && value < -static_cast<double>(lowest) ? static_cast<T>(value) : lowest;
}

} // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    return TryParse<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

int ParseInt(std::string_view text) {
    return OrThrow(TryParseInt(text), text, "a whole number");
}

int64_t ParseLong(std::string_view text) {
    return OrThrow(TryParseLong(text), text, "a whole number");
}

float ParseFloat(std::string_view text) {
    return OrThrow(TryParseFloat(text), text, "a number");
}

double ParseDouble(std::string_view text) {
    return OrThrow(TryParseDouble(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return OrThrow(TryParseBool(text), text, "true or false");
}

std::string ToText(float value) {
    return fmt::to_string(value);
}

std::string ToText(double value) {
    return fmt::to_string(value);
}

std::string ToText(int value) {
    return std::to_string(value);
}

std::string ToText(int64_t value) {
    return std::to_string(value);
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

int TruncateToInt(double value) {
    return Truncate<int>(value);
}

int64_t TruncateToLong(double value) {
    return Truncate<int64_t>(value);
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return TruncateToInt(std::nearbyint(value));
}

} // namespace engine
