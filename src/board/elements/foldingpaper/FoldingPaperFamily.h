/*
 * Describes folding papers as a constant table. Each colour has a row of its own because each
 * names a different view; the other traits are the same, apart from the editor tool, which only
 * the first row carries. The random kind has no view, as it stands for a colour still to be
 * chosen. No row names a flight sound, and the counting of pieces is left to
 * Match3FoldingPaperLogic.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

namespace families {

using enum TBlockColor;
using enum Trait;

// Folding papers, a colour each.
inline constexpr ElementKinds FoldingPaperMembers[] = {
    {.kinds = FoldingPaper1,
     .traits = NeverMoves | RefusesEveryBooster | PlaneLeastValue | EditorSpecialTool,
     .view = BlockInstanceType::FoldingPaper1},
    {.kinds = FoldingPaper2,
     .traits = NeverMoves | RefusesEveryBooster | PlaneLeastValue,
     .view = BlockInstanceType::FoldingPaper2},
    {.kinds = FoldingPaper3,
     .traits = NeverMoves | RefusesEveryBooster | PlaneLeastValue,
     .view = BlockInstanceType::FoldingPaper3},
    {.kinds = FoldingPaper4,
     .traits = NeverMoves | RefusesEveryBooster | PlaneLeastValue,
     .view = BlockInstanceType::FoldingPaper4},
    {.kinds = FoldingPaper5,
     .traits = NeverMoves | RefusesEveryBooster | PlaneLeastValue,
     .view = BlockInstanceType::FoldingPaper5},
    {.kinds = FoldingPaper6,
     .traits = NeverMoves | RefusesEveryBooster | PlaneLeastValue,
     .view = BlockInstanceType::FoldingPaper6},
    {.kinds = FoldingPaperRand, .traits = NeverMoves | RefusesEveryBooster | TakesRandomColor},
};
inline constexpr ElementFamily FoldingPaperFamily{.name = "foldingpaper", .members = FoldingPaperMembers};

} // namespace families

} // namespace board
