/*
 * Checks which analytics service receives which event, by wiring two recording services behind the
 * Analytics facade. Init registers the sinks according to EnableGA and already sends its first
 * events. Custom events are recorded by the engine service as soon as they are sent, while design
 * events are paced by GA and come out only as time passes, so tests read them through
 * DesignEvents. The stored keys for the funnel step and the hardware report decide what Init still
 * has to send.
 */
#include "ads_analytics/Analytics.h"

#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/reporting/GA.h"
#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Timer.h"
#include "core/config/GameEnviroment.h"
#include "core/device/DeviceInfo.h"
#include "engine/util/Numbers.h"
#include "support/EngineTest.h"

namespace ads_analytics {
namespace {

using core::DB;
using testing::ElementsAre;

// The design events of game analytics and the custom events of the engine's analytics, as names.
struct GameEvents : GameAnalyticsSdk {
    void AddDesignEvent(std::string_view id, std::optional<float> value) override {
        design.emplace_back(id);
        // The list keeps repeats and order, while the map keeps only the latest value of an id.
        values[std::string(id)] = value;
    }
    std::vector<std::string> design;
    std::map<std::string, std::optional<float>> values;
};

struct EngineEvents : EngineAnalyticsSdk {
    void CustomEvent(std::string_view name, const EventParameters& parameters) override {
        // Writes the name followed by the parameter keys without their values, so StorySkip with
        // one parameter named data becomes "StorySkip data".
        std::string text(name);
        for (const EventParameter& parameter : parameters)
            text += " " + parameter.key;
        events.push_back(std::move(text));
    }
    std::vector<std::string> events;
};

// The facade on an installation that has started before, so that no first-start report needs the application.
class AnalyticsTest : public test::EngineTest {
protected:
    AnalyticsTest() {
        // The members are initialised before this body runs, although they are declared further
        // down, so both services exist when they are wired.
        GameAnalyticsSdk::Wire(game);
        EngineAnalyticsSdk::Wire(engine);
        DB::SetInt(ads_analytics::keys::StarterStep, 0);
        DB::SetInt(ads_analytics::keys::AnalysedDeviceInfo, 1);
    }

    void Init(bool enableGA) {
        // Has to be set before Init, which chooses the sinks by it.
        core::GameEnviroment::Instance().EnableGA = enableGA;
        Analytics::Init();
        GA::SetActive(true);
    }

    // Lets the paced design events out.
    std::vector<std::string> DesignEvents() {
        // Twenty rounds of 1.1 s make about 22 s, more rounds than any test here has events
        // waiting. One long wait with a single update would not do the same, as the events leave
        // one after another.
        for (int second = 0; second < 20; ++second) {
            RunSeconds(1.1f);
            GA::Update();
        }
        return game->design;
    }

    std::shared_ptr<GameEvents> game = std::make_shared<GameEvents>();
    std::shared_ptr<EngineEvents> engine = std::make_shared<EngineEvents>();
};

TEST_F(AnalyticsTest, EventsReachTheSinksOfTheirInterfaceInRegistrationOrder) {
    Init(true);
    Analytics::Event2("StorySkip", "SkipBtn");
    Analytics::LoginRetry();
    Analytics::DevDeviceIDCount(2);
    // Event2 arrives at both services, LoginRetry only as a design event and DevDeviceIDCount only
    // as a custom event.
    EXPECT_THAT(engine->events, ElementsAre("StorySkip data", "DeviceID Count"));
    EXPECT_THAT(DesignEvents(), ElementsAre("Starter:001_GameInited", "StorySkip:SkipBtn", "LoginTrack:ReTryTo Login"));
}

// A login started before the first frame is timed from the 0.2 s that the clock reads then, which it reaches later.
TEST_F(AnalyticsTest, ALoginThatBeganBeforeTheFirstFrameTookNoLessThanNoTime) {
    Init(true);
    core::GlobalVars& vars = core::GlobalVars::Instance();
    vars.LoginStartTime = vars.LoginFlowTime = core::Timer::GetSysTimeSinceStartUp();
    // Six frames bring the clock to about 0.1 s, still short of the recorded start.
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        core::Timer::Update();
    }
    ASSERT_LT(core::Timer::GetSysTimeSinceStartUp(), vars.LoginStartTime);
    Analytics::LoginSuccess();
    Analytics::LoginSyncToClient();
    DesignEvents();
    // The plain difference would be negative, about 0.1 - 0.2 = -0.1 s; both durations are held at
    // zero instead.
    EXPECT_EQ(game->values["LoginTrack:Login Time"], 0.0f);
    EXPECT_EQ(game->values["LoginTrack:Login Time Success"], 0.0f);
}

TEST_F(AnalyticsTest, WithoutGameAnalyticsLoginEventsReachNoSink) {
    Init(false);
    Analytics::LoginRetry();
    Analytics::Event2("StorySkip", "SkipBtn");
    EXPECT_THAT(DesignEvents(), testing::IsEmpty());
    EXPECT_THAT(engine->events, ElementsAre("StorySkip data"));
}

TEST_F(AnalyticsTest, TheFunnelOnlyMovesForward) {
    Init(true);
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::StarterStep), 1);
    Analytics::InvokeStarterStep(Analytics::StarterStep::Stage1UseStep2);
    // The funnel already stands at 11, so this earlier step is neither stored nor reported.
    Analytics::InvokeStarterStep(Analytics::StarterStep::Stage1UseStep1);
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::StarterStep), 11);
    EXPECT_THAT(DesignEvents(), ElementsAre("Starter:001_GameInited", "Starter:011_Stage1UseStep2"));
}

TEST_F(AnalyticsTest, TheHardwareIsReportedOnceToTheSinksRegisteredBeforeIt) {
    // Takes back the mark set by the fixture, so that Init sends the hardware report, and stores
    // the mark again.
    DB::DeleteKey(ads_analytics::keys::AnalysedDeviceInfo);
    core::DeviceInfo::Create();
    Init(true);
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::AnalysedDeviceInfo), 1);
    ASSERT_FALSE(engine->events.empty());
    EXPECT_THAT(engine->events.front(), testing::StartsWith("DevicePF "));
    EXPECT_THAT(DesignEvents(), testing::Contains("DeviceInfo:Performance:High"));
}

} // namespace
} // namespace ads_analytics
