/*
 * Declares the round stone's traits, logic and level placement as constant data. The one row
 * reaches its logic through a function that takes the rules, so no logic object is needed when the
 * table is built. The placement starts a stone at 2 points.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* RoundStoneLogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// Round stones, which only a bomb cracks outright.
inline constexpr ElementKinds RoundStoneMembers[] = {
    {.kinds = RoundStone,
     .traits = NeverMoves | TakesGrowingIce | AlwaysSavedAsFixed | EatenOutright | AdoptedFromBoard | SpecialHitByBomb |
               EditorKindTool | EditorTakesHitPoints,
     .aim = PlaneAim::Obstacle,
     .logic = RoundStoneLogicOf},
};
inline constexpr Placement RoundStonePlacements[] = {
    {.name = "roundstone", .kind = RoundStone, .hp = 2},
};
inline constexpr ElementFamily RoundStoneFamily{
    .name = "roundstone", .members = RoundStoneMembers, .placements = RoundStonePlacements};

} // namespace families

} // namespace board
