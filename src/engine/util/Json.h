#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Members keep their document order. Source files that look inside one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

} // namespace engine
