/*
 * Table of the bread and salmon kinds, which Families.h turns into lookups by kind; planes value
 * `SlicedSalmon` alone, while the other two keep the default aim, worth nothing.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

namespace families {

using enum TBlockColor;
using enum Trait;

// Bread and salmon under the ice.
inline constexpr ElementKinds UnderIceMembers[] = {
    {.kinds = Fish, .traits = Traits(EditorKindTool), .flightSound = "19CatApear"},
    {.kinds = Salmon},
    {.kinds = SlicedSalmon, .traits = TakesGrowingIce | NoCream | FliesToTopBar, .aim = PlaneAim::Obstacle},
};
inline constexpr ElementFamily UnderIceFamily{.name = "underice", .members = UnderIceMembers};

} // namespace families

} // namespace board
