#pragma once

#include "engine/util/Handle.h"

#include <string>

namespace test {

// An instance of the template that the JSON text spells out.
engine::NodeHandle Instantiate(const std::string& json, engine::NodeHandle parent = nullptr);

} // namespace test
