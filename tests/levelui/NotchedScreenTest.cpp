#include "core/AppPorts.h"
#include "core/base/Timer.h"
#include "core/text/Localization.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/AnchoredRect.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"
#include "level/stage/RunningLevelTest.h"
#include "levelui/windows/UIQuitGame.h"
#include "ui/windows/UIManager.h"

namespace test {
namespace {

struct NotchedInstallation : core::Installation {
    bool IsNotchScreen() const override { return true; }

protected:
    bool Exists() const override { return true; }
};

// A level on a screen twice as wide as high, which has a notch at one end, in either reading direction.
class NotchedScreenTest : public RunningLevelTest, public testing::WithParamInterface<bool> {
protected:
    // The language sets the direction, as the game's does: the level's first text would set it back otherwise.
    NotchedScreenTest() {
        core::Localization::SetLanguage(GetParam() ? "Arabic" : "English");
        core::Installation::Wire(std::make_shared<NotchedInstallation>());
    }
    ~NotchedScreenTest() override { core::Localization::SetLanguage("English"); }

    void Step() {
        Tick();
        core::Timer::Update();
        ui::UIManager::Instance().Update();
    }
};

// The widgets beside the board move in from the screen's edges, toward the board, whichever side each stands on; and
// the picture behind the board still covers the whole screen.
TEST_P(NotchedScreenTest, TheWidgetsBesideTheBoardMoveInFromTheEdgesAndThePictureBehindCoversTheScreen) {
    engine::Screen::SetPixels({2400, 1080});
    Begin();
    // As the target banner does when it goes: the picture comes back to its size, and the widgets show.
    Game().ScaleBackground();
    Game().ShowUI();
    for (int frame = 0; frame < 60 * 3; ++frame)
        Step();
    ASSERT_EQ(engine::AnchoredRect::RightToLeft(), GetParam());

    const engine::Camera& windows = *ui::UIManager::Instance().GetUICamera();
    const float width = engine::Screen::Size().x;
    for (const char* part : {"MoveStep", "InGameItem1", "InGameItem2", "InGameItem3"}) {
        const engine::NodeHandle node = engine::Scene::Find(part);
        ASSERT_TRUE(node && node->IsActiveInHierarchy()) << part;
        const engine::Rect bounds = node->Get<engine::AnchoredRect>()->WorldBounds();
        const float left = windows.WorldToScreen({bounds.x, bounds.y, 0}).x;
        const float right = windows.WorldToScreen({bounds.Max(), 0}).x;
        EXPECT_GE(left, 0) << part;
        EXPECT_LE(right, width) << part;
    }

    const level::Match3Root& root = *Game().Geometry().match3Root;
    const engine::Camera& board = *root.match3Camera;
    const engine::NodeHandle picture = engine::Scene::Find("LayerBackGround/Scale/Sprite");
    ASSERT_TRUE(picture);
    const std::optional<engine::Rect> covered = picture->Get<engine::SpriteRenderer>()->WorldBounds();
    ASSERT_TRUE(covered);
    for (const engine::Vec2& corner : {engine::Vec2(0, 0), engine::Screen::Size()}) {
        const engine::Vec3 seen = board.ScreenToWorld(corner);
        EXPECT_TRUE(covered->Contains({seen.x, seen.y})) << "the screen's corner at " << corner.x << "," << corner.y;
    }
}

// The quit window leaves those widgets in view under its dimming; on this wide a screen there is room for its chef,
// and the give-up question he asks, between them and its panel.
TEST_P(NotchedScreenTest, TheQuitWindowsChefStandsBetweenTheWidgetsAndThePanel) {
    engine::Screen::SetPixels({2400, 1080});
    Begin();
    Game().ShowUI();
    for (int frame = 0; frame < 60; ++frame)
        Step();
    const auto quit = std::make_shared<levelui::UIQuitGame>(levelui::LevelProgress({10}, 0));
    ui::UIManager::Instance().Push(quit);
    for (int frame = 0; frame < 60; ++frame)
        Step();

    const auto bounds = [](const engine::Node& node) { return node.Get<engine::AnchoredRect>()->WorldBounds(); };
    const engine::Rect chef = bounds(quit->Child("w"));
    EXPECT_FALSE(chef.Overlaps(bounds(quit->Child("Body"))));
    for (const char* part : {"MoveStep", "EnergyBoard"})
        EXPECT_FALSE(chef.Overlaps(bounds(*engine::Scene::Find(part)))) << part;
}

INSTANTIATE_TEST_SUITE_P(Directions, NotchedScreenTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "RightToLeft" : "LeftToRight";
});

} // namespace
} // namespace test
