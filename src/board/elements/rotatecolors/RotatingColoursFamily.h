/*
 * Describes the turning colour blocks as a constant table, one row per kind, that pairs traits
 * with a way to reach the logic. The rows hold functions rather than objects, so the table can be
 * constexpr while the logic itself belongs to a Match3Logic built at run time. RotateColors1 and
 * RotateColors2 score as RotateColors, whose own row has no logic and describes the flight to the
 * top bar.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* RotateColorsLogicOf(const Match3Logic& rules);
ElementLogic* BigRotateColorsLogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// Blocks that turn their colours, of one cell and of four.
inline constexpr ElementKinds RotatingColoursMembers[] = {
    {.kinds = RotateColors1,
     .traits = NeverMoves | TakesGrowingIce | NoCream | HeedsNeighbourColour,
     .view = BlockInstanceType::RotateColors0,
     .scoredAs = RotateColors,
     .logic = RotateColorsLogicOf},
    {.kinds = RotateColors2,
     .traits = NeverMoves | TakesGrowingIce | NoCream | HeedsNeighbourColour,
     .view = BlockInstanceType::RotateColors1,
     .scoredAs = RotateColors,
     .logic = BigRotateColorsLogicOf},
    {.kinds = RotateColorsEmpty,
     .traits = NeverMoves | TakesGrowingIce | NoCream | HeedsNeighbourColour | PlaneLeastValue | SparedByColourBomb,
     .logic = BigRotateColorsLogicOf},
    {.kinds = RotateColors,
     .traits = Traits(FliesToTopBar),
     .aim = PlaneAim::Obstacle,
     .flightSound = "Game_RotateColorsFly"},
};
inline constexpr ElementFamily RotatingColoursFamily{.name = "rotatecolors", .members = RotatingColoursMembers};

} // namespace families

} // namespace board
