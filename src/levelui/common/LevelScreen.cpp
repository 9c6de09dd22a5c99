/*
 * Passes on the engine's screen size and the application's notch flag; without an installation
 * there is no notch.
 */
#include "levelui/common/LevelScreen.h"

#include "core/AppPorts.h"
#include "engine/platform/Screen.h"

namespace levelui {

int LevelScreen::Width() {
    return engine::Screen::Width();
}

int LevelScreen::Height() {
    return engine::Screen::Height();
}

bool LevelScreen::IsNotch() {
    const core::Installation* application = core::Installation::Find();
    return application && application->IsNotchScreen();
}

float LevelScreen::NotchShift() {
    // A width of 1000 gives 50.
    return IsNotch() ? static_cast<float>(Width()) / 20 : 0;
}

} // namespace levelui
