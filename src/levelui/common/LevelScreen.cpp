#include "levelui/common/LevelScreen.h"

#include "app/QuesselApplication.h"

namespace levelui {

int LevelScreen::Width() {
    return app::BaseApplication::Width();
}

int LevelScreen::Height() {
    return app::BaseApplication::Height();
}

bool LevelScreen::IsNotch() {
    const app::QuesselApplication* application = app::QuesselApplication::Find();
    return application && application->isNotchScreen;
}

float LevelScreen::NotchShift() {
    return IsNotch() ? static_cast<float>(Width()) / 20 : 0;
}

} // namespace levelui
