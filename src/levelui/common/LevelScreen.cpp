#include "levelui/common/LevelScreen.h"

#include "app/QuesselApplication.h"
#include "engine/platform/Screen.h"

namespace levelui {

int LevelScreen::Width() {
    return engine::Screen::Width();
}

int LevelScreen::Height() {
    return engine::Screen::Height();
}

bool LevelScreen::IsNotch() {
    const app::QuesselApplication* application = app::QuesselApplication::Find();
    return application && application->isNotchScreen;
}

float LevelScreen::NotchShift() {
    return IsNotch() ? static_cast<float>(Width()) / 20 : 0;
}

} // namespace levelui
