#include "devtools/diagnostics/Diagnostics.h"

#include "app/QuesselApplication.h"
#include "cloud/CloudStore.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "devtools/TestEnviroment.h"
#include "engine/scene/Node.h"
#include "engine/widgets/OverlayText.h"
#include "map/scene/MapStaticTimeTest.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace devtools {
namespace {

using map::MapStaticTimeTest;

using core::TAppFlow;
using testing::HasSubstr;

class DiagnosticsTest : public test::EngineTest {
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

TEST_F(DiagnosticsTest, TheMapIdleTimeIsReportedAtFiveAndAtTwentyMinutesOnly) {
    core::DB::SetInt(core::keys::GameDebugLog, 1);
    Spend(4 * 60, TAppFlow::Map);
    EXPECT_TRUE(Reports().empty());
    // Time in a level counts toward the total but not as idle time.
    Spend(2 * 60, TAppFlow::GameMode_Normal);
    EXPECT_EQ(Reports(), std::vector<std::string>{"5"});
    EXPECT_NEAR(MapStaticTimeTest::Instance()._staticTime, 240, 0.5);
    Spend(19 * 60, TAppFlow::Map);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"5", "20"}));
}

TEST_F(DiagnosticsTest, EachBuildingAnimationRestartsTheBusyPeriod) {
    MapStaticTimeTest& probe = MapStaticTimeTest::Instance();
    probe.SetTimeToStatic(2);
    Spend(1, TAppFlow::Map);
    probe.SetTimeToStatic(2);
    Spend(1.9f, TAppFlow::Map);
    EXPECT_TRUE(probe._isTimeToStatic);
    EXPECT_FLOAT_EQ(probe._staticTime, 0);
    Spend(1, TAppFlow::Map);
    EXPECT_FALSE(probe._isTimeToStatic);
    EXPECT_GT(probe._staticTime, 0.8f);
}

TEST_F(DiagnosticsTest, TheCrashTestThrowsOnTheFirstFrameAndThenEverySixtyFirst) {
    engine::Node::Create("Crash")->Add<FireBaseCrashTest>();
    int thrown = 0;
    for (int frame = 0; frame < 123; ++frame) {
        RunFrames();
        thrown += static_cast<int>(TakeErrors().size());
    }
    EXPECT_EQ(thrown, 3);
}

TEST_F(DiagnosticsTest, TheUserSegmentOverlayHasALabelPerServerGroup) {
    app::QuesselApplication::Create();
    cloud::CloudStore& store = cloud::CloudStore::Create();
    for (int i = 0; i < 3; ++i)
        store.GameInformation->UserPrices.push_back({.campaignIds = {"c" + std::to_string(i), "x"}});
    const engine::Handle<TestEnviroment> environment = engine::Node::Create("Test")->Add<TestEnviroment>();
    environment->DebugUserPrice = true;
    RunFrames();
    std::vector<float> groups;
    for (const engine::OverlayText::Line& line : engine::OverlayText::Lines()) {
        if (line.text.starts_with("<color=red>服务器分组 ")) {
            groups.push_back(line.position.y);
            EXPECT_EQ(line.size, 36);
        }
    }
    EXPECT_EQ(groups, (std::vector<float>{190, 240, 290}));
    EXPECT_THAT(engine::OverlayText::Lines().back().text, HasSubstr("Organic: c2, x, </color>"));
}

} // namespace
} // namespace devtools
