/*
 * Describes the two kinds of pizza box and how a level places them. Each takes two kinds: the box
 * proper, which has the 2 x 2 footprint and the view, and an Empty kind that fills its other
 * cells. Both kinds of a box name the same logic, so whichever cell is struck leads to the same
 * handler. Soft boxes score as Pizza, so one target counts the slices of both.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* PizzaLogicOf(const Match3Logic& rules);
ElementLogic* PizzaSoftBoxLogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// Pizzas and pizza soft boxes, 2 x 2 each, eaten slice by slice.
inline constexpr ElementKinds PizzaMembers[] = {
    {.kinds = Pizza,
     .traits = NeverMoves | TakesGrowingIce | AlwaysSavedAsFixed | NoCream | AdoptedFromBoard | HeedsNeighbourColour |
               SpecialHitByBomb | SpecialHitByPlane | EditorAsksLogic | EditorKindTool | FliesToTopBar,
     .view = BlockInstanceType::Pizza,
     .aim = PlaneAim::Obstacle,
     .footprint = {0, 0, 2, 2},
     .flightSound = "Game_PizzaFly",
     .logic = PizzaLogicOf},
    {.kinds = PizzaEmpty,
     .traits = NeverMoves | TakesGrowingIce | AlwaysSavedAsFixed | NoCream | HeedsNeighbourColour | PlaneLeastValue |
               SparedByColourBomb | SpecialHitByBomb | SpecialHitByPlane,
     .logic = PizzaLogicOf},
    {.kinds = PizzaSoftBox,
     .traits = NeverMoves | TakesGrowingIce | AlwaysSavedAsFixed | NoCream | AdoptedFromBoard | HeedsNeighbourColour |
               SpecialHitByBomb | SpecialHitByPlane | EditorAsksLogic | EditorKindTool | FliesToTopBar,
     .view = BlockInstanceType::PizzaSoftBox,
     .scoredAs = Pizza,
     .footprint = {0, 0, 2, 2},
     .logic = PizzaSoftBoxLogicOf},
    {.kinds = PizzaSoftBoxEmpty,
     .traits = NeverMoves | TakesGrowingIce | AlwaysSavedAsFixed | NoCream | HeedsNeighbourColour | PlaneLeastValue |
               SparedByColourBomb | SpecialHitByBomb | SpecialHitByPlane,
     .logic = PizzaSoftBoxLogicOf},
};
// The hit points and the count per piece differ by one on purpose: 9 points are the lid and eight
// slices, but only the slices are collected, so one box gives 8 toward the target.
inline constexpr Placement PizzaPlacements[] = {
    {.name = "pizza", .kind = Pizza, .hp = 9, .target = Pizza, .perPiece = 8, .filler = PizzaEmpty},
    {.name = "pizzasoftbox",
     .kind = PizzaSoftBox,
     .hp = 9,
     .target = Pizza,
     .perPiece = 8,
     .filler = PizzaSoftBoxEmpty},
};
inline constexpr ElementFamily PizzaFamily{.name = "pizza", .members = PizzaMembers, .placements = PizzaPlacements};

} // namespace families

} // namespace board
