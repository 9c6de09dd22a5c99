#pragma once

#include "pack/Names.h"

namespace pack {

// Reads every item with the game's own code, and reports what that refuses and every name that leads nowhere.
void CheckItems(const std::vector<Item>& items, const Names& names, const std::set<std::string>& textKeys,
                Faults& faults);

} // namespace pack
