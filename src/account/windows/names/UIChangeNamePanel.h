#pragma once

#include "account/windows/PopupWindow.h"

namespace account {

// Offers to rename the player, and the parrot and the eatery once the story has named them.
class UIChangeNamePanel : public PopupWindow {
public:
    UIChangeNamePanel();

private:
    engine::NodeHandle m_ParrotOpen;
    engine::NodeHandle m_ParrotLocked;
    engine::NodeHandle m_VelmoraOpen;
    engine::NodeHandle m_VelmoraLocked;
};

} // namespace account
