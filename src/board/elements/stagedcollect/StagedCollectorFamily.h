/*
 * Describes the staged collector, its filler cell and its collected piece as constant data. The
 * block and the filler lead to the same logic, so either cell can pass a hit on to it. The block
 * scores as BigStagedCollectBlock, the kind that the logic collects for each freed piece.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* BigStagedCollectLogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// Staged collectors of two cells.
inline constexpr ElementKinds StagedCollectorMembers[] = {
    {.kinds = BigStagedCollectV,
     .traits = NeverMoves | AlwaysSavedAsFixed | NoCream | AdoptedFromBoard | EditorAsksLogic | EditorKindTool,
     .view = BlockInstanceType::BigStagedCollect,
     .scoredAs = BigStagedCollectBlock,
     .footprint = {0, 0, 1, 2},
     .logic = BigStagedCollectLogicOf},
    {.kinds = BigStagedCollectEmpty,
     .traits = NeverMoves | AlwaysSavedAsFixed | NoCream | PlaneLeastValue | SparedByColourBomb,
     .logic = BigStagedCollectLogicOf},
    {.kinds = BigStagedCollectBlock,
     .traits = Traits(FliesToTopBar),
     .aim = PlaneAim::Prize,
     .flightSound = "Game_BigStagedCollectVFly"},
};
// The 6 points equal the runtime's FullHp and the 3 pieces equal its stages; change them together,
// or levels and play will disagree.
inline constexpr Placement StagedCollectorPlacements[] = {
    {.name = "stagedcollect",
     .kind = BigStagedCollectV,
     .hp = 6,
     .target = BigStagedCollectBlock,
     .perPiece = 3,
     .filler = BigStagedCollectEmpty,
     .fillerHp = 6},
};
inline constexpr ElementFamily StagedCollectorFamily{
    .name = "stagedcollect", .members = StagedCollectorMembers, .placements = StagedCollectorPlacements};

} // namespace families

} // namespace board
