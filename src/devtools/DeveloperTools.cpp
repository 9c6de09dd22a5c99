/*
 * Reads the build setting first and asks the game environment for its mode only when that setting
 * is on.
 */
#include "devtools/DeveloperTools.h"

#include "core/config/GameEnviroment.h"
#include "engine/platform/Settings.h"

namespace devtools {

bool DeveloperTools::IsDeveloperBuild() {
    return engine::Settings::Flag("DeveloperBuild");
}

bool DeveloperTools::Reachable() {
    return IsDeveloperBuild() && core::GameEnviroment::Instance().OpenDevModeOnMobile;
}

} // namespace devtools
