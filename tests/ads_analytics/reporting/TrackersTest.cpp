/*
 * Checks what the trackers send to the attribution and game-analytics SDKs, by wiring in fakes
 * that write down what they are sent. The fixtures install the fakes in their constructors, before
 * a tracker is called. The tests of what is sent mostly compare the whole record in order, so an
 * extra or repeated event fails them just as a missing one does. The install-source tests also set
 * the campaign, the media source and the start date on the application, since the dimensions are
 * worked out from those.
 */
#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/reporting/AdjustTracker.h"
#include "ads_analytics/reporting/GA.h"
#include "ads_analytics/reporting/OmbrixTracker.h"
#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "app/QuesselApplication.h"
#include "cloud/CloudFlag.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "support/EngineTest.h"

#include <map>

namespace ads_analytics {
namespace {

using core::DB;
using testing::ElementsAre;
using testing::IsEmpty;

// Each attribution event is written down by the name of the token's field: the tokens are set to those names.
struct Attribution : AttributionSdk {
    void TrackEvent(const std::string& token) override { events.push_back(token); }
    std::vector<std::string> events;
};

class AdjustTrackerTest : public test::EngineTest {
protected:
    AdjustTrackerTest() {
        // The service already exists here, since its member initializer runs before this body.
        AttributionSdk::Wire(service);
        for (const char* field : {"endftue", "stage20", "level_31", "level_41", "level_101", "level_1101", "level_2001",
                                  "ads_v_count_10", "ads_v_count_gamewin_15", "lv40and20cent", "highvalue"})
            engine::Settings::Set(fmt::format("AdjustAndroid.{}", field), field);
    }

    std::shared_ptr<Attribution> service = std::make_shared<Attribution>();
};

TEST_F(AdjustTrackerTest, OnlyTheMilestoneLevelsAreSent) {
    // Thirteen levels give seven events: one of 8 and 9 sends endftue, and 30, 100, 2101, 30020
    // and 40008 send nothing.
    for (const int level : {8, 9, 20, 30, 31, 41, 100, 101, 1101, 2001, 2101, 30020, 40008})
        AdjustTracker::TrackLevel(level);
    EXPECT_THAT(service->events,
                ElementsAre("endftue", "stage20", "level_31", "level_41", "level_101", "level_1101", "level_2001"));
}

TEST_F(AdjustTrackerTest, TheTenthVideoAndTheFifteenthInTheWinWindowAreSentOnce) {
    // Both loops run one call past their milestone, so that an event sent again at video 11 or 16
    // would show.
    for (int video = 1; video <= 11; ++video)
        AdjustTracker::TrackADS();
    for (int video = 1; video <= 16; ++video)
        AdjustTracker::TrackADSGameWin();
    EXPECT_THAT(service->events, ElementsAre("ads_v_count_10", "ads_v_count_gamewin_15"));
    // The milestone rests on the stored count: with the key gone, ten more videos reach it again.
    // The last event so far was the win window's, so finding this one at the back proves a new
    // send.
    DB::DeleteKey(ads_analytics::keys::Adjust_TrackADS);
    for (int video = 1; video <= 10; ++video)
        AdjustTracker::TrackADS();
    EXPECT_EQ(service->events.back(), "ads_v_count_10");
}

TEST_F(AdjustTrackerTest, TheRevenueMilestoneNeedsBothConditionsAtOneWinAndIsSentOnce) {
    // The revenue of 0.3 is enough from the start, so level 39 is silent because of the level
    // alone. At 40 both conditions hold, and 41 adds its own event without repeating the
    // milestone.
    DB::SetFloat(ads_analytics::keys::ApplovinRevenueTotal, 0.3f);
    core::GlobalVars::Instance().CurStageNum = 39;
    AdjustTracker::TrackLevel(39);
    EXPECT_THAT(service->events, IsEmpty());
    core::GlobalVars::Instance().CurStageNum = 40;
    AdjustTracker::TrackLevel(40);
    AdjustTracker::TrackLevel(41);
    EXPECT_THAT(service->events, ElementsAre("lv40and20cent", "level_41"));
}

// The server flags that name the campaigns.
struct Flags : core::CloudFlagInterface {
    void LoadServerFlag(const std::string&, engine::Action onComplete) override { engine::Invoke(onComplete); }
    int GetIntFlag(const std::string&, int defaultValue) override { return defaultValue; }
    // A flag that the test did not set reads as an empty string.
    std::string GetStringFlag(const std::string& key) override {
        const auto found = values.find(key);
        return found == values.end() ? "" : found->second;
    }
    bool IsActive() override { return true; }
    void Update() override {}

    std::map<std::string, std::string> values;
};

struct Dimensions : GameAnalyticsSdk {
    // The text is formatted into a string of its own, as in "1:Purchase", so the view need not
    // outlive the call.
    void SetCustomDimension(int dimension, std::string_view text) override {
        set.push_back(fmt::format("{}:{}", dimension, text));
    }
    std::vector<std::string> set;
};

class InstallSourceTest : public test::EngineTest {
protected:
    InstallSourceTest() : application(app::QuesselApplication::Create()) {
        cloud::CloudFlag::SetInstance(flags);
        GameAnalyticsSdk::Wire(dimensions);
        // An installation that starts now falls in the first bucket, Day0-5.
        application.startDate = engine::WallClock::Now();
    }

    // The game-analytics start of an installation from that campaign and media source.
    std::vector<std::string> Start(const std::string& campaign, const std::string& mediaSource) {
        application.Campaign = campaign;
        application.MediaSource = mediaSource;
        // The campaign and media source have to be set before this call. The record is not
        // cleared, so the result holds whatever was sent since the fixture was built.
        OmbrixTracker::Init_GA_TD();
        return dimensions->set;
    }

    app::BaseApplication& application;
    std::shared_ptr<Flags> flags = std::make_shared<Flags>();
    std::shared_ptr<Dimensions> dimensions = std::make_shared<Dimensions>();
};

TEST_F(InstallSourceTest, APurchaseCampaignIsSortedBeforeTheHighValueFlagsAreAsked) {
    flags->values = {{"PurchaseCampaignRoas", "roas_buy"},
                     {"PurchaseCampaignAction", "act_buy"},
                     {"HighValueCampaignRoas", "spring"}};
    // The campaign contains both "act_buy" and "spring", so it fits a purchase flag and a
    // high-value flag at once. The purchase flag wins, and the media source does not show.
    EXPECT_THAT(Start("spring_act_buy_01", "facebook Ads"), ElementsAre("1:Purchase", "2:Upgrade_A", "3:Day0-5"));
    EXPECT_TRUE(application.IsUserType(app::UserType::AdvertisePurchase));
    EXPECT_FALSE(application.IsUserType(app::UserType::AdvertiseHighValueRoas));
    EXPECT_FALSE(application.IsUserType(app::UserType::Normal));
    EXPECT_TRUE(GA::Active());
    EXPECT_TRUE(OmbrixTracker::HasInit_GA_TD());
}

TEST_F(InstallSourceTest, APlayerOfNoCampaignIsGroupedByMediaSourceUnlessOrganic) {
    flags->values = {{"PurchaseCampaignRoas", "roas_buy"}, {"PurchaseCampaignAction", "act_buy"}};
    // "summer" contains neither flag value, so the media source decides, and Google_Ads is
    // reported as Adwords.
    EXPECT_THAT(Start("summer", "Google_Ads"), ElementsAre("1:Adwords", "2:Upgrade_A", "3:Day0-5"));
    EXPECT_TRUE(application.IsUserType(app::UserType::Normal));
}

TEST_F(InstallSourceTest, AnOrganicPlayerIsOrganicWhateverTheMediaSource) {
    // A new user of this version turns the second dimension from Upgrade_A into New_A.
    application.IsVersionNewUser = true;
    EXPECT_THAT(Start("Organic", "facebook"), ElementsAre("1:Organic", "2:New_A", "3:Day0-5"));
}

// At 1440 minutes a day, 7200 is exactly five days and still Day0-5, while one minute more is
// Day5-10. Thirty and 360 days close their buckets in the same way, and 400 days reads Day360.
TEST_F(InstallSourceTest, PlayDaysAreBucketedWithTheUpperBoundIncluded) {
    const engine::DateTime now = engine::WallClock::Now();
    const struct {
        double minutes;
        const char* days;
    } cases[] = {{0, "Day0-5"},       {7200, "Day0-5"},       {7201, "Day5-10"}, {43200, "Day25-30"},
                 {43201, "Day30-40"}, {518400, "Day330-360"}, {576000, "Day360"}};
    for (const auto& entry : cases) {
        application.startDate = now - engine::TimeSpan::FromMinutes(entry.minutes);
        EXPECT_EQ(OmbrixTracker::GetPlayDays(), entry.days) << entry.minutes;
    }
}

} // namespace
} // namespace ads_analytics
