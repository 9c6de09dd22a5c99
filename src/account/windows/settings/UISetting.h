#pragma once

#include "account/windows/PopupWindow.h"

namespace account {

// The settings: music, sound and effects, the ways to the language, name, social and reward-code windows, the support
// mail, and an area of account details for developers.
class UISetting : public PopupWindow {
public:
    UISetting();

private:
    struct Switch;

    void InitSwitches();
    void SetSwitch(const Switch& setting, bool on);
    void RefreshButtons();
    void InitSocialButton();
    void ShowOwnHead(bool showStored);
    void InitDeveloperArea();

    void OnChangeLanguageBtn();
    void OnComplaintBtn();
    void OnFirstHiddenBtn();
    void OnSecondHiddenBtn();
    static void OnSupportBtn();

    engine::NodeHandle m_openEffectOn;
    engine::NodeHandle m_openEffectOff;
    engine::NodeHandle m_musicOn;
    engine::NodeHandle m_musicOff;
    engine::NodeHandle m_soundOn;
    engine::NodeHandle m_soundOff;
    engine::NodeHandle versionNumber;
    engine::NodeHandle m_Debug_NumberID;
    engine::NodeHandle m_HotfixID;
    engine::NodeHandle m_FBBtn;
    engine::NodeHandle m_SocialBtn;
    engine::NodeHandle m_LogoutBtn;
    engine::NodeHandle m_ComplaintBtn;
    engine::NodeHandle m_protrait_FB;
    engine::NodeHandle m_protrait_Apple;
    engine::NodeHandle m_userName;
    engine::NodeHandle m_ABTest;
    engine::NodeHandle m_Debug_AccountID;
    engine::NodeHandle m_Debug_TokenID;
    engine::NodeHandle m_Debug_HasLogin;
    engine::NodeHandle m_Debug_HasSocialLogin;
    engine::NodeHandle m_Server;
    engine::NodeHandle m_DebugRoot;
    // Three taps on one hidden button and then three on the other open the reward-code window.
    int count_1 = 0;
    int count_2 = 0;
    bool isCount_1_OK = false;
};

} // namespace account
