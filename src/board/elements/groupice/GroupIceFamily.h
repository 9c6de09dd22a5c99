/*
 * Registers the ice-ringed block and its ice as one family of two kinds. Only the block has
 * traits, a view and a logic, while the ice entry just names its kind. The placement uses five hit
 * points, the same number that the logic gives a full block.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* GroupIceLogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// Ice-ringed blocks.
inline constexpr ElementKinds GroupIceMembers[] = {
    {.kinds = GroupIceBlock,
     .traits = NeverMoves | AlwaysSavedAsFixed | NoCream | AdoptedFromBoard | EditorAsksLogic | EditorKindTool |
               FliesToTopBar,
     .view = BlockInstanceType::GroupIceBlock,
     .aim = PlaneAim::Obstacle,
     .flightSound = "Game_GroupIceFly",
     .logic = GroupIceLogicOf},
    {.kinds = GroupIce},
};
inline constexpr Placement GroupIcePlacements[] = {
    {.name = "groupice", .kind = GroupIceBlock, .hp = 5, .target = GroupIceBlock},
};
inline constexpr ElementFamily GroupIceFamily{
    .name = "groupice", .members = GroupIceMembers, .placements = GroupIcePlacements};

} // namespace families

} // namespace board
