/*
 * Registers the regrowing block as two kinds that share a view, each with a logic of its own. The
 * collected kind also flies to the top bar and has a flight sound, and it is the one that the
 * placement puts down as a target. Traits that both should have must be set in both entries.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* GrowHpLogicOf(const Match3Logic& rules);
ElementLogic* GrowHpCollectLogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// Blocks that regrow their hit points.
inline constexpr ElementKinds GrowHpMembers[] = {
    {.kinds = GrowHP,
     .traits = NeverMoves | AlwaysSavedAsFixed | AdoptedFromBoard | EditorAsksLogic | EditorKindTool,
     .view = BlockInstanceType::GrowHP,
     .logic = GrowHpLogicOf},
    {.kinds = GrowHPCollect,
     .traits = NeverMoves | AlwaysSavedAsFixed | AdoptedFromBoard | EditorAsksLogic | EditorKindTool | FliesToTopBar,
     .view = BlockInstanceType::GrowHP,
     .flightSound = "Game_GrowHPFly",
     .logic = GrowHpCollectLogicOf},
};
inline constexpr Placement GrowHpPlacements[] = {
    {.name = "growhp", .kind = GrowHPCollect, .hp = 1, .target = GrowHPCollect},
};
inline constexpr ElementFamily GrowHpFamily{.name = "growhp", .members = GrowHpMembers, .placements = GrowHpPlacements};

} // namespace families

} // namespace board
