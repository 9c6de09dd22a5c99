#pragma once

#include "pack/sources/Draft.h"

#include <span>

namespace pack {

// The stored form of the atlas that these drafts make together. A faulty sprite is reported and left out.
std::string BakeAtlas(std::span<const Draft* const> drafts, Context& context);

// A PNG file.
std::string BakeTexture(const Draft& draft, Context& context);

} // namespace pack
