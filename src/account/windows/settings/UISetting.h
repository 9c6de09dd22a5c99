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
    void InitDeveloperArea();

    void OnChangeLanguageBtn();
    void OnComplaintBtn();
    void OnFirstHiddenBtn();
    void OnSecondHiddenBtn();
    static void OnSupportBtn();

    // Three taps on one hidden button and then three on the other open the reward-code window.
    int m_firstTaps = 0;
    int m_secondTaps = 0;
    bool m_isFirstRunComplete = false;
};

} // namespace account
