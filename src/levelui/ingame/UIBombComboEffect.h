#pragma once

#include "ui/windows/UI.h"

namespace engine {
class Animator;
}

namespace ui {
class NumberDrawerUGUI;
}

namespace levelui {

// Counts the bombs that one move set off, when there were more than one.
class UIBombComboEffect : public ui::UI {
public:
    UIBombComboEffect();

    void ShowCombo(int count);

private:
    engine::NodeHandle Body;
    engine::Handle<ui::NumberDrawerUGUI> TitleTxt;
    engine::Handle<engine::Animator> m_Animator;
};

} // namespace levelui
