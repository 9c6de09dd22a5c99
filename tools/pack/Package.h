#pragma once

#include "pack/Names.h"
#include "pack/OutputFolder.h"

#include <nlohmann/json_fwd.hpp>

namespace pack {

// What delivery.jsonnet says; throws when it cannot be read.
nlohmann::ordered_json ReadDelivery(const Context& context);

// Writes the bundles, the loose files, the built-in resources, every list that describes them, and the server's tree.
// `arrival` is the text of the built-in list of pictures for the town.
void WritePackage(const std::vector<Item>& items, const Names& names, const std::string& arrival, Context& context,
                  OutputFolder& output);

} // namespace pack
