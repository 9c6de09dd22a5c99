#pragma once

#include "engine/util/Enum.h"

namespace board {

// The phase that a level is in. From the celebration on, the values are in the order in which a won level passes them.
NAMED_ENUM(TGameFlow, EGameState_UnStart, EGameState_ResortAnim, EGameState_StageTarget, EGameState_Playing,
           EGameState_EffectTime, EGameState_FTUE, EGameState_MapMusicSignal, EGameState_SugarCrushAnim,
           EGameState_EndEatingSpecial, EGameState_EndStepRewarding, EGameState_EndStepBomb, EGameState_End);

NAMED_ENUM(TGameFailReason, None, TimeBombIsBombed, StepLimit, CanNotResort, StepLimitAndTimeBombIsBombed, QuitStage);

} // namespace board
