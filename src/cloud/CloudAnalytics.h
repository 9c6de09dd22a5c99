#pragma once

#include <string>

namespace cloud {

// The cloud client's own reports to the game-analytics service. Nothing is sent while analytics are off. The analytics
// layer sits above the cloud, so the application's wiring defines these.
void ReportDesignEvent(const std::string& name);
void ReportHeartFromFriend();

} // namespace cloud
