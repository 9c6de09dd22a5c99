/*
 * Checks the scale, visibility and release of a level widget built under an anchor node, and that
 * an unknown template name makes its constructor throw.
 */
#include "level/stage/Match3UI.h"

#include "content/GameBundleManager.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace level {
namespace {

class Match3UITest : public test::EngineTest {
protected:
    Match3UITest() { content::GameBundleManager::LoadPackagedBundles(); }
};

TEST_F(Match3UITest, AWidgetShrinksOnANarrowScreenAndStartsHidden) {
    const engine::NodeHandle anchor = engine::Node::Create("Anchor");
    // The width is set before the widget is built, because the scale is read straight after
    // construction: 1080 / 1440 = 0.75.
    engine::Screen::SetPixels({1080, 1080});
    const auto narrow = std::make_shared<Match3UI>("UIBloomingTime", anchor);
    // The widgets keep their size down to a screen 1440 wide.
    EXPECT_FLOAT_EQ(narrow->GetNode()->LocalScale().x, 0.75f);
    EXPECT_FALSE(narrow->IsVisible());

    engine::Screen::SetPixels({1440, 1080});
    EXPECT_FLOAT_EQ(std::make_shared<Match3UI>("UIBloomingTime", anchor)->GetNode()->LocalScale().x, 1);
    // 2400 / 1440 would give about 1.67, but the scale stops at 1, so a wide screen does not
    // enlarge the widget.
    engine::Screen::SetPixels({2400, 1080});
    const auto wide = std::make_shared<Match3UI>("UIBloomingTime", anchor);
    EXPECT_FLOAT_EQ(wide->GetNode()->LocalScale().x, 1);

    wide->Show();
    EXPECT_TRUE(wide->IsVisible());
    wide->Release();
    // The node's handle is checked only after frames have run, not straight after Release.
    RunFrames();
    EXPECT_FALSE(wide->GetNode());
}

TEST_F(Match3UITest, AMissingTemplateIsAnError) {
    EXPECT_THROW(Match3UI("NoSuchWidget", engine::Node::Create("Anchor")), std::runtime_error);
    TakeErrors();
}

} // namespace
} // namespace level
