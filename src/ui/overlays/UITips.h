#pragma once

#include "core/base/PrivateTimer.h"
#include "ui/windows/UI.h"

#include <deque>

namespace ui {

// The toast that shows a short text for three seconds. Reach it through UIManager::ShowTips.
class UITips : public ui::TipsWindow {
public:
    UITips();

    // With `needWait` the text queues behind the one that is showing, if there is room; without, it replaces it.
    void ShowTips(const std::string& text, bool needWait) override;
    void OnUpdate() override { m_timer.Update(); }

private:
    void ShowNext();

    core::PrivateTimer m_timer;
    bool m_isShowingTip = false;
    std::deque<std::string> m_list;
};

} // namespace ui
