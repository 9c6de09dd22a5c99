#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dev {

// The element families that composed levels draw from, by name.
std::vector<std::string> ComposableFamilies();

// A level file of a few element families chosen at random and placed on a small board, with a target for each family
// that can be one. The same seed gives the same level, and the level has passed the loader's checks. With `families`
// given, the level holds exactly those.
std::string ComposeLevel(uint32_t seed, const std::vector<std::string>& families = {});

} // namespace dev
