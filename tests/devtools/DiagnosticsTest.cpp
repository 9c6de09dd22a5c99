/*
 * Covers two developer aids by adding the component under test to a node, running engine frames
 * and reading what came out: the errors the frames left behind, or the lines the overlay drew.
 */
#include "devtools/diagnostics/Diagnostics.h"

#include "app/QuesselApplication.h"
#include "cloud/CloudStore.h"
#include "devtools/TestEnviroment.h"
#include "engine/scene/Node.h"
#include "engine/widgets/OverlayText.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace devtools {
namespace {

using testing::HasSubstr;

using DiagnosticsTest = test::EngineTest;

TEST_F(DiagnosticsTest, TheCrashTestThrowsOnTheFirstFrameAndThenEverySixtyFirst) {
    engine::Node::Create("Crash")->Add<FireBaseCrashTest>();
    int thrown = 0;
    // Errors are taken after each frame and summed. Throws on frames 1, 62 and 123 give 3; a run
    // of 122 frames would give 2.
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
    // One label for each of the three price entries, 50 apart from y 190.
    EXPECT_EQ(groups, (std::vector<float>{190, 240, 290}));
    EXPECT_THAT(engine::OverlayText::Lines().back().text, HasSubstr("Organic: c2, x, </color>"));
}

} // namespace
} // namespace devtools
