#pragma once

#include "account/windows/PopupWindow.h"

namespace account {

// Lets the player choose the network to connect to.
class UISocial : public PopupWindow {
public:
    explicit UISocial(bool showBG);
};

// Shows how a social login is going, and offers to try again when it fails. Only its buttons close it.
class UISocialLoginConnect : public ui::UI {
public:
    UISocialLoginConnect();

    void SetFrom(const std::string& from);
    void Logining();
    void LoginSuccess();
    void LoginError(const std::string& reason);

private:
    enum class Stage { Connecting, Success, Failure };

    void ShowStage(Stage stage, std::string_view titleKey, const std::string& detail);
    void OnRetry();

    std::string m_from;
};

} // namespace account
