/*
 * Describes the three group block kinds to the board as a constant table, one entry for each kind.
 * The entries are alike except for the kind and the function that finds its logic, so a change to
 * the traits, view or plane aim of all group blocks has to be made in three places. The logic
 * functions are defined in the source file of the same name.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* GroupBlock1LogicOf(const Match3Logic& rules);
ElementLogic* GroupBlock2LogicOf(const Match3Logic& rules);
ElementLogic* GroupBlock3LogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// Group blocks of three sizes.
inline constexpr ElementKinds GroupBlockMembers[] = {
    {.kinds = GroupBlock1,
     .traits = NeverMoves | AlwaysSavedAsFixed | AdoptedFromBoard | EditorKindTool | EditorTakesHitPoints,
     .view = BlockInstanceType::GroupBlock,
     .aim = PlaneAim::Blocker,
     .logic = GroupBlock1LogicOf},
    {.kinds = GroupBlock2,
     .traits = NeverMoves | AlwaysSavedAsFixed | AdoptedFromBoard | EditorKindTool | EditorTakesHitPoints,
     .view = BlockInstanceType::GroupBlock,
     .aim = PlaneAim::Blocker,
     .logic = GroupBlock2LogicOf},
    {.kinds = GroupBlock3,
     .traits = NeverMoves | AlwaysSavedAsFixed | AdoptedFromBoard | EditorKindTool | EditorTakesHitPoints,
     .view = BlockInstanceType::GroupBlock,
     .aim = PlaneAim::Blocker,
     .logic = GroupBlock3LogicOf},
};
inline constexpr ElementFamily GroupBlockFamily{.name = "groupblock", .members = GroupBlockMembers};

} // namespace families

} // namespace board
