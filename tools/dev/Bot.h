#pragma once

#include "engine/platform/Runtime.h"

#include <string>

namespace dev {

struct BotOptions {
    // Such as "1-120" or "3,5,9-12".
    std::string levels = "1-10";
    int seeds = 20;
    // A level file played in place of the numbered levels.
    std::string file;
    // Plays at once; 0 for one a core.
    int jobs = 0;
};

// Plays each level once a seed, by swipes and without boosters, and prints a JSON line a level. Fails when a play
// stalled or logged an error.
int Bot(const BotOptions& bot, engine::RuntimeOptions options);

} // namespace dev
