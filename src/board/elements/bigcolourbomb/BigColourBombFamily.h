/*
 * Describes the big colour bomb as constant tables with one entry for the piece on its top-left
 * cell and one for the filler pieces. Both have the same traits and the same logic getter, but
 * only the top-left piece names a view.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* BigEatAColor2LogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// The big colour bomb.
inline constexpr ElementKinds BigColourBombMembers[] = {
    {.kinds = BigEatAColor2,
     .traits = NeverMoves | HeedsNeighbourColour | IgnoresAfterEffect | PlaneLeastValue | FruitExitIgnores |
               SparedByColourBomb,
     .view = BlockInstanceType::BigEatAColor2,
     .logic = BigEatAColor2LogicOf},
    {.kinds = BigEatAColor2Empty,
     .traits = NeverMoves | HeedsNeighbourColour | IgnoresAfterEffect | PlaneLeastValue | FruitExitIgnores |
               SparedByColourBomb,
     .logic = BigEatAColor2LogicOf},
};
inline constexpr ElementFamily BigColourBombFamily{.name = "bigcolourbomb", .members = BigColourBombMembers};

} // namespace families

} // namespace board
