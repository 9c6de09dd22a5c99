#pragma once

namespace app {

// Loads the start scene, whose launcher starts the application in the next frame. The engine must be running.
// Throws, with a line fit for the user, when the scene is missing or damaged.
void Launch();

} // namespace app
