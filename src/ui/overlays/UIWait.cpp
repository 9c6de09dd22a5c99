#include "ui/overlays/UIWait.h"

#include "core/base/Timer.h"
#include "core/text/Localization.h"
#include "engine/widgets/Label.h"
#include "ui/windows/UIManager.h"

namespace ui {

using core::Timer;

UIWait::UIWait(float sec, const std::string& textStr)
    : UI(Name, HudState::NotChange), m_msgLabel(&Child("IntroduceLabel")), m_CancelBtn(&Child("CancelBtn")),
      m_timeout(&Child("TimeOut")), m_loading(&Child("Loading")), m_waitStartTime(Timer::GetSysTimeSinceStartUp()),
      m_timeOut(sec) {
    SetString(textStr);
    SetButttonEvent("CancelBtn", OnCancel);
    m_CancelBtn->SetActive(false);
    m_timeout->SetActive(false);
    m_loading->SetActive(true);
}

void UIWait::SetString(const std::string& text) {
    m_msgLabel->Get<engine::Label>()->SetText(text);
}

void UIWait::OnCancel() {
    ui::UIManager::Instance().ForceDestory(Name);
}

void UIWait::OnUpdate() {
    const float waited = Timer::GetSysTimeSinceStartUp() - m_waitStartTime;
    if (m_cancelTime > 0 && waited > m_cancelTime)
        m_CancelBtn->SetActive(true);
    if (m_waitStartTime > 0 && waited > m_timeOut)
        Leave();
}

// Written before the window goes, so that nothing here touches a window that another closed. Only this one is
// closed, whatever lies above it.
void UIWait::Leave() {
    m_waitStartTime = 0;
    SetString(core::Localization::Get("ServerTimeOut"));
    m_CancelBtn->SetActive(true);
    ui::UIManager& windows = ui::UIManager::Instance();
    const std::shared_ptr<ui::UI> top = windows.GetTop();
    if (top && top->GetName() == Name)
        windows.Pop();
    else
        windows.ForceDestory(Name);
}

} // namespace ui
