/*
 * Describes the random boxes: the coloured ones that lie on the board, the one whose colour is
 * drawn, and the plain Randbox kind they score as. That last kind carries the plane's aim and the
 * flight to the top bar.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

namespace families {

using enum TBlockColor;
using enum Trait;

// Random boxes, a colour each.
inline constexpr ElementKinds RandboxMembers[] = {
    {.kinds = Randbox, .traits = Traits(FliesToTopBar), .aim = PlaneAim::Prize},
    {.kinds = Family(Randbox1),
     .traits = TakesHoney | Swappable | SetsOffColourBomb | EatenOutright | MatchesItsColour | EditorSpecialTool,
     .scoredAs = Randbox},
    {.kinds = RandboxRand, .traits = Traits(TakesRandomColor)},
};
// Levels place the first coloured kind, while the target is the shared kind, so boxes of every
// colour count toward it.
inline constexpr Placement RandboxPlacements[] = {
    {.name = "randbox", .kind = Randbox1, .hp = 1, .target = Randbox, .coloured = true},
};
inline constexpr ElementFamily RandboxFamily{
    .name = "randbox", .members = RandboxMembers, .placements = RandboxPlacements};

} // namespace families

} // namespace board
