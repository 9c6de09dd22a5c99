#pragma once

#include <string>

namespace ui {

// The sound entry of effects and tween sequences.
class GameAudioManager {
public:
    // Silent while the player has sound effects off.
    static void PlaySound(const std::string& name);
};

} // namespace ui
