#pragma once

#include <string>
#include <string_view>

namespace services {

// 64 hex digits that nobody can guess. Unlike everything else in a run, they never repeat.
std::string NewSecret();

// Salted and slow.
std::string HashPassword(std::string_view password, std::string_view salt, int rounds);

// Takes the same time wherever the two differ.
bool IsSameHash(std::string_view a, std::string_view b);

} // namespace services
