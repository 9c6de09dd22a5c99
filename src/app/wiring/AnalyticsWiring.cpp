/*
 * Connects core's reporting and remote-value interfaces to the analytics code. WireAnalytics
 * installs three stateless adapters: one passes game events on, one feeds the crash reporter, and
 * one reads remote configuration. Events go on in the same call, with no queue or buffer here.
 */
#include "ads_analytics/Analytics.h"
#include "ads_analytics/reporting/FireBaseDimension.h"
#include "ads_analytics/reporting/FireBaseMono.h"
#include "ads_analytics/reporting/GA.h"
#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "app/BaseApplication.h"
#include "app/wiring/Wiring.h"
#include "core/Ports.h"
#include "core/config/GameEnviroment.h"

namespace app {

namespace {

using ads_analytics::Analytics;

// The core's events, handed to the analytics facade under the same names.
class GameAnalyticsReports : public core::AnalyticsReports {
    // Named login steps are design events of the game-analytics service.
    void LoginEvent(const std::string& name) override {
        // The switch is tested here because this event goes to GA directly, past the Analytics
        // facade that the neighbouring events use.
        if (core::GameEnviroment::Instance().EnableGA)
            ads_analytics::GA::AddDesignEvent(name);
    }

    void Error(const std::string& text) override { Analytics::Error(text); }

    void AddCoin(int count, const std::string& type, const std::string& id, const std::string& from,
                 const std::string& param) override {
        Analytics::AddCoin(count, type, id, from, param);
    }

    void TD_OnReward(float count, const std::string& type) override { Analytics::TD_OnReward(count, type); }

    void UseItem(core::PurchasedItem item, int count, const std::string& type, const std::string& id) override {
        Analytics::UseItem(item, count, type, id);
    }

    void VersionUpdate(const std::string& previous, const std::string& current) override {
        Analytics::VersionUpdate(previous, current);
    }

    void DevSetVersionUpdateFormLowBundleVersion() override { Analytics::DevSetVersionUpdateFormLowBundleVersion(); }
    void DebugLevelABTestFailed(const std::string& fileName) override { Analytics::DebugLevelABTestFailed(fileName); }

    void DebugAndroid_APILevel(const std::string& level, const std::string& system) override {
        Analytics::DebugAndroid_APILevel(level, system);
    }

    // The exception in this class: the score is kept by the application, not by the analytics
    // facade.
    void AddHighValueUserScore(const std::string& reason) override { BaseApplication::AddHighValueUserScore(reason); }
};

// Tagged log lines go to the crash reporter's trail; errors are written to the log as well.
class GameCrashLog : public core::CrashLog {
    void Info(const std::string& line) override {
        ads_analytics::CrashReportSdk::Get().AddToTrail(engine::LogLevel::Info, line);
    }

    void Error(const std::string& line) override {
        ads_analytics::CrashReportSdk::Get().AddToTrail(engine::LogLevel::Error, line);
        // The class name in front is needed: a plain Error(line) would be a virtual call back into
        // this override and recurse without end. The trail entry is added first, so it is already
        // there when the base class handles the line.
        core::CrashLog::Error(line);
    }
};

// Availability, key list and values come from three different places: FireBaseDimension, the
// remote-config SDK and FireBaseMono. Neither Keys nor Find tests IsActive, so a caller that cares
// has to ask it first.
class GameRemoteValues : public core::RemoteValues {
    bool IsActive() override { return ads_analytics::FireBaseDimension::IsAvailable(); }
    std::vector<std::string> Keys() override { return ads_analytics::RemoteConfigSdk::Get().Keys(); }
    std::optional<std::string> Find(const std::string& name) override {
        return ads_analytics::FireBaseMono::GetFirebaseParam(name);
    }
};

} // namespace

// One instance of each adapter is shared by all users of its interface, so a field added to an
// adapter would become state common to them all.
void WireAnalytics() {
    core::AnalyticsReports::Wire(std::make_shared<GameAnalyticsReports>());
    core::CrashLog::Wire(std::make_shared<GameCrashLog>());
    core::RemoteValues::Wire(std::make_shared<GameRemoteValues>());
}

} // namespace app
