/*
 * Turns device facts and developer statistics into engine events with one parameter each. Many
 * numbers are first put into named ranges or cut to a coarse figure, which keeps the set of
 * different keys small. Where only the key matters, Mark sends it with the value 0.
 */
#include "ads_analytics/sinks/AnalyticsEngine.h"

#include "ads_analytics/reporting/Buckets.h"
#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "core/device/DeviceInfo.h"
#include "engine/platform/Host.h"
#include "engine/util/Numbers.h"

namespace ads_analytics {

using namespace engine;

namespace {

// Each bound is the last value of its range: 799 gives "<800M", 800 already "<1G", and anything
// above 3999 ">=4G".
Text MemoryClass(int megabytes) {
    return BucketOf(megabytes,
                    {{799, "<800M"},
                     {999, "<1G"},
                     {1499, "<1.5G"},
                     {1749, "<1.75G"},
                     {1999, "<2G"},
                     {2499, "<2.5G"},
                     {2999, "<3G"},
                     {3999, "<4G"}},
                    ">=4G");
}

} // namespace

void AnalyticsEngine::CustomEvent(Text name, const EventParameter& parameter) {
    EngineAnalyticsSdk::Get().CustomEvent(name, {parameter});
}

void AnalyticsEngine::AnalyseDeviceInfo(const core::DeviceInfo& deviceInfo) {
    const int megahertz = deviceInfo.processorFrequency;
    Mark("DevicePF", EnumName(core::DeviceInfo::Performance()));
    Mark("DeviceGPU", Host::Device().graphicsName);
    Mark("DeviceProcessorCount", ToText(Host::Device().processorCount));
    Mark("DeviceMem", MemoryClass(deviceInfo.systemMemorySize));
    // A second key under the same event name, cut to whole units of 1000: 3800 gives "<4G" above
    // and "3GB" here.
    Mark("DeviceMem", fmt::format("{}GB", deviceInfo.systemMemorySize / 1000));
    // Integer division cuts and does not round: 2860 gives "2.8G".
    Mark("DeviceCPU", fmt::format("{}.{}G", megahertz / 1000, megahertz / 100 % 10));
    Mark("DeviceGPUCompany", EnumName(deviceInfo.gpuCompany));
    if (deviceInfo.expfHuawei)
        Mark("DevicePFEX", "huawei");
    if (deviceInfo.expfSamsung)
        Mark("DevicePFEX", "samsung");
    if (!deviceInfo.adrenoGpuNameError.empty())
        Error("AdrenoGPUError_" + deviceInfo.adrenoGpuNameError);
}

// A cleared group is reported by its number and `miss` is ignored. Otherwise `miss` picks the
// range: 4 gives "Part5", 5 gives "Part15", and 50 or more "Part100".
void AnalyticsEngine::DevForceDownload(int group, int miss, bool isGroupClear) {
    if (isGroupClear)
        Mark("Download", fmt::format("All{}", group));
    else
        Mark("Download", BucketOf(miss, {{4, "Part5"}, {14, "Part15"}, {49, "Part50"}}, "Part100"));
}

void AnalyticsEngine::DevMD5CheckFailed(int retryCount, int fileCount) {
    CustomEvent("Download", {"MD5Retry", retryCount});
    CustomEvent("Download", {"MD5File", fileCount});
}

// The total becomes part of the key and the active count its value: 120 and 30 give "time120" with
// 30.
void AnalyticsEngine::DevMapStaticTime(int total, int active) {
    CustomEvent("MapStatic", {fmt::format("time{}", total), active});
}

void AnalyticsEngine::DevChapterActive(int chapter) {
    // Chapters above 20 get the empty fallback, and then nothing is sent.
    const Text range = BucketOf(
        chapter,
        {{5, "Chapter1-5"}, {9, "Chapter6-9"}, {14, "Chapter10-14"}, {17, "Chapter15-17"}, {20, "Chapter18-20"}}, {});
    if (!range.empty())
        Mark("UserData", range);
}

} // namespace ads_analytics
