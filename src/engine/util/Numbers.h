#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Numbers to and from text, the same in every locale.
namespace engine {

// Text that does not have the form its reader needs.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A sign and surrounding white space are accepted; trailing text and overflow are not.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

// The same, throwing FormatError.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

// The shortest text that reads back as the same value.
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(int value);
std::string ToText(int64_t value);
// "True" or "False".
std::string ToText(bool value);
std::string ToText(const char*) = delete;

// Towards zero. NaN and values out of range give the lowest integer instead of undefined behaviour.
int TruncateToInt(double value);
int64_t TruncateToLong(double value);
int FloorToInt(double value);
int CeilToInt(double value);
// Ties go to the even neighbour.
int RoundToInt(double value);

constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int WrappingSubtract(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int WrappingMultiply(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

} // namespace engine
