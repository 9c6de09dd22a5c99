#pragma once

#include <filesystem>

namespace services {

class Store;

// Replaces the objects that the operator has published with those of a seed file, unless that file was the last to
// be applied. The players' own data stays. Throws, naming the file, when it cannot be read. See docs/backend.md.
void ApplySeed(Store& store, const std::filesystem::path& file);

} // namespace services
