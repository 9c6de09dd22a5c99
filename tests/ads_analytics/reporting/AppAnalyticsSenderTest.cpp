/*
 * Follows analytics events from the sink through FireBaseDimension to a recording service. Events
 * logged early wait in the sender, which releases them one at a time once the service has reported
 * itself available and the first wait is over. On the way, names are cleaned and extra parameters
 * added, and an event that would end up with too many is refused with an error. The sender
 * advances through its own Update, so the fixture's Step calls it on every frame.
 */
#include "ads_analytics/reporting/FireBaseDimension.h"
#include "ads_analytics/sinks/AnalyticsFireBase.h"
#include "app/QuesselApplication.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/ThreadManager.h"
#include "core/player/LocalUser.h"
#include "engine/platform/Time.h"
#include "support/EngineTest.h"

namespace ads_analytics {
namespace {

using core::DB;
using testing::ElementsAre;

// The app-analytics service, available once asked; it writes down each event with its parameters' names and the time
// that it came.
class Service : public AppAnalyticsSdk {
public:
    struct Event {
        std::string name;
        std::vector<std::string> keys;
        float time;
    };

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override {
        // The answer goes through the main-thread queue, so the sender has to cope with the
        // service becoming available some time after Init.
        core::ThreadManager::RunInMainThread([onDone = std::move(onDone)] { onDone(DependencyStatus::Available); });
    }
    void LogEvent(std::string_view name, const EventParameters& parameters) override {
        Event event{std::string(name), {}, engine::Time::Now()};
        for (const EventParameter& parameter : parameters) {
            event.keys.push_back(parameter.key);
            // Sets the text of this one parameter aside for comparison. The value has to be a
            // string, otherwise std::get throws.
            if (parameter.key == "dimension")
                dimensions.push_back(std::get<std::string>(parameter.value));
        }
        events.push_back(std::move(event));
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events)
            names.push_back(event.name);
        return names;
    }

    std::vector<Event> events;
    std::vector<std::string> dimensions;
};

// A started application whose remote defaults were handed over in an earlier run.
class AppAnalyticsSenderTest : public test::EngineTest {
protected:
    AppAnalyticsSenderTest() {
        app::QuesselApplication::Create();
        DB::SetInt(core::keys::FireBaseRemoteConfig, 1);
        AppAnalyticsSdk::Wire(service);
    }

    void Step(float seconds) {
        // Sixty frames to the second, with any fraction dropped. The queue is worked off before
        // the sender, so an availability answer can count within the same frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames();
            core::ThreadManager::Update();
            FireBaseDimension::Update();
        }
    }

    // Builds as many parameters as asked, named from p0 upwards with their index as value, to
    // reach the limit exactly or pass it by one.
    static EventParameters Numbered(int count) {
        EventParameters parameters;
        for (int i = 0; i < count; ++i)
            parameters.emplace_back("p" + std::to_string(i), i);
        return parameters;
    }

    std::shared_ptr<Service> service = std::make_shared<Service>();
};

TEST_F(AppAnalyticsSenderTest, EventsWaitForTheServiceThenGoOneAFifthOfASecondAfterAFirstWaitOfFiveSeconds) {
    core::LocalUser::Current().CurStage = 7;
    const float first = engine::Time::Now();
    FireBaseDimension::LogEvent("Story:Skip");
    core::LocalUser::Current().CurStage = 8;
    Step(2);
    EXPECT_TRUE(service->events.empty()) << "the service has not been started";
    FireBaseDimension::Init();
    Step(6);
    ASSERT_THAT(service->Names(), ElementsAre("Story_Skip"));
    // The five seconds are met counting from the moment of logging. The colon in the name has
    // become an underscore, and LT and Lv were added by the sender.
    EXPECT_GE(service->events[0].time - first, 5);
    EXPECT_THAT(service->events[0].keys, ElementsAre("LT", "Lv"));

    for (const char* name : {"a", "b", "c"})
        FireBaseDimension::LogEvent(name);
    Step(1);
    ASSERT_EQ(service->events.size(), 4u);
    // Starts at the gap between a and b, as the one before a reflects when the test logged it.
    // Sending happens on whole frames of about 0.017 seconds, so a gap runs slightly over 0.2, and
    // 0.25 leaves room for that.
    for (size_t i = 2; i < 4; ++i) {
        const float gap = service->events[i].time - service->events[i - 1].time;
        EXPECT_GT(gap, 0.2f);
        EXPECT_LT(gap, 0.25f);
    }
}

TEST_F(AppAnalyticsSenderTest, LevelEventsNameTheirLevelAndMayCarryOneParameterMore) {
    FireBaseDimension::Init();
    // Ten parameters are the most an event may carry. An ordinary event gains LT and Lv, so 8 fit
    // and 9 would make 11. A level event gains LT alone, so 9 fit and 10 are refused.
    FireBaseDimension::LogEvent("Ordinary", Numbered(8));
    FireBaseDimension::LogEvent("Ordinary", Numbered(9));
    FireBaseDimension::LogEvent("level:start", Numbered(9));
    FireBaseDimension::LogEvent("level_up", Numbered(10));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("firebase too many parameters!"),
                                          testing::HasSubstr("firebase too many parameters!")));
    Step(8);
    ASSERT_THAT(service->Names(), ElementsAre("Ordinary", "level_start"));
    EXPECT_EQ(service->events[0].keys.back(), "Lv");
    EXPECT_EQ(service->events[1].keys.size(), 10u);
    EXPECT_EQ(service->events[1].keys.back(), "LT");
}

TEST_F(AppAnalyticsSenderTest, TheSinkAddsTheDimensionOfTheRecordsGroupAndPaidTotal) {
    FireBaseDimension::Init();
    core::LocalUser& user = core::LocalUser::Current();
    user.ABTest = 1;
    const struct {
        float paid;
        const char* dimension;
    } cases[] = {{0, "1_0"}, {4.99f, "1_1"}, {5, "1_2"}, {19.99f, "1_2"}, {20, "1_3"}};
    for (const auto& entry : cases) {
        // The total changes between events that are all still waiting, so each dimension must be
        // fixed when its event is logged, not when it is sent. The part before the underscore is
        // the test group. The part after it is the paid tier, whose lower bounds count as inside:
        // 4.99 gives 1, 5 gives 2 and 20 gives 3.
        user.PurchaseTotal = entry.paid;
        AnalyticsFireBase::FireBaseEventLog("Paid");
    }
    AnalyticsFireBase::FireBaseEventLog("Seven", Numbered(7));
    // Eight parameters, the dimension and the sender's two make 11, one too many, so six of the
    // seven events are sent.
    AnalyticsFireBase::FireBaseEventLog("Eight", Numbered(8));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("firebase too many parameters!")));
    EXPECT_FALSE(DB::GetString(core::keys::StartDate).empty());
    // Five seconds of first wait and a fifth of a second for each of the six events fit well
    // within ten.
    Step(10);

    ASSERT_EQ(service->events.size(), 6u);
    EXPECT_THAT(service->dimensions, ElementsAre("1_0", "1_1", "1_2", "1_2", "1_3", "1_3"));
    const std::vector<std::string>& seven = service->events.back().keys;
    ASSERT_EQ(seven.size(), 10u) << "seven, the dimension and the sender's two";
    EXPECT_EQ(seven[7], "dimension");
}

} // namespace
} // namespace ads_analytics
