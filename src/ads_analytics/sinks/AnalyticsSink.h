#pragma once

#include "ads_analytics/Analytics.h"

namespace ads_analytics {

// Turns events into calls of one outside service. A sink derives from the interfaces that it serves, and overrides
// the events that it has something to say about.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    // Its service has started.
    virtual bool IsInit() const { return false; }
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define ANALYTICS_INTERFACE(Interface, ...)                                                                            \
    class Interface : public virtual AnalyticsSink {                                                                   \
    public:                                                                                                            \
        __VA_ARGS__                                                                                                    \
    };
#define ANALYTICS_HOOK(Name, Parameters, ...)                                                                          \
    virtual void Name Parameters {}

ANALYTICS_EVENTS(ANALYTICS_INTERFACE, ANALYTICS_HOOK, ANALYTICS_HOOK)

#undef ANALYTICS_HOOK
#undef ANALYTICS_INTERFACE
#pragma GCC diagnostic pop

} // namespace ads_analytics
