#include "app/QuesselApplication.h"
#include "core/text/Localization.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/PointerRouter.h"
#include "live/WindowTest.h"
#include "mapwindows/UIChangeBuilding.h"

namespace mapwindows {
namespace {

// The style window over the packed layouts, for the terrace of the shipped campaign.
class ChangeBuildingWindowTest : public live::HudWindowTest {};

TEST_F(ChangeBuildingWindowTest, OnANotchedScreenTheCornerButtonsMoveInFromTheEdgesAndNotToTheMiddle) {
    const float width = engine::Screen::Size().x;
    struct Case {
        bool notched;
        // Where the screen reads from the right the two buttons swap corners.
        bool rightToLeft;
        // From the nearer edge to the close button, and to the confirm button.
        float closeIn, confirmIn;
    };
    for (const Case& c : {Case{false, false, 120, 160}, Case{true, false, 220, 260}, Case{false, true, 120, 160},
                          Case{true, true, 220, 260}}) {
        core::Localization::SetLanguage(c.rightToLeft ? "Arabic" : "English");
        app::QuesselApplication::Singleton().isNotchScreen = c.notched;
        const auto window = std::make_shared<UIChangeBuilding>(
            20, [](int) {}, false);
        Windows().Push(window);
        RunGameSeconds(1);
        const std::optional<engine::Vec2> close = engine::PointerRouter::ScreenPointOf(window->Child("CloseBtn"));
        const std::optional<engine::Vec2> confirm = engine::PointerRouter::ScreenPointOf(window->Child("ConfirmBtn"));
        ASSERT_TRUE(close && confirm);
        ASSERT_EQ(engine::AnchoredRect::RightToLeft(), c.rightToLeft);
        EXPECT_NEAR(c.rightToLeft ? width - close->x : close->x, c.closeIn, 1) << c.notched << c.rightToLeft;
        EXPECT_NEAR(c.rightToLeft ? confirm->x : width - confirm->x, c.confirmIn, 1) << c.notched << c.rightToLeft;
        Windows().Pop();
        RunGameSeconds(1);
    }
    core::Localization::SetLanguage("English");
}

} // namespace
} // namespace mapwindows
