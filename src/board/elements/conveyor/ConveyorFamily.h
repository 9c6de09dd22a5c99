/*
 * Describes the conveyor's empty cell as a constant row of traits. It has neither a view nor a
 * logic of its own.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

namespace families {

using enum TBlockColor;
using enum Trait;

// The conveyor belt's empty cell.
inline constexpr ElementKinds ConveyorMembers[] = {
    {.kinds = TransportationEmpty,
     .traits = NeverMoves | AlwaysSavedAsFixed | RefusesEveryBooster | PlaneLeastValue | FruitExitIgnores},
};
inline constexpr ElementFamily ConveyorFamily{.name = "conveyor", .members = ConveyorMembers};

} // namespace families

} // namespace board
