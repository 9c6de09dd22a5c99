/*
 * Checks how play time adds up over a day and moves a milestone level forward. Time passes in the
 * engine first and Update then turns it into a count, once more than 30 seconds have gathered. The
 * cases write the stored total directly to come near a milestone without playing for hours.
 */
#include "live/online_time/OnlineAnalyticsManager.h"

#include "engine/platform/Time.h"
#include "live/LiveTest.h"
#include "live/StoredKeys.h"

namespace live {
namespace {

using core::DB;

class OnlineAnalyticsTest : public LiveTest {};

TEST_F(OnlineAnalyticsTest, CountsTodaysPlayAndPassesOneMilestoneACount) {
    OnlineAnalyticsManager& online = OnlineAnalyticsManager::Create();
    // Update runs once after the whole stretch, so a stretch of 31 seconds makes a single count,
    // and that count can raise the level by one at most.
    const auto playFor = [&](float seconds) {
        RunSeconds(seconds);
        online.Update();
    };
    playFor(29);
    EXPECT_FALSE(DB::HasKey(live::keys::OnlineAnalytics_PlayToday)) << "a count comes every 30 seconds";
    playFor(2);
    EXPECT_NEAR(DB::GetFloat(live::keys::OnlineAnalytics_PlayToday), 31, 0.1);

    // 880 + 31 is 911, past the first milestone at 900.
    DB::SetFloat(live::keys::OnlineAnalytics_PlayToday, 880);
    playFor(31);
    EXPECT_EQ(DB::GetInt(live::keys::OnlineAnalytics_Level), 1);

    // A total past two milestones reports the second at the next count.
    DB::SetFloat(live::keys::OnlineAnalytics_PlayToday, 5000);
    playFor(31);
    EXPECT_EQ(DB::GetInt(live::keys::OnlineAnalytics_Level), 2);
    playFor(31);
    EXPECT_EQ(DB::GetInt(live::keys::OnlineAnalytics_Level), 3);
    // The level stands at 3 here. Two of the four counts bring it to 5 and the other two leave it
    // there, while the total goes on to about 6124.
    DB::SetFloat(live::keys::OnlineAnalytics_PlayToday, 6000);
    for (int i = 0; i < 4; ++i)
        playFor(31);
    EXPECT_EQ(DB::GetInt(live::keys::OnlineAnalytics_Level), 5);
    EXPECT_GT(DB::GetFloat(live::keys::OnlineAnalytics_PlayToday), 6100);

    online.ResetPlayToday();
    EXPECT_FALSE(DB::HasKey(live::keys::OnlineAnalytics_PlayToday));
    EXPECT_FALSE(DB::HasKey(live::keys::OnlineAnalytics_Level));
}

TEST_F(OnlineAnalyticsTest, AMilestoneMustBeExceeded) {
    OnlineAnalyticsManager& online = OnlineAnalyticsManager::Create();
    RunSeconds(31);
    // The seconds that Update will add are taken from the engine's clock, so the sum lands on 900
    // itself and not slightly beside it. Reaching the milestone exactly leaves the level at 0.
    const float counted = engine::Time::Now();
    DB::SetFloat(live::keys::OnlineAnalytics_PlayToday, 900 - counted);
    online.Update();
    EXPECT_FLOAT_EQ(DB::GetFloat(live::keys::OnlineAnalytics_PlayToday), 900);
    EXPECT_EQ(DB::GetInt(live::keys::OnlineAnalytics_Level), 0);
}

} // namespace
} // namespace live
