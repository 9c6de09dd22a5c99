#pragma once

#include "engine/platform/Runtime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dev {

struct MonkeyOptions {
    int64_t frames = 20000;
    // How long nothing may be there to work before the run counts as stuck, in game seconds.
    float deadEndSeconds = 120;
    // Steps, as in a journey, that prepare the first launch: stored progress, say, or the way into the town.
    std::string before;
    // Error lines that contain one of these do not fail the run.
    std::vector<std::string> allowed;
};

// Plays at random: taps what can be tapped and elsewhere, swipes on the board and drags the town, presses Back and
// moves the wall clock. Reopens the game when it closes itself. Fails on an error line, a crash of the game's code or
// a dead end, with the actions that led there.
int Monkey(const MonkeyOptions& monkey, engine::RuntimeOptions options);

} // namespace dev
