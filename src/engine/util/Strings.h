#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout. Lengths that players or servers see are counted in UTF-16 units.
namespace engine {

enum class EmptyParts { Keep, Drop };

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
// Splits at each of the given characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyParts empty = EmptyParts::Keep);

std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string Join(const std::vector<int>& numbers, std::string_view separator);

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
bool HasText(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view StripByteOrderMark(std::string_view text);

// Unicode case mapping, the same in every locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

int Utf16Length(std::string_view text);
// The longest prefix of at most that many units that ends between two characters.
std::string_view Utf16Prefix(std::string_view text, int units);

// Fills a pattern that comes from data: "{0}" is the first value, "{1:D2}" the second padded with zeros to two
// digits, and doubled braces stand for themselves. Throws FormatError for a malformed pattern.
std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& values);

} // namespace engine
