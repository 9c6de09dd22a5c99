#pragma once

#include "core/base/PrivateTimer.h"
#include "ui/windows/UI.h"

namespace ui {

// The spinner that shows that the game is busy, for five seconds at most. Reach it through UIManager::ShowWaiting.
class UIWaiting : public ui::WaitingWindow {
public:
    UIWaiting();

    void ShowWaiting() override;
    void HideWaiting() override { Hide(); }
    void OnUpdate() override;

private:
    core::PrivateTimer m_timer;
    engine::NodeHandle m_trans;
};

} // namespace ui
