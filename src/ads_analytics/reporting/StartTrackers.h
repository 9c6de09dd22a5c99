#pragma once

namespace ads_analytics {

// Starts the attribution and tracking services once the ad service is up: they share its consent.
void StartTrackers();

} // namespace ads_analytics
