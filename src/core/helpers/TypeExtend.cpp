#include "core/helpers/TypeExtend.h"

#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

#include <nlohmann/json.hpp>

#include <numeric>

namespace core {

using namespace engine;

int TypeExtend::ToInt(const Json& value) {
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (!value.is_number())
        return ParseInt(value.is_string() ? value.get<std::string>() : value.dump());
    const double rounded = std::nearbyint(value.get<double>());
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        throw FormatError(value.dump() + " does not fit an integer");
    return static_cast<int>(rounded);
}

int64_t TypeExtend::ToInt64(std::string_view text) {
    return ParseLong(text);
}

float TypeExtend::ToSingle(std::string_view text) {
    return ParseFloat(text);
}

DateTime TypeExtend::ToDate(std::string_view text) {
    return DateTime::Parse(text);
}

DateTime TypeExtend::ToMongoDate(DateTime date) {
    return date - TimeSpan(date.Ticks() % TimeSpan::TicksPerSecond);
}

std::string TypeExtend::ToChallengeDay(DateTime date) {
    return date.ToString("yyyy_MM_dd");
}

int TypeExtend::WeekOfYear(DateTime date) {
    const int daysBeforeNewYear = DateTime(date.Year(), 1, 1).DayOfWeek();
    return (daysBeforeNewYear + date.DayOfYear() - 1) / 7 + 1;
}

bool TypeExtend::Has(const Json& object, std::string_view key) {
    const auto member = object.find(std::string(key));
    return member != object.end() && !member->is_null();
}

std::string TypeExtend::ToFirstUper(std::string_view text) {
    const std::string_view first = Utf16Prefix(text, 1);
    return ToUpper(first).append(text.substr(first.size()));
}

bool TypeExtend::IsNullOrWhiteSpace(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

int TypeExtend::Sum(const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0, &WrappingAdd);
}

} // namespace core
