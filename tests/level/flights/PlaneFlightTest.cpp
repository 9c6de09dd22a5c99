// How a flying plane is drawn: its picture by colour, and its turn towards the target.
#include "board/model/TBlockColor.h"
#include "level/flights/PlaneFlys.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using board::TBlockColor;

TEST(PlaneFlightTest, EveryColourOfPlaneHasAPictureOfOneToSeven) {
    const std::pair<TBlockColor, const char*> cases[] = {
        {TBlockColor::Plane, "PlaneFly_C"},
        {TBlockColor::Plane1, "PlaneFly_C1"},
        {TBlockColor::Plane6, "PlaneFly_C6"},
        {TBlockColor::Plane7, "PlaneFly_C7"},
        // Blessings fly the plain colour of the piece they go to.
        {TBlockColor::Block1, "PlaneFly_C1"},
        {TBlockColor::Block6, "PlaneFly_C6"},
    };
    for (const auto& [color, name] : cases)
        EXPECT_EQ(level::PlaneFly::SpriteName(color), name) << engine::EnumName(color);
}

TEST(PlaneFlightTest, APlaneTurnsFromItsLaunchPointTowardsItsTarget) {
    const std::pair<engine::Vec2, float> cases[] = {
        {{-110, 300}, -35},
        {{100, 160}, -125},
        {{-210, 160}, 55},
        {{-110, 60}, 145},
        // Straight below and a little to the right wraps round to the other side.
        {{-109, -1000}, 145},
    };
    for (const auto& [target, heading] : cases)
        EXPECT_NEAR(level::PlaneFly::Heading({0, 0}, target), heading, 0.1f) << target.x << "," << target.y;
}

} // namespace
} // namespace test
