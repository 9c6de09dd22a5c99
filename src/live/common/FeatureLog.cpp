/*
 * Puts the manager's name and a colon before a line and hands it to the core log at the matching
 * level.
 */
#include "live/common/FeatureLog.h"

#include "core/base/Debug.h"

namespace live {

void FeatureLog::Debug(std::string_view text) const {
    core::Debug::Log(std::string(m_manager) + ": " + std::string(text));
}

void FeatureLog::Warning(std::string_view text) const {
    core::Debug::LogWarning(std::string(m_manager) + ": " + std::string(text));
}

void FeatureLog::Error(std::string_view text) const {
    core::Debug::LogError(std::string(m_manager) + ": " + std::string(text));
}

// A separator follows the last number too, and an empty list gives an empty text.
std::string GetIntArrayStr(const std::vector<int>& array) {
    std::string text;
    for (const int value : array)
        text += std::to_string(value) + ", ";
    return text;
}

} // namespace live
