#pragma once

#include "pack/Names.h"
#include "pack/OutputFolder.h"

namespace pack {

// Writes the bundles, the loose files, the built-in resources, every list that describes them, and the server's tree.
void WritePackage(const std::vector<Item>& items, const Names& names, Context& context, OutputFolder& output);

} // namespace pack
