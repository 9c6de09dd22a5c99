#pragma once

#include "account/social/SocialLoginState.h"
#include "core/base/PrivateTimer.h"
#include "ui/windows/UI.h"

namespace account {

// The start screen: the logo, the play button and, for a player who is far enough, the social login. It also asks for
// the privacy consent when that is wanted.
class UILogin : public ui::UI {
public:
    UILogin();

    void OnUpdate() override;

private:
    void OnShow() override;
    void PlayLogo();

    void RefreshLoginUI();
    void RefreshSocialLoginBtn(SocialLoginState state);
    void SetSocialBtn(bool show);
    void CheckGDPR();

    void OnLoginBtn();
    void OnLogin();
    static void OnFacebookLoginBtn();
    static void OnSocialBtn();
    static void DebugDeviceCount();

    core::PrivateTimer m_timer;
    engine::NodeHandle m_logo1;
    engine::NodeHandle m_logo2;
    engine::NodeHandle m_FacebookBtn;
    engine::NodeHandle m_SocialBtn;
    // Play has been pressed.
    bool m_lock = false;
    // The privacy window has been opened from here.
    bool isShown = false;
};

} // namespace account
