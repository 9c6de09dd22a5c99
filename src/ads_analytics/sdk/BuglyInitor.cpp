/*
 * Configures the crash reporter, starts it and then turns on its exception handler. Settings other
 * than channel and version keep the defaults of CrashReportSdk::Config.
 */
#include "ads_analytics/sdk/BuglyInitor.h"

#include "ads_analytics/sdk/AnalyticsSdks.h"

namespace ads_analytics {

void BuglyInitor::Init(const std::string& appId, const std::string& channelName, const std::string& version) {
    CrashReportSdk& reporter = CrashReportSdk::Get();
    reporter.Configure({.channel = channelName, .version = version});
    engine::Log::Info("Bugly Init: ");
    reporter.Start(appId);
    reporter.EnableExceptionHandler();
}

} // namespace ads_analytics
