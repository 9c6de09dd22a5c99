#pragma once

#include "engine/util/DateTime.h"
#include "engine/util/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Conversions for the cloud records. What does not convert throws engine::FormatError.
class TypeExtend {
public:
    // A number is rounded, ties to even; a text is parsed.
    static int ToInt(const engine::Json& value);
    static int64_t ToInt64(std::string_view text);
    static float ToSingle(std::string_view text);
    static engine::DateTime ToDate(std::string_view text);

    // Drops the fraction of the second.
    static engine::DateTime ToMongoDate(engine::DateTime date);
    // "2026_03_02".
    static std::string ToChallengeDay(engine::DateTime date);
    // Weeks start on Sunday, and the first one holds 1 January.
    static int WeekOfYear(engine::DateTime date);

    // False for a member that is null.
    static bool Has(const engine::Json& object, std::string_view key);
    static std::string ToFirstUper(std::string_view text);
    // Only the blank counts as white space.
    static bool IsNullOrWhiteSpace(std::string_view text);
    static int Sum(const std::vector<int>& values);
};

} // namespace core
