#pragma once

#include <string>
#include <vector>

namespace app {

// Loads the start scene, whose launcher starts the application in the next frame. The engine must be running.
// Throws, with a line fit for the user, when the scene is missing or damaged.
void Launch();

// The windows that the game shows first, whose pictures a window can decode while it opens (RuntimeOptions). It reads
// the settings.
std::vector<std::string> FirstWindows();

} // namespace app
