#pragma once

#include "board/model/Position.h"
#include "board/model/TBlockColor.h"

namespace board {

NAMED_ENUM(TSpecialEffect, ENone, EEatAColor, EEatAColor2, EEatAColorPlane, EResortEffect);

// The board-wide effect that is playing: a colour bomb or a reshuffle.
struct SpecialEffectData {
    TSpecialEffect effect = TSpecialEffect::ENone;
    TBlockColor eatColor = TBlockColor::None;
    Position playPos = Position::UnAvailablePos;
    Position playPos2 = Position::UnAvailablePos;
    // Seconds; zero is open-ended.
    float duration = 0;
};

} // namespace board
