#pragma once

#include "ads_analytics/sdk/EventParameter.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace services {

// Where the analytics stand-ins put what they are given: one JSON object a line in `analytics.jsonl` in the profile,
// with the service, the call, the event's name and its parameters. When the file outgrows its cap, it becomes
// `analytics.old.jsonl` and a new one starts, so that the newest lines are always kept.
class AnalyticsRecord {
public:
    static constexpr std::uintmax_t Cap = 4 * 1024 * 1024;

    static std::filesystem::path File();
    static std::filesystem::path OldFile();

    static void Write(std::string_view service, std::string_view call, std::string_view name = {},
                      const ads_analytics::EventParameters& parameters = {});
    // A value that has no place among the parameters, such as the amount that an event adds up.
    static void Write(std::string_view service, std::string_view call, std::string_view name,
                      const ads_analytics::EventParameters& parameters, std::optional<double> value);
};

} // namespace services
