/*
 * Declares the treasure box's traits and view as constant data; the row names no logic, so nothing
 * can be reached through it.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

namespace families {

using enum TBlockColor;
using enum Trait;

// Treasure boxes.
inline constexpr ElementKinds TreasureBoxMembers[] = {
    {.kinds = TreasureBox,
     .traits = NeverMoves | IgnoresAfterEffect | PlaneLeastValue | EditorKindTool,
     .view = BlockInstanceType::TreasureBox},
};
inline constexpr ElementFamily TreasureBoxFamily{.name = "treasurebox", .members = TreasureBoxMembers};

} // namespace families

} // namespace board
