/*
 * Steps one timed flight by hand, frame by frame, then checks the shift from screen to effect
 * coordinates and that a second manager is refused.
 */
#include "level/flights/FlyEffectManager.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace level {
namespace {

class FlyEffectManagerTest : public test::EngineTest {};

TEST_F(FlyEffectManagerTest, AFlightArrivesRestsAndIsDoneWhenItsTimeIsUp) {
    const engine::NodeHandle spark = engine::Node::Create("Spark");
    FlyDirect flight(spark, {0, 0, 0}, {60, 30, 0}, 0.5f, 1);
    EXPECT_EQ(spark->LocalPosition(), engine::Vec3(0, 0, 0));
    for (int frame = 0; frame < 15; ++frame) {
        RunFrames();
        flight.Update();
    }
    // Fifteen frames are half of the 0.5 s flight at 60 frames a second; one frame moves x by 2,
    // so the tolerance catches a slip of one frame.
    EXPECT_NEAR(spark->LocalPosition().x, 30, 0.5f);
    EXPECT_NEAR(spark->LocalPosition().y, 15, 0.5f);
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        flight.Update();
    }
    EXPECT_EQ(spark->LocalPosition(), engine::Vec3(60, 30, 0));
    for (int frame = 0; frame < 23; ++frame) {
        RunFrames();
        flight.Update();
    }
    // Frame 58 of 60: the last argument, 1, is the whole time including the rest, not a rest added
    // after the 0.5 s.
    EXPECT_FALSE(flight.isFinish);
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        flight.Update();
    }
    EXPECT_TRUE(flight.isFinish);
}

TEST_F(FlyEffectManagerTest, EffectsCountFromTheMiddleOfTheScreen) {
    engine::Screen::SetPixels({1920, 1080});
    EXPECT_EQ(FlyEffectManager::ScreenToEffectPosition({960, 540, 0}), engine::Vec3(0, 0, 0));
    // Half the screen is subtracted and y is not flipped: 0 - 960 = -960, 1080 - 540 = 540.
    EXPECT_EQ(FlyEffectManager::ScreenToEffectPosition({0, 1080, 0}), engine::Vec3(-960, 540, 0));
}

TEST_F(FlyEffectManagerTest, ThereIsOneManager) {
    FlyEffectManager::Create();
    EXPECT_THROW(
        {
            try {
                FlyEffectManager::Create();
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "重复的单例:FlyEffectManager");
                // Rethrown so that EXPECT_THROW still sees the exception after its text is
                // checked.
                throw;
            }
        },
        std::logic_error);
    EXPECT_EQ(FlyEffectManager::Instance().GetFlyingEffectCount(), 0);
}

} // namespace
} // namespace level
