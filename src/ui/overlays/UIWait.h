#pragma once

#include "ui/windows/UI.h"

namespace ui {

// The window that a slow operation pushes over the game. It closes itself after its time-out, and offers to cancel
// before that.
class UIWait : public ui::UI {
public:
    static constexpr const char* Name = "UIWait";

    UIWait(float sec, const std::string& textStr);

    void SetString(const std::string& text);
    // Zero or less is never.
    void SetCancelDisplayTime(float seconds) { m_cancelTime = seconds; }

    void OnUpdate() override;
    // Closes the wait window wherever it lies on the stack.
    static void OnCancel();

private:
    void OnRelease() override { m_cancelTime = m_waitStartTime = 0; }
    void Leave();

    engine::NodeHandle m_msgLabel;
    engine::NodeHandle m_CancelBtn;
    engine::NodeHandle m_timeout;
    engine::NodeHandle m_loading;
    // Zero when no time-out is pending.
    float m_waitStartTime;
    float m_timeOut;
    float m_cancelTime = 20;
};

} // namespace ui
