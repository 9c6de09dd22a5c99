#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ads_analytics {

// One named value of an event. The services tell text, whole numbers and fractions apart.
struct EventParameter {
    EventParameter(std::string_view name, std::string_view text) : key(name), value(std::string(text)) {}
    EventParameter(std::string_view name, int number) : key(name), value(int64_t{number}) {}
    EventParameter(std::string_view name, int64_t number) : key(name), value(number) {}
    EventParameter(std::string_view name, double number) : key(name), value(number) {}

    std::string key;
    std::variant<std::string, int64_t, double> value;
};

using EventParameters = std::vector<EventParameter>;

} // namespace ads_analytics
