/*
 * Describes the colour bomb as a constant row and a placement with 1 hit point. The row names no
 * logic; the cells that the bomb eats are worked out in Match3EatAColorLogic.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

namespace families {

using enum TBlockColor;
using enum Trait;

// The colour bomb.
inline constexpr ElementKinds ColourBombMembers[] = {
    {.kinds = EatAColor,
     .traits = TakesGrowingIce | AlwaysSavedAsFixed | Swappable | PlaneLeastValue | FruitExitIgnores | EditorKindTool,
     .view = BlockInstanceType::EatAColor},
};
inline constexpr Placement ColourBombPlacements[] = {
    {.name = "colourbomb", .kind = EatAColor, .hp = 1},
};
inline constexpr ElementFamily ColourBombFamily{
    .name = "colourbomb", .members = ColourBombMembers, .placements = ColourBombPlacements};

} // namespace families

} // namespace board
