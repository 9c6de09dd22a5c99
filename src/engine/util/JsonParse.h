#pragma once

#include "engine/util/Json.h"

#include <string_view>

namespace engine {

// The same document as Json::parse gives, and the same error for text that is none, in less time for a large one.
Json ParseJson(std::string_view text);

} // namespace engine
