#pragma once

#include "account/login/CloudLoginManager.h"
#include "account/social/SocialLoginState.h"
#include "core/base/StoredKey.h"

namespace account {

class SocialLoginAdapter;
class UISocialLoginConnect;

// Ties the cloud account to a social account, so that progress follows the player to another device. It drives the
// social login through an adapter, waits for the cloud login where it must, and then binds the two.
class SocialLoginManager : public core::Manager<SocialLoginManager> {
public:
    using FailureCallback = std::function<void(const std::string& reason)>;

    // The steps that the developer panel has a failure switch for.
    NAMED_MEMBER_ENUM(SocialLoginDebug, LoginUI_NoNetwork, CloudLoginWithTokenFail, CloudLoginWithAccountFail,
                      CloudRegisterFail, CloudLoadUserDataFail, SocialFaceBookLoginOK, SocialUploadFail,
                      SocialBindToCloudFail);

    struct SDKUser {
        std::string NickName;
        std::string Id;
        std::string PlatformHeadUrl;
    };

    static constexpr const char* DuplicateError = "重复的单例:SocialLoginManager";

    SocialLoginManager();
    ~SocialLoginManager();

    // The player's request, made from the window `from`. With `noClose` the last progress window serves again.
    void SocialLogin(const std::string& from, bool noClose, ESocialPlatform platform);
    // None stands for the platform of the stored login.
    void Login(engine::Action sucFunc, FailureCallback failedFunc, ESocialPlatform loginPlatform);
    void SocialLoginOK() { Login(nullptr, nullptr, ESocialPlatform::None); }
    void ChangeSDKState(SocialLoginState state, const std::string& failReason = "no define");
    void CancelSDKLogin();

    // Once a fixed step.
    void Update();
    void OnPause();
    void OnResume();

    SocialLoginState CurrentLoginState() const { return m_state; }
    bool HasCreatedSocialLoginAdapter() const;
    bool HasLogined() const;
    std::string GetSocialLoginID() const;
    // "social" or "device".
    std::string GetPlatform() const { return HasLogined() ? "social" : "device"; }
    std::string GetLoginPlatformString() const { return engine::EnumName(m_loginPlatform); }
    ESocialPlatform AdapterLogining() const { return m_loginPlatform; }
    static ESocialPlatform AdapterLogined();
    void SetLoginPlatform(ESocialPlatform platform) { m_loginPlatform = platform; }

    const SDKUser& MyInfo() const { return m_myInfo; }
    void FillUserData(const std::string& nickName, const std::string& id, const std::string& headUrl);
    void ReWriteUserData() const;
    void RefreshMyInfo();
    void RefreshLoginBtn(const engine::Node& button) const;

    void OnSocialLoginSucceed();
    void OnSocialLoginFailed(const std::string& reason);
    void ShowLoginSuccessUI();
    void ShowLoginErrorUI(const std::string& reason);
    // The origin of the running login.
    const std::string& loginFromUI() const { return m_loginFromUI; }

    // These two write only while the developer panel is in the scene.
    static void DebugPrint(const std::string& text);
    static void DebugGameServerPrint(const std::string& text);
    // No build has the switches on, whatever the panel holds.
    static bool IsEnableDebug(SocialLoginDebug) { return false; }
    static std::string GetDebugFaceBookID();

    bool AdapterLoginResult = false;
    // Nothing raises it.
    engine::Event<> OnLoginSuccess;

private:
    bool CheckeSocialLogin();
    core::KeyName UserKey(const core::StoredKey& suffix) const;
    void UploadThenLogin();
    void ContinueAfterCloudLogin();
    void OnLoginStageChanged(KiiLoginState cloudState);

    void EnterState(const std::string& failReason);
    void EnterLoginingToKii();
    void EnterSuccess();
    void BindToCloudServer();
    void FinishBinding();
    void TakeOverHead() const;

    SDKUser m_myInfo;
    std::unique_ptr<SocialLoginAdapter> m_curLoginAdapter;
    SocialLoginState m_state = SocialLoginState::UnLogin;
    ESocialPlatform m_loginPlatform = ESocialPlatform::None;
    engine::Action m_loginSucFunc;
    FailureCallback m_loginFailedFunc;
    std::weak_ptr<UISocialLoginConnect> m_UISocialLoginConnect;
    std::string m_loginFromUI;

    // Waiting for a cloud login that was running already, or for one that this has started.
    bool m_needWaittingKii = false;
    bool m_needWaittingUserLogin = false;
    // In real time; the start is zero while no time-out runs.
    float m_curLoginStateStartTime = 0;
    float m_pauseTime = 0;
    engine::Token m_cloudStateToken = 0;
};

} // namespace account
