#pragma once

#include "engine/platform/Runtime.h"

#include <string>
#include <vector>

namespace dev {

struct BotOptions {
    // Such as "1-120" or "3,5,9-12".
    std::string levels = "1-10";
    int seeds = 20;
    // Level files played in place of the numbered levels.
    std::vector<std::string> files;
    // A file that names, a line each, an element family and the level that serves it; its levels are played in place
    // of the numbered levels.
    std::string list;
    // Plays at once; 0 for one a core.
    int jobs = 0;
    // So many levels composed of element families at random, in place of the levels; each is played once a seed.
    int compose = 0;
    // The families that every composed level holds, in place of a random choice.
    std::vector<std::string> families;
    // Where the composed levels are written; a scratch folder when empty.
    std::string keep;
    // Each play's profile, below the one given, stays once the play is over.
    bool keepProfiles = true;
};

// Plays each level once a seed, by swipes and without boosters, and prints a JSON line a level. Fails when a play
// stalled or logged an error.
int Bot(const BotOptions& bot, engine::RuntimeOptions options);

// The game seconds a second of wall time that the bot plays, on one job, over levels 1-20 with 2 seeds, counting the
// start of each play's process and its login, with the plays' profiles below the one given. Throws when a play stalled
// or logged an error.
double BotSpeed(engine::RuntimeOptions options);

} // namespace dev
