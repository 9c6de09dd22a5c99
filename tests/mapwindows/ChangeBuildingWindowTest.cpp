#include "app/QuesselApplication.h"
#include "engine/platform/Screen.h"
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
        // From the left edge to the close button, and from the confirm button to the right edge.
        float closeIn, confirmIn;
    };
    for (const Case& c : {Case{false, 120, 160}, Case{true, 220, 260}}) {
        app::QuesselApplication::Singleton().isNotchScreen = c.notched;
        const auto window = std::make_shared<UIChangeBuilding>(
            20, [](int) {}, false);
        Windows().Push(window);
        RunGameSeconds(1);
        const std::optional<engine::Vec2> close = engine::PointerRouter::ScreenPointOf(window->Child("CloseBtn"));
        const std::optional<engine::Vec2> confirm = engine::PointerRouter::ScreenPointOf(window->Child("ConfirmBtn"));
        ASSERT_TRUE(close && confirm);
        EXPECT_NEAR(close->x, c.closeIn, 1) << c.notched;
        EXPECT_NEAR(width - confirm->x, c.confirmIn, 1) << c.notched;
        Windows().Pop();
        RunGameSeconds(1);
    }
}

} // namespace
} // namespace mapwindows
