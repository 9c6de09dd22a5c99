/*
 * Fills a message box from its layout and runs the action of the button pressed. The constructor
 * wires the three buttons, sets the localized title and message, and lets ArrangeButtons show
 * either the middle button or the left and right pair. The middle button runs the left action.
 */
#include "buildings/messages/MessageBoxBase.h"

#include "core/text/Localization.h"
#include "ui/windows/UIManager.h"

namespace buildings {

using namespace engine;
using core::Localization;

MessageBoxBase::MessageBoxBase(std::string layout, const std::string& msg, Action leftFunc, Action rightFunc,
                               ButtonMode mode, const std::string& title)
    : UI(std::move(layout), HudState::NotChange), m_left(std::move(leftFunc)), m_right(std::move(rightFunc)) {
    SetButttonEvent("MidBtn", [this] { OnMidButton(); });
    SetButttonEvent("LeftBtn", [this] { OnLeftButton(); });
    SetButttonEvent("RightBtn", [this] { OnRightButton(); });
    SetTitle(title);
    SetChildText("MessageLabel", Localization::Get(msg));
    ArrangeButtons(mode);
}

void MessageBoxBase::SetTitle(const std::string& title) {
    SetChildText("Title", Localization::Get(title));
}

void MessageBoxBase::SetButtonText(const std::string& left, const std::string& right) {
    ShowButtonLabels(true);
    SetChildText("LeftBtnLabel", Localization::Get(left));
    SetChildText("RightBtnLabel", Localization::Get(right));
    SetChildActive("LeftBtnSprite", false);
    SetChildActive("RightBtnSprite", false);
}

void MessageBoxBase::ShowButtonLabels(bool show) {
    SetChildActive("LeftBtnLabel", show);
    SetChildActive("RightBtnLabel", show);
}

void MessageBoxBase::ArrangeButtons(ButtonMode mode) {
    Node& left = Child("LeftBtn");
    Node& right = Child("RightBtn");
    SetChildActive("MidBtn", mode == ButtonMode::JustOK);
    left.SetActive(mode != ButtonMode::JustOK);
    right.SetActive(mode != ButtonMode::JustOK);
    // The swap starts from where the buttons are now, so a second call in this mode would put them
    // back.
    if (mode == ButtonMode::LeftOk_RightCancle) {
        const Vec3 leftPlace = left.LocalPosition();
        left.SetLocalPosition(right.LocalPosition());
        right.SetLocalPosition(leftPlace);
    }
}

void MessageBoxBase::OnMidButton() {
    // The box is popped first, so that a window opened by the action is not the one taken off.
    ui::UIManager::Instance().Pop();
    InvokeOnce(m_left);
}

} // namespace buildings
