#pragma once

#include <string>

namespace dev::gallery {

// Opens a window that no tap of this desktop build leads to (its platform, market or moment never comes here), with
// the arguments that the game's own caller gives it.
void Open(const std::string& window);

} // namespace dev::gallery
