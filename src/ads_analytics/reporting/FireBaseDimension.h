#pragma once

#include "ads_analytics/sdk/AnalyticsSdks.h"

namespace ads_analytics {

// The one way into the app-analytics service. Events wait in a queue, which drains at five a second once Init has
// found the service available; those still there when the game ends are lost.
class FireBaseDimension {
public:
    static constexpr std::string_view Login = "login";
    static constexpr std::string_view Level_Start = "level_start";
    static constexpr std::string_view Level_End = "level_end";
    static constexpr std::string_view Level_Up = "level_up";
    static constexpr std::string_view Spend_Virtual_Currency = "spend_virtual_currency";
    static constexpr std::string_view Earn_Virtual_Currency = "earn_virtual_currency";
    static constexpr std::string_view OBAd_Revenue = "obad_revenue";
    static constexpr std::string_view Level = "level";
    // A user property, and the key under which its value waits for the next start.

    // Starts the service and the remote configuration. `onSuccess` never runs when the service is not available.
    static void Init(engine::Action onSuccess = nullptr);
    static bool IsAvailable();
    // Once a frame.
    static void Update();

    // An event with too many parameters is logged and dropped.
    static void LogEvent(std::string_view name, EventParameters parameters = {});
    // Once an installation.
    static void LogOnceStepEvent(const std::string& name);

    // Revenue in dollars, in the form that the service counts as a purchase.
    static EventParameters PurchaseParameters(double value, std::string_view coupon);
    static void LogHighValue(double value, std::string_view coupon);
};

} // namespace ads_analytics
