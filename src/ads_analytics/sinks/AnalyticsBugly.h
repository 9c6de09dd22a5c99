#pragma once

#include "ads_analytics/sinks/AnalyticsSink.h"

namespace ads_analytics {

// Leaves a trail of what the player did, which the crash reporter sends with a crash.
class AnalyticsBugly : public IAnalyticsDebugTrace {
public:
    void DebugTrace(Text name, Text param) override;
};

} // namespace ads_analytics
