#pragma once

#include "account/windows/PopupWindow.h"

// Small windows whose buttons only close them.
namespace account {

// The complaint form. It sends nothing.
class UIComplaint : public PopupWindow {
public:
    UIComplaint();
};

// Explains how to allow the advertising identifier, with the picture for this channel.
class UIOpenIDFA : public PopupWindow {
public:
    UIOpenIDFA();
};

// Asks whether to leave the game. Confirming does nothing.
class UIQuitConfirm : public PopupWindow {
public:
    UIQuitConfirm();

    // Leaving has never been given anything to do.
    static void QuitGame() {}
};

} // namespace account
