/*
 * Names the states that a special block, a cage, a piece and its animation can take.
 * GameEnumHelper walks BlockAnimState from zero to Max and indexes the names by value, so that
 * enum has to stay free of gaps.
 */
#pragma once

#include "engine/util/Enum.h"

namespace board {

// The values are explicit and leave gaps, so not every number below Max is an enumerator.
NAMED_ENUM(TSpecialBlock, Normal = 0, PlaneFactory = 3, Plane = 5, Max = 6);

NAMED_ENUM(TCage, None, Cage1, Cage2, Max);

NAMED_ENUM(BlockState, None, Normal, Locked, Moving, MovingEnd, AutoMoveEnd, Eating, TransporterMoving);

// Each name is also the name of the piece's animation.
NAMED_ENUM(BlockAnimState, None, DropDown, Eat, RestortOut, RestortIn, RainbowEatAnim, PlaneLayerAdd, RandboxGenerate,
           ToLeft_Active, ToLeft_Passive, ToRight_Active, ToRight_Passive, ToUp_Active, ToUp_Passive, ToDown_Active,
           ToDown_Passive, ToLeft_Active_Failed, ToLeft_Passive_Failed, ToRight_Active_Failed, ToRight_Passive_Failed,
           ToUp_Active_Failed, ToUp_Passive_Failed, ToDown_Active_Failed, ToDown_Passive_Failed, ToLeft_Rope,
           ToRight_Rope, ToUp_Rope, ToDown_Rope, ToLeft_Empty, ToRight_Empty, ToUp_Empty, ToDown_Empty,
           ToLeft_ItemOvengloves, ToRight_ItemOvengloves, ToUp_ItemOvengloves, ToDown_ItemOvengloves, Max);

} // namespace board
