#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace live {

// Writes a manager's log lines under its name.
class FeatureLog {
public:
    constexpr explicit FeatureLog(std::string_view manager) : m_manager(manager) {}

    void Debug(std::string_view text) const;
    void Warning(std::string_view text) const;
    void Error(std::string_view text) const;

    // Tuning comes from outside, and a mistake in it must not stop the game: what `load` throws is logged after
    // `errorText`, and what it had read until then stays.
    template <class Load>
    void Guard(std::string_view errorText, Load load) const {
        try {
            load();
        } catch (const std::exception& error) {
            Error(std::string(errorText) + error.what());
        }
    }

private:
    std::string_view m_manager;
};

// "1, 2, 3, ", for log lines and developer overlays.
std::string GetIntArrayStr(const std::vector<int>& array);

} // namespace live
