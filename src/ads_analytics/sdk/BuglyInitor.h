#pragma once

#include <string>

namespace ads_analytics {

// Starts the crash reporter, which does not wait for the other services.
class BuglyInitor {
public:
    static void Init(const std::string& appId, const std::string& channelName, const std::string& version);
};

} // namespace ads_analytics
