#include "level/scene/Match3Background.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"
#include "level/stage/RunningLevelTest.h"

#include <gtest/gtest.h>

namespace level {
namespace {

TEST(Match3BackgroundTest, ThePictureCoversEveryScreenShape) {
    // The picture is 1024 by 512, drawn at 100 of its pixels a unit.
    struct Case {
        float width, height;
    };
    for (const Case c : {Case{1440, 1080}, Case{1920, 1080}, Case{2000, 1080}, Case{2160, 1080}, Case{2400, 1080}}) {
        const float s = Match3Background::CoverScale(c.width, c.height);
        EXPECT_GE(1024 * s / 100, c.width) << c.width;
        EXPECT_GE(512 * s / 100, c.height) << c.width;
        // And no larger than it must be.
        EXPECT_TRUE(1024 * s / 100 < c.width + 2 || 512 * s / 100 < c.height + 2) << c.width;
    }
}

// A desktop window may be resized while a level plays.
class ResizedLevelTest : public test::RunningLevelTest {
protected:
    // Whether the picture behind the board covers both corners of the screen, as the board's camera sees them.
    testing::AssertionResult Covered() {
        const engine::Camera& board = *Game().Geometry().match3Root->match3Camera;
        const engine::NodeHandle picture = engine::Scene::Find("LayerBackGround/Scale/Sprite");
        const std::optional<engine::Rect> covered =
            picture ? picture->Get<engine::SpriteRenderer>()->WorldBounds() : std::nullopt;
        if (!covered)
            return testing::AssertionFailure() << "no picture";
        for (const engine::Vec2& corner : {engine::Vec2(0, 0), engine::Screen::Size()}) {
            const engine::Vec3 seen = board.ScreenToWorld(corner);
            if (!covered->Contains({seen.x, seen.y}))
                return testing::AssertionFailure() << "the corner at " << corner.x << "," << corner.y << " is bare";
        }
        return testing::AssertionSuccess();
    }
};

TEST_F(ResizedLevelTest, ThePictureBehindTheBoardCoversTheWindowsNewShape) {
    engine::Screen::SetPixels({960, 720});
    Begin();
    Tick();
    EXPECT_TRUE(Covered()) << "4:3";
    for (const engine::Vec2Int& pixels : {engine::Vec2Int(1600, 720), engine::Vec2Int(1280, 720)}) {
        engine::Screen::SetPixels(pixels);
        Tick();
        EXPECT_TRUE(Covered()) << pixels.x << " x " << pixels.y;
    }
}

} // namespace
} // namespace level
