/*
 * Describes the puzzle, its coloured pieces and the piece whose colour is drawn at random. The
 * entries name no logic: coloured pieces match and swap by their traits, and planes treat them as
 * blockers.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

namespace families {

using enum TBlockColor;
using enum Trait;

// Puzzles and their pieces, a colour each.
inline constexpr ElementKinds PuzzleMembers[] = {
    {.kinds = Puzzle, .traits = Traits(PlaneLeastValue)},
    {.kinds = Family(PuzzlePiece1),
     .traits = TakesHoney | Swappable | SetsOffColourBomb | EatenOutright | MatchesItsColour | EditorSpecialTool,
     .aim = PlaneAim::Blocker},
    {.kinds = PuzzlePieceRand, .traits = TakesHoney | TakesRandomColor},
};
inline constexpr ElementFamily PuzzleFamily{.name = "puzzle", .members = PuzzleMembers};

} // namespace families

} // namespace board
