#include "account/windows/overlays/UIWait.h"

#include "core/base/Timer.h"
#include "core/text/Localization.h"
#include "ui/windows/UIManager.h"

namespace account {

using core::Timer;

UIWait::UIWait(float sec, const std::string& textStr)
    : UI(Name, HudState::NotChange), m_waitStartTime(Timer::GetSysTimeSinceStartUp()), m_timeOut(sec) {
    SetString(textStr);
    SetButttonEvent("CancelBtn", OnCancel);
    SetChildActive("CancelBtn", false);
    SetChildActive("TimeOut", false);
    SetChildActive("Loading", true);
}

void UIWait::OnCancel() {
    ui::UIManager::Instance().ForceDestory(Name);
}

void UIWait::OnUpdate() {
    const float waited = Timer::GetSysTimeSinceStartUp() - m_waitStartTime;
    if (m_cancelTime > 0 && waited > m_cancelTime)
        SetChildActive("CancelBtn", true);
    if (m_waitStartTime > 0 && waited > m_timeOut)
        Leave();
}

// Written before the window goes, so that nothing here touches a window that another closed. Only this one is
// closed, whatever lies above it.
void UIWait::Leave() {
    m_waitStartTime = 0;
    SetString(core::Localization::Get("ServerTimeOut"));
    SetChildActive("CancelBtn", true);
    ui::UIManager& windows = ui::UIManager::Instance();
    const std::shared_ptr<ui::UI> top = windows.GetTop();
    if (top && top->GetName() == Name)
        windows.Pop();
    else
        windows.ForceDestory(Name);
}

} // namespace account
