#pragma once

#include "ads_analytics/sdk/EventParameter.h"
#include "ads_analytics/sinks/AnalyticsSink.h"

namespace ads_analytics {

// Sends a few general events, the developers' statistics and the hardware profile to the engine's own analytics. Each
// event has one parameter; where the thing reported is a text, it is that parameter's key.
class AnalyticsEngine : public IAnalytics, public IAnalyticsDebug, public IAnalyticsDev {
public:
    void Event2(Text e1, Text e2) override { CustomEvent(e1, {"data", e2}); }
    void AddCoin(int num, Text type, Text, Text, Text) override { CustomEvent("AddCoin", {type, num}); }
    void ConsumeCoin(int num, Text itemType, Text) override { CustomEvent("ConsumeCoin", {itemType, num}); }
    void Error(Text evt) override { Mark("Error", evt); }
    void AnalyseDeviceInfo(const core::DeviceInfo& deviceInfo) override;

    void DebugDataChangeTraceDetail(Text detail) override { Mark("DebugDataChangeTraceDetail", detail); }
    void DebugDataChangeTraceDetail2(Text detail) override { Mark("DebugDataChangeTraceDetail2", detail); }

    void DevGenenrateDeviceID() override { Mark("DeviceID", "Generate"); }
    void DevGenenratedDeviceIDActive() override { Mark("DeviceID", "GeneratedActive"); }
    void DevDeviceIDCount(int count) override { CustomEvent("DeviceID", {"Count", count}); }
    void DevForceDownload(int group, int miss, bool isGroupClear) override;
    void DevVersionUpdateFromLowBundleVersion() override { Mark("VersionUpdate", "LowBundle"); }
    void DevMD5CheckFailed(int retryCount, int fileCount) override;
    void DevMapStaticTime(int total, int active) override;
    void DevChapterActive(int chapter) override;

private:
    static void CustomEvent(Text name, const EventParameter& parameter);
    static void Mark(Text name, Text key) { CustomEvent(name, {key, 0}); }
};

} // namespace ads_analytics
