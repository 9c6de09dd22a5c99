/*
 * Wires the buttons of a challenge's start window and refreshes its countdown on update, leaving
 * the text and the next step to the derived window.
 */
#include "live/common/windows/ChallengeStartWindow.h"

#include "ui/windows/UIManager.h"

namespace live {

ChallengeStartWindow::ChallengeStartWindow(std::string name) : UI(std::move(name), HudState::Hide, ShowType::Normal) {
    SetScale();
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("OKBtn", [this] { Play(); });
}

void ChallengeStartWindow::OnUpdate() {
    SetChildText("LeftTime", LeftTimeText());
}

void ChallengeStartWindow::OnBackKey() {
    ui::UIManager::Instance().Pop();
    OnClosing();
}

void ChallengeStartWindow::Play() {
    ui::UIManager::Instance().Pop();
    OnClosing();
    // Comes last, so this window has been popped and OnClosing has run before the derived class
    // opens anything else.
    GoOn();
}

} // namespace live
