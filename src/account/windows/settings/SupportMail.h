#pragma once

#include <string>

namespace account {

// The "mailto:" address of a letter to support, with what support needs to know of this player filled in.
std::string SupportMailAddress();

} // namespace account
