#pragma once

#include "core/Ports.h"
#include "engine/util/Math.h"

#include <memory>
#include <string>

namespace ui {

class TipsWindow;
class WaitingWindow;
enum class HudState;

// What the window framework needs of the game around it. The application wires one at start-up; this base does
// nothing, which serves a window that is shown on its own.
class WindowHost : public core::Port<WindowHost> {
public:
    virtual void DebugTrace(const std::string& /*name*/, const std::string& /*parameter*/) {}

    virtual void DisableMap() {}
    virtual void EnableMap() {}
    virtual void BlurMap(bool /*blur*/) {}
    virtual void BlurLevel(bool /*blur*/) {}
    virtual bool IsStoryMode() { return false; }
    // False while the consecutive pass has the screen to itself.
    virtual bool MayShowMapItems() { return true; }
    virtual void ApplyHudState(HudState) {}

    // Shows the running tutorial's steps for that window, if it has any.
    virtual void ShowWindowTutorial(const std::string& /*windowName*/) {}
    // Once a frame, after the windows.
    virtual void OnWindowsUpdated() {}

    virtual std::shared_ptr<TipsWindow> CreateTips() { return nullptr; }
    virtual std::shared_ptr<WaitingWindow> CreateWaiting() { return nullptr; }

    // Runs the story dialog's next action, if it has one, and destroys the dialog.
    virtual void FinishStoryDialog() {}

    // From the screen to the space in which effects fly.
    virtual engine::Vec3 ScreenToEffectPosition(engine::Vec3 screen) { return screen; }
};

} // namespace ui
