/*
 * Describes the big ice creator as constant tables with one entry for its top-left piece and one
 * for the filler pieces. Both lead to the same logic, but the view and the plane's aim at an ice
 * source belong to the top-left piece alone.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* BigIceCreatorLogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// Big ice creators.
inline constexpr ElementKinds BigIceCreatorMembers[] = {
    {.kinds = BigIceCreator,
     .traits = NeverMoves | AlwaysSavedAsFixed | NoCream | EditorAsksLogic | EditorKindTool,
     .view = BlockInstanceType::BigIceCreator,
     .aim = PlaneAim::IceSource,
     .logic = BigIceCreatorLogicOf},
    {.kinds = BigIceCreatorEmpty,
     .traits = NeverMoves | AlwaysSavedAsFixed | NoCream | PlaneLeastValue | FruitExitIgnores | SparedByColourBomb,
     .logic = BigIceCreatorLogicOf},
};
inline constexpr ElementFamily BigIceCreatorFamily{.name = "bigicecreator", .members = BigIceCreatorMembers};

} // namespace families

} // namespace board
