#pragma once

#include "core/base/Debug.h"

namespace cloud {

// The cloud client's log. Its plain lines are not written.
class CloudLog {
public:
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view line) { core::Debug::LogWarning(line); }
    static void LogError(std::string_view line) { core::Debug::LogError(line); }

    // Logs what the function throws. False when it threw.
    template <class Function>
    static bool Attempt(Function&& function) {
        try {
            function();
            return true;
        } catch (const std::exception& error) {
            LogError(error.what());
            return false;
        }
    }
};

} // namespace cloud
