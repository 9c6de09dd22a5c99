/*
 * Registers the item creator with just a view and the editor's kind tool. Its entry names no
 * logic, and its placement has two hit points and no target.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

namespace families {

using enum TBlockColor;
using enum Trait;

// Item creators.
inline constexpr ElementKinds ItemCreatorMembers[] = {
    {.kinds = ItemCreator, .traits = Traits(EditorKindTool), .view = BlockInstanceType::ItemCreator},
};
inline constexpr Placement ItemCreatorPlacements[] = {
    {.name = "itemcreator", .kind = ItemCreator, .hp = 2},
};
inline constexpr ElementFamily ItemCreatorFamily{
    .name = "itemcreator", .members = ItemCreatorMembers, .placements = ItemCreatorPlacements};

} // namespace families

} // namespace board
