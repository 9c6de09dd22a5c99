/*
 * Describes the cat-paw candy as a constant table: the candy on the board, the kind it is scored
 * as and the coloured collect family. The candy's row reaches its logic through a function,
 * because the rules object exists only at run time.
 */
#pragma once

#include "board/families/ElementFamily.h"

namespace board {

ElementLogic* CatPawCandyLogicOf(const Match3Logic& rules);

namespace families {

using enum TBlockColor;
using enum Trait;

// Cat-paw candies and what they count toward.
inline constexpr ElementKinds CatPawCandyMembers[] = {
    {.kinds = CatPawCandy,
     .traits = TakesHoney | Swappable | SetsOffColourBomb | EditorSpecialTool,
     .view = BlockInstanceType::CatPawCandy,
     .scoredAs = CatPawCandyCollect,
     .logic = CatPawCandyLogicOf},
    {.kinds = CatPawCandyCollect,
     .traits = Traits(FliesToTopBar),
     .aim = PlaneAim::Obstacle,
     .flightSound = "Game_CatPawCandyFly"},
    {.kinds = Family(CatPawCandyCollect1)},
};
inline constexpr ElementFamily CatPawCandyFamily{.name = "catpaw", .members = CatPawCandyMembers};

} // namespace families

} // namespace board
