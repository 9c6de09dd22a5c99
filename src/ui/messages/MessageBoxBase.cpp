/*
 * Builds a message box from its layout, with either the middle button or the left and right pair
 * showing. The constructor looks up the widgets, ties each button to its handler and fills in the
 * texts. The mode is applied last, because placing the pair relies on the positions read from the
 * layout.
 */
#include "ui/messages/MessageBoxBase.h"

#include "core/text/Localization.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/windows/UIManager.h"

namespace ui {

using namespace engine;
using core::Localization;

MessageBoxBase::MessageBoxBase(std::string layout, const std::string& msg, Action leftFunc, Action rightFunc,
                               ButtonMode mode, const std::string& title)
    : UI(std::move(layout), HudState::NotChange), m_left(std::move(leftFunc)), m_right(std::move(rightFunc)) {
    m_titleLabel = Child("Title").Get<Label>();
    m_msgLabel = Child("MessageLabel").Get<Label>();
    m_leftBtn = Child("LeftBtn").Get<Button>();
    m_midBtn = Child("MidBtn").Get<Button>();
    m_rightBtn = Child("RightBtn").Get<Button>();
    m_leftBtnSprite = Child("LeftBtnSprite").Get<Image>();
    m_rightBtnSprite = Child("RightBtnSprite").Get<Image>();
    m_leftTxt = m_leftBtn->Owner().GetInChildren<Label>(Inactive::Include);
    m_rightTxt = m_rightBtn->Owner().GetInChildren<Label>(Inactive::Include);
    SetButttonEvent("MidBtn", [this] { OnMidButton(); });
    SetButttonEvent("LeftBtn", [this] { OnLeftButton(); });
    SetButttonEvent("RightBtn", [this] { OnRightButton(); });
    // Read before ArrangeButtons moves anything; afterwards the layout's own places could no
    // longer be told from swapped ones.
    m_leftBtnPos = m_leftBtn->Owner().LocalPosition();
    m_rightBtnPos = m_rightBtn->Owner().LocalPosition();
    SetTitle(title);
    m_msgLabel->SetText(Localization::Get(msg));
    ArrangeButtons(mode);
}

void MessageBoxBase::SetTitle(const std::string& title) {
    m_titleLabel->SetText(Localization::Get(title));
}

// Captions and pictures exclude each other: the labels come on and both sprites go off. A button
// without a label is passed over, though its sprite is hidden all the same.
void MessageBoxBase::SetButtonText(const std::string& left, const std::string& right) {
    ShowButtonLabels(true);
    if (m_leftTxt)
        m_leftTxt->SetText(Localization::Get(left));
    if (m_rightTxt)
        m_rightTxt->SetText(Localization::Get(right));
    m_leftBtnSprite->Owner().SetActive(false);
    m_rightBtnSprite->Owner().SetActive(false);
}

void MessageBoxBase::ShowButtonLabels(bool show) {
    for (const Handle<Label>& label : {m_leftTxt, m_rightTxt}) {
        if (label)
            label->Owner().SetActive(show);
    }
}

void MessageBoxBase::ArrangeButtons(ButtonMode mode) {
    Node& left = m_leftBtn->Owner();
    Node& right = m_rightBtn->Owner();
    m_midBtn->Owner().SetActive(mode == ButtonMode::JustOK);
    left.SetActive(mode != ButtonMode::JustOK);
    right.SetActive(mode != ButtonMode::JustOK);
    // Only the places change, not the handlers: the left button still runs the left action when it
    // stands on the right.
    const bool swapped = mode == ButtonMode::LeftOk_RightCancle;
    left.SetLocalPosition(swapped ? m_rightBtnPos : m_leftBtnPos);
    right.SetLocalPosition(swapped ? m_leftBtnPos : m_rightBtnPos);
}

void MessageBoxBase::OnMidButton() {
    // The box goes first, so that a window pushed by the action is not the one popped.
    ui::UIManager::Instance().Pop();
    InvokeOnce(m_left);
}

} // namespace ui
