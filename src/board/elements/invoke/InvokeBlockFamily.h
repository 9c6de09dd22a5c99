/*
 * Registers the waking block as a family of one kind, with its traits, view, plane aim, flight
 * sound and logic. The placement makes the block its own level target and gives it one hit point,
 * the same as the logic's configuration, so a single counted hit clears it.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* InvokeBlockLogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// Blocks that wake when hit.
inline constexpr ElementKinds InvokeBlockMembers[] = {
    {.kinds = InvokeBlock,
     .traits = NeverMoves | TakesGrowingIce | AlwaysSavedAsFixed | NoCream | AdoptedFromBoard | IgnoresAfterEffect |
               EditorAsksLogic | EditorKindTool | FliesToTopBar,
     .view = BlockInstanceType::InvokeBlock,
     .aim = PlaneAim::Obstacle,
     .flightSound = "Game_InvokeBlockFly",
     .logic = InvokeBlockLogicOf},
};
inline constexpr Placement InvokeBlockPlacements[] = {
    {.name = "invoke", .kind = InvokeBlock, .hp = 1, .target = InvokeBlock},
};
inline constexpr ElementFamily InvokeBlockFamily{
    .name = "invoke", .members = InvokeBlockMembers, .placements = InvokeBlockPlacements};

} // namespace families

} // namespace board
