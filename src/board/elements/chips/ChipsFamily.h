/*
 * Describes chips in a constant row and a placement. The same kind stands on the board and is
 * collected, so the placement names Chips both as its kind and as its target, and gives the pile 5
 * hit points.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* ChipsLogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// Chips.
inline constexpr ElementKinds ChipsMembers[] = {
    {.kinds = Chips,
     .traits = NeverMoves | AdoptedFromBoard | EditorKindTool | FliesToTopBar | EditorTakesHitPoints,
     .view = BlockInstanceType::Chips,
     .aim = PlaneAim::Obstacle,
     .flightSound = "Game_ChipsFly",
     .logic = ChipsLogicOf},
};
inline constexpr Placement ChipsPlacements[] = {
    {.name = "chips", .kind = Chips, .hp = 5, .target = Chips, .perPiece = 4},
};
inline constexpr ElementFamily ChipsFamily{.name = "chips", .members = ChipsMembers, .placements = ChipsPlacements};

} // namespace families

} // namespace board
