/*
 * Gives the stacked windows their shared behaviour: closing by button or Back, delayed keyboard
 * focus, and confirming with Return. Return is polled in OnUpdate, so a subclass that overrides
 * OnUpdate must call this one to keep it.
 */
#include "account/windows/PopupWindow.h"

#include "core/base/Timer.h"
#include "core/text/Localization.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "ui/windows/UIManager.h"

namespace account {

namespace {

constexpr float FocusDelay = 0.5f;

} // namespace

PopupWindow::PopupWindow(std::string layout) : UI(std::move(layout), HudState::Hide) {
    // Goes through the virtual OnBackKey, so a subclass that overrides it changes the close button
    // too.
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
}

void PopupWindow::Pop() {
    ui::UIManager::Instance().Pop();
}

void PopupWindow::FocusSoon(std::string field) {
    core::Timer::AddDelayFunc(FocusDelay, Bind([this, field] {
                                  auto& input = Child<engine::TextInput>(field);
                                  // The field is made interactable before it is given the focus.
                                  input.SetInteractable(true);
                                  input.Focus();
                              }));
}

void PopupWindow::OnUpdate() {
    using namespace engine;
    // An empty name means that the window never asked for ConfirmOnReturn.
    if (m_confirmButton.empty() || !Input::WentDown(Key::Return))
        return;
    // As for a tap: the buttons take nothing until the window has come in.
    if (ui::UIManager::Instance().GetTop().get() != this || !IsButtonEnable())
        return;
    // While an input method is composing, Return belongs to the text being composed and must not
    // press the button as well.
    if (const Handle<TextInput> typing = TextInput::Focused(); typing && typing->IsComposing())
        return;
    if (const Handle<Button> button = Find<Button>(m_confirmButton))
        button->Click();
}

void PopupWindow::SetChildLocalized(std::string_view path, std::string_view key) const {
    SetChildText(path, core::Localization::Get(key));
}

} // namespace account
