// Pictures of collected pieces that fly to their counters.
#include "engine/scene/Node.h"
#include "level/board_play/ControllerTest.h"
#include "level/flights/FlyEffectManager.h"
#include "level/flights/Match3CollectEffect.h"
#include "level/scene/Match3Root.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using board::TBlockColor;

class CollectFlightTest : public ControllerTest {};

// Kinds without a flight of their own still fly, on the plain flight, and land exactly once.
TEST_F(CollectFlightTest, EveryKindFliesToItsCounterAndLandsOnce) {
    Start({"1212", "2121", "1212"});
    if (!level::FlyEffectManager::Find())
        level::FlyEffectManager::Create();
    const engine::NodeHandle flyParent = game->match3Root->uiRoot.flyEffectParent;
    level::FlyEffectManager::Instance().SetFlyEffectParent(flyParent);
    level::Match3CollectEffect flights(*game);
    const engine::NodeHandle counter = game->match3Root->uiRoot.topLeft;
    for (const TBlockColor kind : {TBlockColor::HardBlock3, TBlockColor::Box, TBlockColor::Randbox2}) {
        int landed = 0;
        const size_t before = flyParent->Children().size();
        flights.ToUI(kind, 0, 1, 1, counter, [&landed](int) { ++landed; });
        EXPECT_EQ(landed, 0) << engine::EnumName(kind);
        EXPECT_EQ(flyParent->Children().size(), before + 1) << engine::EnumName(kind);
        Run(3);
        EXPECT_EQ(landed, 1) << engine::EnumName(kind);
    }
}

} // namespace
} // namespace test
