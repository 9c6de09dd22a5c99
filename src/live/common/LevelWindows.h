#pragma once

#include "core/Ports.h"

namespace live {

// What the live features ask of a level's windows: the win window that the piggy bank hands on to, and what the
// pre-level boosters and the in-level items noted on their tutorial levels. The application wires it; unwired, no
// level has windows.
class LevelWindows : public core::Port<LevelWindows> {
public:
    // `bombs` are the level's remaining specials, which the win window turns into coins.
    virtual void OpenStageWin(int /*bombs*/) {}

    // Whether the level being played is the one on which a pre-level booster is introduced.
    virtual bool IsBoosterTutorialStage() { return false; }
    // Whether the player chose that booster there. The note is cleared as it is read.
    virtual bool TakeBoosterTutorialUse() { return false; }
    // The same for the items of the booster bar.
    virtual bool IsItemTutorialStage() { return false; }
    virtual bool TakeItemTutorialUse() { return false; }
};

} // namespace live
