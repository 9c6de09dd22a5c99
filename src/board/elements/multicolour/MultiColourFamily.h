/*
 * Ties the multi-colour block to its logic, its view and its editor tools, and links it to the
 * goal it counts toward. The block scores as MultipleCollect, a separate entry that carries the
 * plane's aim and the flight sound; the logic is looked up per rules object through a function.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* MultipleColorLogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// Multi-colour blocks and what they count toward.
inline constexpr ElementKinds MultiColourMembers[] = {
    {.kinds = MultipleColor,
     .traits = NeverMoves | TakesGrowingIce | HeedsNeighbourColour | EditorAsksLogic | EditorKindTool,
     .view = BlockInstanceType::MultipleColor,
     .scoredAs = MultipleCollect,
     .logic = MultipleColorLogicOf},
    {.kinds = {MultipleCollect1, MultipleCollect6}},
    {.kinds = MultipleCollect,
     .traits = Traits(FliesToTopBar),
     .aim = PlaneAim::Obstacle,
     .flightSound = "Game_MultipleCollectFly"},
};
inline constexpr ElementFamily MultiColourFamily{.name = "multicolour", .members = MultiColourMembers};

} // namespace families

} // namespace board
