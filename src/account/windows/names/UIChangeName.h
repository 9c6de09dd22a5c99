#pragma once

#include "account/windows/PopupWindow.h"

namespace engine {
class Button;
class TextInput;
} // namespace engine

namespace account {

// The window in which the player names themselves or the parrot.
class UIChangeName : public PopupWindow {
public:
    enum class NameType { Player, Parrot };

    // The callback, which may be null, runs when the window is released.
    UIChangeName(NameType type, engine::Action callback, bool canClose);

    void OnBackKey() override;

private:
    void OnShow() override { FocusSoon("NameTxt"); }
    void OnRelease() override { engine::InvokeOnce(m_cb); }

    void OnTextChanged(const std::string& text);
    void ShowVerdict(std::string_view messageKey, bool canAccept);
    bool checkInput(const std::string& text);
    void OnOk();
    // False when the text was a command that leaves the window open.
    static bool NamePlayer(const std::string& text);

    engine::TextInput& m_nameTxt;
    engine::Button& m_okBt;
    engine::NodeHandle m_closeBtn;
    engine::NodeHandle m_messageLabel;
    engine::NodeHandle m_roleTxt;
    engine::NodeHandle m_titleTxt;
    engine::Action m_cb;
    bool m_canExit;
    NameType m_type;
};

} // namespace account
