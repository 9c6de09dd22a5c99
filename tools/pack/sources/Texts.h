#pragma once

#include "pack/sources/Draft.h"

namespace pack {

// Replaces the "texts" drafts by the game's own tables: "Localization", and each language's tutorial and chapter files.
// Returns the keys that English has.
std::set<std::string> AssembleTexts(std::vector<Draft>& drafts, Faults& faults);

} // namespace pack
