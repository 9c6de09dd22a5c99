#pragma once

#include "engine/util/Json.h"

#include <string>

namespace pack {

// The SVG text of a picture made with svg.libsonnet. Writing it out here is far quicker than joining strings in
// Jsonnet.
std::string SvgMarkup(const engine::Json& picture);

} // namespace pack
