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

    engine::NodeHandle m_Mask;
    engine::NodeHandle m_Connecting;
    engine::NodeHandle m_ConnectDone;
    engine::NodeHandle m_ImageOK;
    engine::NodeHandle m_ImageFailed;
    engine::NodeHandle m_OKBtn;
    engine::NodeHandle m_FailedGroup;
    engine::NodeHandle m_LoadingTxt;
    engine::NodeHandle m_DetailTxt;
    // The window that the login was started from.
    std::string from;
};

} // namespace account
