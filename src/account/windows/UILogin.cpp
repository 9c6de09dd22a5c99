/*
 * Runs the start screen from its logo sequence to entering the town. OnUpdate drives the timer,
 * refreshes the social button and opens the privacy notice when the settings ask for it. The play
 * button first settles a waiting bundle upgrade in OnLoginBtn, then OnLogin checks the real-name
 * window and leaves for the town. m_lock keeps a second press from entering twice.
 */
#include "account/windows/UILogin.h"

#include "account/login/CloudLoginManager.h"
#include "account/real_name/AntiIndulgenceManager.h"
#include "account/social/SocialLoginManager.h"
#include "account/windows/SocialWindows.h"
#include "account/windows/UIPrivacyPolicy.h"
#include "ads_analytics/Analytics.h"
#include "ads_analytics/offers/PrivacyPolicyManager.h"
#include "cloud/records/CloudGameUser.h"
#include "content/GameBundleManager.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/config/CustomConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/config/GameEnviroment.h"
#include "core/device/DeviceID.h"
#include "core/device/NotificationManager.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Host.h"
#include "mapwindows/UILoadMap.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

namespace account {

using namespace engine;
using ads_analytics::Analytics;

namespace {

constexpr float LogoDelay = 0.5f;
constexpr float FirstLogoSeconds = 1.5f;

void SetLogoSpeed(Node& logo, float speed) {
    // A logo without an Animator is left as it is.
    if (const Handle<Animator> animator = logo.Get<Animator>())
        animator->SetSpeed(speed);
}

} // namespace

UILogin::UILogin()
    : UI("UILogin", HudState::NotChange), m_logo1(&Child("Logo1")), m_logo2(&Child("Logo2")),
      m_FacebookBtn(&Child("FacebookBtn")), m_SocialBtn(&Child("SocialBtn")) {
    SetButttonEvent("LoginBtn", [this] { OnLoginBtn(); });
    SetButttonEvent("FacebookBtn", OnFacebookLoginBtn);
    SetButttonEvent("SocialBtn", OnSocialBtn);
    SetChildActive("TestMode", core::GameEnviroment::Instance().OpenDevModeOnMobile);
    core::Util::PlayDefaultMusic();
    m_lock = false;
    core::GlobalVars::Instance().InitFinished = true;
    // Sets the button once at building, so that its state does not wait for the first OnUpdate.
    RefreshLoginUI();
    Analytics::InvokeStarterStep(Analytics::StarterStep::ShowLogin);
    core::NotificationManager::Instance().AppLogin();
    Analytics::DevIfVersionUpdateFromLowBundleVersion();
}

void UILogin::OnShow() {
    m_logo1->SetActive(true);
    // Speed 0 holds the first logo still until PlayLogo sets it to 1, after LogoDelay.
    SetLogoSpeed(*m_logo1, 0);
    m_logo2->SetActive(false);
    m_timer = core::PrivateTimer(LogoDelay, Bind([this] { PlayLogo(); }));
}

void UILogin::PlayLogo() {
    SetLogoSpeed(*m_logo1, 1);
    // The second delay reuses m_timer, so one timer at a time is pending. When it ends, the second
    // logo takes the place of the first.
    m_timer = core::PrivateTimer(FirstLogoSeconds, Bind([this] {
                                     m_logo1->SetActive(false);
                                     m_logo2->SetActive(true);
                                 }));
}

void UILogin::OnUpdate() {
    // m_timer moves on only through this call; without it the logo would stay frozen.
    m_timer.Update();
    RefreshLoginUI();
    CheckGDPR();
}

// Polled on each update, so a change of stage, network or login state shows without an event.
// Without a SocialLoginManager the buttons keep their present state.
void UILogin::RefreshLoginUI() {
    const SocialLoginManager* social = SocialLoginManager::Find();
    if (!social)
        return;
    // The comparison is strict: with ShowFBLevel 10, stage 10 hides the button and stage 11 allows
    // it. The IOSPellun channel skips the level test.
    const bool farEnough = core::GameEnviroment::Instance().Channel == core::GameEnviroment::GameChannel::IOSPellun ||
                           core::LocalUser::Current().CurStage > core::CustomConfig::Instance().ShowFBLevel;
    if (!farEnough) {
        SetSocialBtn(false);
        return;
    }
    RefreshSocialLoginBtn(social->CurrentLoginState());
}

void UILogin::RefreshSocialLoginBtn(SocialLoginState state) {
    // Three conditions must hold: a network, no simulated network loss, and a state of UnLogin or
    // Failed. The button is thus hidden in any other login state, and comes back after a failure.
    SetSocialBtn(Host::Network() != Reachability::None &&
                 !SocialLoginManager::IsEnableDebug(SocialLoginManager::SocialLoginDebug::LoginUI_NoNetwork) &&
                 (state == SocialLoginState::UnLogin || state == SocialLoginState::Failed));
}

void UILogin::OnFacebookLoginBtn() {
    SocialLoginManager::Instance().SocialLogin("UILogin", false, ESocialPlatform::Facebook);
}

void UILogin::OnSocialBtn() {
    ui::UIManager::Instance().Push<UISocial>(true);
}

void UILogin::SetSocialBtn(bool show) {
    m_FacebookBtn->SetActive(show);
    m_SocialBtn->SetActive(false);
}

void UILogin::CheckGDPR() {
    const auto* privacy = ads_analytics::PrivacyPolicyManager::Find();
    // isShown limits the notice to once per login window. Until then the check repeats, so a
    // permission or setting that arrives late still opens it.
    if (isShown || !privacy || !privacy->CanShowPrivacyPolicy())
        return;
    const int open = core::FirebaseConfig::Instance().PrivacyPolicyOpen;
    // A setting of 1 opens the notice for every player; 3 opens it only for those whose ABTest is
    // 0, so ABTest 1 gets none. Other values open nothing, and isShown stays false.
    if (open == 1 || (open == 3 && core::LocalUser::Current().ABTest == 0)) {
        isShown = true;
        ui::UIManager::Instance().Push<UIPrivacyPolicy>();
    }
}

void UILogin::OnLoginBtn() {
    if (!content::GameBundleManager::HasUpgradeBundle()) {
        OnLogin();
        return;
    }
    // On a local network the upgrade is agreed to without asking. Any other network state, none
    // included, leads to the question below.
    if (Host::Network() == Reachability::LocalNetwork) {
        content::GameBundleManager::SetAgreeUpgrade(true);
        OnLogin();
        return;
    }
    // Both answers close the box and go on to the login. They differ in one thing: only the second
    // handler agrees to the upgrade, and it does so before OnLogin.
    ui::UIMessageBox::ShowCancleConfirm("UIUpdate", Bind([this] {
                                            ui::UIManager::Instance().Pop();
                                            OnLogin();
                                        }),
                                        Bind([this] {
                                            ui::UIManager::Instance().Pop();
                                            content::GameBundleManager::SetAgreeUpgrade(true);
                                            OnLogin();
                                        }),
                                        "UIMessageTitle");
}

void UILogin::OnLogin() {
    if (m_lock)
        return;
    m_lock = true;
    Analytics::InvokeStarterStep(Analytics::StarterStep::ClickPlayBtn);
    if (AntiIndulgenceManager* realName = AntiIndulgenceManager::Find(); realName && realName->CheckShowUI()) {
        // The real-name window has taken over, so the lock is released; otherwise the play button
        // would do nothing when the player comes back to it.
        m_lock = false;
        return;
    }
    // From here on m_lock stays set, so further presses on this window are ignored.
    Close();
    core::Util::PlaySound("UILoginButton");
    DebugDeviceCount();
    core::AppFlow::Get().EnterTown();
    // The town's loading screen has come up over everything: without this the login would vanish under it at once,
    // and the town could come while the login still fades.
    mapwindows::UILoadMap::LeaveOver(GetNode());
    // The fly effects read the screen's size at each flight, so they have no half to refresh.
}

void UILogin::DebugDeviceCount() {
    const core::DeviceID& device = core::DeviceID::Instance();
    const int count = device.GetUsedCount();
    const SocialLoginManager* social = SocialLoginManager::Find();
    const std::string platform = social ? social->GetPlatform() : "device";
    // Only players without a platform account are reported, since "device" is also the name used
    // when there is no social manager. A count of 1 reports nothing.
    if (count > 1 && platform == "device") {
        const CloudLoginManager* login = CloudLoginManager::Find();
        // 0 stands for no known user, in which case the log line carries the device id instead of
        // the number.
        const int64_t number = login && login->CurrentUser() ? login->CurrentUser()->NumberId() : 0;
        core::Debug::LogError("device id > 2, " + Host::Device().operatingSystem + "," +
                              (number != 0 ? std::to_string(number) : device.Get()));
        Analytics::DevDeviceIDCount(count);
    }
    if (device.IsGenerateDeviceID())
        Analytics::DevGenenrateDeviceID();
    if (core::LocalUser::Current().IsLocalGenerateID == 1)
        Analytics::DevGenenratedDeviceIDActive();
}

} // namespace account
