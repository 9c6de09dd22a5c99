#pragma once

#include <string>
#include <vector>

namespace dev::gallery {

// One launch of the game on a profile of its own: journey steps that lead to the windows, with a `picture NAME` for
// each, in the order a player would come to them.
struct Sitting {
    std::string name;
    std::string steps;
    // False for the developer's panels, whose texts no player reads: the gallery draws them but reads no texts.
    bool forPlayers = true;
};

std::vector<Sitting> Sittings();

} // namespace dev::gallery
