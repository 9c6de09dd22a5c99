/*
 * Drives MapStaticTimeTest frame by frame and checks what it counts as idle time and when it logs.
 * Spend sets the app flow and then alternates engine frames with Update, while Reports picks the
 * minutes out of the log. The probe is a shared instance, so successive calls of Spend in a test
 * add up.
 */
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "map/scene/MapStaticTimeTest.h"
#include "support/EngineTest.h"

namespace map {
namespace {

using core::TAppFlow;

class StillTimeTest : public test::EngineTest {
protected:
    // Whole minutes of frames at 1/60 s, on the map or elsewhere.
    void Spend(float seconds, TAppFlow flow) {
        core::GlobalVars::Instance().SetCurAppFlow(flow);
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames();
            MapStaticTimeTest::Instance().Update();
        }
    }

    std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        for (const std::string& line : LogLines())
            if (line.find("地图场景静态时间统计,总时长(min):") != std::string::npos)
                reports.push_back(line.substr(line.find("(min):") + 6));
        return reports;
    }
};

TEST_F(StillTimeTest, TheMapIdleTimeIsReportedAtFiveAndAtTwentyMinutesOnly) {
    core::DB::SetInt(core::keys::GameDebugLog, 1);
    Spend(4 * 60, TAppFlow::Map);
    EXPECT_TRUE(Reports().empty());
    // Time in a level counts toward the total but not as idle time.
    Spend(2 * 60, TAppFlow::GameMode_Normal);
    EXPECT_EQ(Reports(), std::vector<std::string>{"5"});
    EXPECT_NEAR(MapStaticTimeTest::Instance()._staticTime, 240, 0.5);
    // The total goes from 6 to 25 minutes, which passes 20 once.
    Spend(19 * 60, TAppFlow::Map);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"5", "20"}));
}

TEST_F(StillTimeTest, EachBuildingAnimationRestartsTheBusyPeriod) {
    MapStaticTimeTest& probe = MapStaticTimeTest::Instance();
    probe.SetTimeToStatic(2);
    Spend(1, TAppFlow::Map);
    probe.SetTimeToStatic(2);
    // Now 2.9 s after the first call but 1.9 s after the second, so the probe is still busy only
    // if the second call restarted the 2 s.
    Spend(1.9f, TAppFlow::Map);
    EXPECT_TRUE(probe._isTimeToStatic);
    EXPECT_FLOAT_EQ(probe._staticTime, 0);
    // At 2.9 s after the restart, about 0.9 s has counted as idle.
    Spend(1, TAppFlow::Map);
    EXPECT_FALSE(probe._isTimeToStatic);
    EXPECT_GT(probe._staticTime, 0.8f);
}

} // namespace
} // namespace map
