/*
 * Lists the statue's anchor kind and its filler kind with their traits and logic. Both share one
 * logic, so a hit on either finds the same statue, and the filler scores as Statue to keep the two
 * under one kind.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* StatueLogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// Statues, which a plane barely dents.
inline constexpr ElementKinds StatueMembers[] = {
    {.kinds = StatueEmpty,
     .traits = NeverMoves | AlwaysSavedAsFixed | NoCream | SparedWhenSpent | SpecialHitUnlessPlane,
     .scoredAs = Statue,
     .logic = StatueLogicOf},
    {.kinds = Statue,
     .traits = NeverMoves | AlwaysSavedAsFixed | NoCream | SparedWhenSpent | SpecialHitUnlessPlane | EditorAsksLogic |
               EditorKindTool,
     .view = BlockInstanceType::Statue,
     .logic = StatueLogicOf},
};
inline constexpr ElementFamily StatueFamily{.name = "statue", .members = StatueMembers};

} // namespace families

} // namespace board
