#pragma once

#include "ui/windows/UI.h"

namespace account {

// A stacked window that hides the HUD, and that its "CloseBtn", if it has one, and the Back key pop.
class PopupWindow : public ui::UI {
public:
    void OnBackKey() override { Pop(); }

protected:
    explicit PopupWindow(std::string layout);

    static void Pop();
    // Gives the input field of that name the keyboard, once the window has had time to open.
    void FocusSoon(std::string field);
    // The Return key presses that button, as a tap would, while this window is on top: a window that asks for text
    // is confirmed from the keyboard that typed it.
    void ConfirmOnReturn(std::string button) { m_confirmButton = std::move(button); }

    void OnUpdate() override;
    // For keys that are chosen by code.
    void SetChildLocalized(std::string_view path, std::string_view key) const;

private:
    std::string m_confirmButton;
};

} // namespace account
