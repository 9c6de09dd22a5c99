// The board camera's filters, which the camera keeps from one level to the next.
#include "engine/render/Camera.h"
#include "engine/render/CameraFilters.h"
#include "engine/scene/Node.h"
#include "level/board_play/ControllerTest.h"
#include "level/effects/Match3BombCameraEffect.h"
#include "level/effects/Match3CameraEffect.h"
#include "level/scene/Match3Root.h"
#include "ui/widgets/ShockWaveCameraFilter.h"

#include <gtest/gtest.h>

namespace test {
namespace {

class CameraEffectsTest : public ControllerTest {};

// What one level switched on is off when it goes, and the next level uses the same filters again.
TEST_F(CameraEffectsTest, ALevelsFiltersEndWithItAndServeTheNext) {
    Start({"1212", "2121", "1212"});
    const level::Match3Root& root = *game->match3Root;
    engine::Node& camera = root.match3Camera->Owner();
    for (int levelPlayed = 0; levelPlayed < 2; ++levelPlayed) {
        level::Match3CameraEffect effects(root);
        auto bombs = std::make_unique<level::Match3BombCameraEffect>(root, effects);
        bombs->BombEffect(0, {300, -300, 0}, false);
        effects.AddShpereEffect(100, -100);
        EXPECT_TRUE(camera.Get<ui::ShockWaveCameraFilter>()->IsEnabled());
        bombs.reset();
        EXPECT_FALSE(camera.Get<ui::ShockWaveCameraFilter>()->IsEnabled());
    }
    EXPECT_EQ(camera.GetAll<ui::ShockWaveCameraFilter>().size(), 1u);
    EXPECT_EQ(camera.GetAll<engine::TwirlFilter>().size(), 1u);
}

} // namespace
} // namespace test
