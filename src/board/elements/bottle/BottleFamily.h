#pragma once

#include "board/families/ElementFamily.h"

namespace board {

namespace families {

using enum TBlockColor;
using enum Trait;

// Bottles, which shoot along a line, and the cell they stand on.
inline constexpr ElementKinds BottleMembers[] = {
    {.kinds = BottleEmpty, .traits = NeverMoves | NoCream | PlaneLeastValue | FruitExitIgnores},
    {.kinds = Family(Bottle1),
     .traits = NeverMoves | RefusesEveryBooster | NoCream | PlaneLeastValue | FruitExitIgnores | EditorSpecialTool,
     .view = BlockInstanceType::Bottle},
    {.kinds = BottleRand, .view = BlockInstanceType::Bottle},
};
inline constexpr ElementFamily BottleFamily{.name = "bottle", .members = BottleMembers};

} // namespace families

} // namespace board
