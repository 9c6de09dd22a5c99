// Trails that are thrown, then pulled in to a counter of the level head.
#include "engine/platform/Time.h"
#include "level/board_play/ControllerTest.h"
#include "level/effects/Match3EffectManager.h"
#include "level/flights/FlyEffectManager.h"
#include "level/flights/Match3AttractorEffect.h"
#include "level/scene/Match3Root.h"

#include <gtest/gtest.h>

namespace test {
namespace {

class AttractorFlightTest : public ControllerTest {
protected:
    // Frames until the trail has landed, or -1.
    int FramesToLand(level::FlyAttractor attractor) {
        level::Match3AttractorEffect trails;
        bool landed = false;
        trails.UIWoldPosToUIWorldPos(attractor, "StepFlyEffect", [&landed] { landed = true; });
        EXPECT_EQ(trails.GetFlyingEffectCount(), 1);
        for (int frame = 1; frame <= 600; ++frame) {
            Frame();
            trails.Update(FrameTime);
            if (landed) {
                EXPECT_EQ(trails.GetFlyingEffectCount(), 0);
                return frame;
            }
        }
        return -1;
    }
};

TEST_F(AttractorFlightTest, ATrailLandsAlsoWhenItStartsRightBelowItsTarget) {
    Start({"1212", "2121", "1212"});
    if (!level::FlyEffectManager::Find())
        level::FlyEffectManager::Create();
    level::FlyEffectManager::Instance().SetFlyEffectParent(game->match3Root->uiRoot.flyEffectParent);
    level::FlyAttractor attractor = level::Match3EffectManager::Instance().GetCollectAttractor();
    ASSERT_GE(attractor.startAttractWaitTime, 0.001f);
    // From the side it crosses the target's x; from straight below it never does.
    attractor.attractorPos = {400, 300};
    attractor.fromPos = {-200, -300};
    EXPECT_GT(FramesToLand(attractor), 0);
    attractor.fromPos = {400, -300};
    attractor.startSpeed = {0, 0};
    attractor.startTime = engine::Time::Real();
    EXPECT_GT(FramesToLand(attractor), 0);
}

} // namespace
} // namespace test
