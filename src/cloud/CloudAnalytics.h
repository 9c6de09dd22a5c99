#pragma once

#include <string>

namespace cloud {

// The cloud client's own reports to the game-analytics service. Nothing is sent while analytics are off.
void ReportDesignEvent(const std::string& name);
void ReportHeartFromFriend();

} // namespace cloud
