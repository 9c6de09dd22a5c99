/*
 * Describes flowers and their collectors as a constant table. The plain FlowerCollector kind is
 * the one with a view; its coloured family serves when a collector is counted, to tell which
 * flower it held. Flowers match by colour, and the random kind stands for one still to be chosen.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

namespace families {

using enum TBlockColor;
using enum Trait;

// Flowers, a colour each, and the collectors they fly to.
inline constexpr ElementKinds FlowerMembers[] = {
    {.kinds = FlowerCollector,
     .traits = NeverMoves | PlaneLeastValue | FruitExitIgnores | EditorAsksLogic | EditorKindTool | FliesToTopBar,
     .view = BlockInstanceType::FlowerCollector,
     .flightSound = "Game_FlowerFly"},
    {.kinds = Family(Flower1),
     .traits =
         TakesHoney | Swappable | SetsOffColourBomb | NoCream | EatenOutright | MatchesItsColour | EditorSpecialTool,
     .aim = PlaneAim::Bonus},
    {.kinds = FlowerRand, .traits = TakesHoney | TakesRandomColor},
    {.kinds = Family(FlowerCollector1)},
    {.kinds = Flower},
};
inline constexpr ElementFamily FlowerFamily{.name = "flowercollector", .members = FlowerMembers};

} // namespace families

} // namespace board
