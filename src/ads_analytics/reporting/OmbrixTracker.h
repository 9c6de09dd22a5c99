#pragma once

#include <string>

namespace ads_analytics {

// Learns where the installation came from, sorts the player into a segment by that, and starts the two analytics
// services. It can also ask the makers' server what the player's ad views have earned.
class OmbrixTracker {
public:
    // Takes the install-attribution service's conversion data. Without any, no analytics service starts.
    static void LoadInstallData(const std::string& conversionData);
    static void Init_GA_TD();
    static bool HasInit_GA_TD();

    // The time since the first launch as a range, such as "Day5-10".
    static std::string GetPlayDays();

    static void TrackUserAdsRevenue();
};

} // namespace ads_analytics
