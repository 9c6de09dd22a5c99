#include "account/windows/PopupWindow.h"

#include "core/base/Timer.h"
#include "core/text/Localization.h"
#include "engine/widgets/TextInput.h"
#include "ui/windows/UIManager.h"

namespace account {

namespace {

constexpr float FocusDelay = 0.5f;

} // namespace

PopupWindow::PopupWindow(std::string layout) : UI(std::move(layout), HudState::Hide) {
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
}

void PopupWindow::Pop() {
    ui::UIManager::Instance().Pop();
}

void PopupWindow::FocusSoon(std::string field) {
    core::Timer::AddDelayFunc(FocusDelay, Bind([this, field] {
                                  auto& input = Child<engine::TextInput>(field);
                                  input.SetInteractable(true);
                                  input.Focus();
                              }));
}

void PopupWindow::SetChildLocalized(std::string_view path, std::string_view key) const {
    SetChildText(path, core::Localization::Get(key));
}

} // namespace account
