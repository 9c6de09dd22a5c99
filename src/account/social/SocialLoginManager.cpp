/*
 * Runs a social login as a state machine and then ties the cloud account to the social id. A
 * request goes from SocialLogin through an upload of the device's data to Login, and
 * ChangeSDKState moves it on through authorization, the wait for the cloud, the binding, and
 * success or failure with the stored callbacks. Update has to run regularly, because it ends the
 * two waits: m_needWaittingUserLogin before the upload and m_needWaittingKii before the binding.
 * The profile in m_myInfo must be filled before LoginingToKii is entered. The login type is stored
 * under the SDK name, the profile under the adapter's name.
 */
#include "account/social/SocialLoginManager.h"

#include "account/StoredKeys.h"
#include "account/social/SocialHeadTexture.h"
#include "account/social/SocialLoginAdapter.h"
#include "account/windows/SocialWindows.h"
#include "ads_analytics/Analytics.h"
#include "cloud/records/CloudGameUser.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/GameEnviroment.h"
#include "core/device/DeviceID.h"
#include "core/player/LocalUser.h"
#include "engine/assets/PackageResolver.h"
#include "engine/platform/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/windows/UIManager.h"

namespace account {

using namespace engine;
using ads_analytics::Analytics;
using core::DB;
using core::Debug;

namespace {

// Counted in seconds of RealTime from the first entry into the wait, with pauses left out; Update
// gives up once it is exceeded.
constexpr float CloudLoginPatience = 10;

std::string Prefix() {
    return core::GameEnviroment::Instance().GetSDKName();
}

// The wait for the cloud counts real seconds, whatever the game's speed; pauses are taken out on resume.
float RealTime() {
    return Time::Real();
}

CloudLoginManager& Cloud() {
    return CloudLoginManager::Instance();
}

} // namespace

SocialLoginManager::SocialLoginManager() : m_curLoginAdapter(std::make_unique<EmptyAdapter>()) {
    if (AdapterLogined() == ESocialPlatform::Facebook)
        m_curLoginAdapter = std::make_unique<FBLoginAdapter>();
    // Has to come before the profile is read: without a held login the check deletes the three
    // profile keys, so m_myInfo then starts out empty instead of showing a forgotten account.
    if (CheckeSocialLogin())
        m_state = SocialLoginState::Success;
    core::GameDebug::Log("SocialLoginManager", "m_curLoginAdapter:" + m_curLoginAdapter->Name());
    m_myInfo.Id = DB::GetString(UserKey(keys::AdapterId));
    m_myInfo.NickName = DB::GetString(UserKey(keys::AdapterNickName));
    m_myInfo.PlatformHeadUrl = DB::GetString(UserKey(keys::AdapterHeadUrl));
    m_cloudStateToken =
        Cloud().OnLoginStateChange.Subscribe([this](KiiLoginState state) { OnLoginStageChanged(state); });
}

// Uses Find because the cloud manager may be gone before this one; the subscribed lambda holds
// `this`, so it must not outlive the object while the cloud manager lives on.
SocialLoginManager::~SocialLoginManager() {
    if (CloudLoginManager* login = CloudLoginManager::Find())
        login->OnLoginStateChange.Unsubscribe(m_cloudStateToken);
}

// The key depends on the adapter of the moment, so replacing the adapter also changes which stored
// profile is read, written or deleted.
core::KeyName SocialLoginManager::UserKey(const core::StoredKey& suffix) const {
    return suffix.With(m_curLoginAdapter->Name());
}

// With nothing stored the default -1 gives None, which creates no adapter in the constructor.
ESocialPlatform SocialLoginManager::AdapterLogined() {
    return static_cast<ESocialPlatform>(DB::GetInt(keys::LoginType.With(Prefix()), -1));
}

bool SocialLoginManager::HasCreatedSocialLoginAdapter() const {
    return m_curLoginAdapter && !dynamic_cast<const EmptyAdapter*>(m_curLoginAdapter.get());
}

bool SocialLoginManager::HasLogined() const {
    return HasCreatedSocialLoginAdapter() && m_curLoginAdapter->HasLogin();
}

std::string SocialLoginManager::GetSocialLoginID() const {
    return m_curLoginAdapter->GetSocialLoginID();
}

// More than a question: when no login is held it also wipes the stored profile and cancels the
// authorization.
bool SocialLoginManager::CheckeSocialLogin() {
    if (HasLogined())
        return true;
    if (m_curLoginAdapter)
        CancelSDKLogin();
    return false;
}

// Deletes the stored profile only. m_myInfo and m_state keep their values, and Login notices the
// difference by asking HasLogined when the state is still Success.
void SocialLoginManager::CancelSDKLogin() {
    for (const core::StoredKey* suffix : {&keys::AdapterId, &keys::AdapterNickName, &keys::AdapterHeadUrl})
        DB::DeleteKey(UserKey(*suffix));
    m_curLoginAdapter->CancelAuthorize();
}

void SocialLoginManager::SocialLogin(const std::string& from, bool noClose, ESocialPlatform platform) {
    // A new adapter is made only when the platform changes. The constructor leaves m_loginPlatform
    // at None, so a Facebook request can replace an adapter that was restored from the store.
    if (platform == ESocialPlatform::Facebook && platform != m_loginPlatform) {
        m_curLoginAdapter = std::make_unique<FBLoginAdapter>();
        m_loginPlatform = ESocialPlatform::Facebook;
    }
    if (!HasCreatedSocialLoginAdapter())
        throw std::logic_error("错误的SocialLoginAdapter:" + m_curLoginAdapter->Name());
    // A new request drops an older wait for the cloud; the flag is raised again at the end if this
    // request needs one too.
    m_needWaittingUserLogin = false;
    if (from.empty()) {
        Debug::LogError("代码错误：登陆需要来源");
        return;
    }
    m_loginFromUI = from;
    Analytics::LoginFB_Click(from);

    std::shared_ptr<UISocialLoginConnect> window = m_UISocialLoginConnect.lock();
    // The weak pointer is empty once the window is gone or a login has succeeded, so even a retry
    // with noClose then opens a new window.
    if (!noClose || !window) {
        window = std::make_shared<UISocialLoginConnect>();
        window->SetFrom(from);
        m_UISocialLoginConnect = window;
        ui::UIManager::Instance().Push(window);
    } else {
        window->Logining();
    }

    // Every state but LoginFailed goes on at once, even a cloud login that is still running; that
    // one is waited for later, in LoginingToKii.
    if (Cloud().CurrLoginState() != KiiLoginState::LoginFailed) {
        UploadThenLogin();
        return;
    }
    DebugPrint("没有登陆游戏服务器，尝试重新登陆！");
    Cloud().AutoLogin();
    // From here Update watches the cloud and calls SocialLogin again with the same origin, or
    // reports the failure.
    m_needWaittingUserLogin = true;
}

// Whatever the device holds goes to the cloud account first, so that nothing is lost if the login moves to another.
void SocialLoginManager::UploadThenLogin() {
    // Shared with both callbacks, because they may run after this method has returned. If one runs
    // during the call, the check at the end sees it and does not report a second result.
    const auto answered = std::make_shared<bool>(false);
    core::LocalUser::UploadUserData(
        [this, answered] {
            *answered = true;
            Login([this] { OnSocialLoginSucceed(); },
                  [this](const std::string& reason) { OnSocialLoginFailed(reason); }, m_loginPlatform);
        },
        [this, answered] {
            *answered = true;
            OnSocialLoginFailed("上传本地数据失败！");
        },
        true);
    // Uploads that were stopped for the run call nobody back; the window must not wait for them.
    if (!*answered && core::LocalUser::IsUploadStopped())
        OnSocialLoginFailed("上传本地数据失败！");
}

void SocialLoginManager::Login(Action sucFunc, FailureCallback failedFunc, ESocialPlatform loginPlatform) {
    DebugPrint("开始登陆社交SDK" + std::string(59, '#'));
    if (!HasCreatedSocialLoginAdapter()) {
        Invoke(failedFunc, std::string("HasCreatedSocialLoginAdapter = false"));
        return;
    }
    // None is -1, so SocialLoginOK, which passes None, takes the platform of the stored login
    // instead.
    if (ToInt(loginPlatform) < 0)
        loginPlatform = AdapterLogined();
    m_loginPlatform = loginPlatform;
    // While a login is running a second call is dropped: neither of its callbacks is kept or
    // called, and those of the first call stay in force.
    if (m_state == SocialLoginState::LoginingToSDK || m_state == SocialLoginState::LoginingToKii ||
        m_state == SocialLoginState::Success) {
        DebugPrint("当前社交登陆状态：" + EnumName(m_state));
        // A login that was forgotten meanwhile starts afresh, and one that is held is shown as done.
        if (m_state == SocialLoginState::Success && sucFunc) {
            if (HasLogined()) {
                Invoke(sucFunc);
            } else {
                // Resetting the state first lets the nested call pass the check above, so it goes
                // on to a real login and does not come back here.
                m_state = SocialLoginState::UnLogin;
                Login(std::move(sucFunc), std::move(failedFunc), loginPlatform);
            }
        }
        return;
    }
    m_loginSucFunc = std::move(sucFunc);
    m_loginFailedFunc = std::move(failedFunc);
    // The adapter still holds a login, so authorization is skipped and only the cloud side is left
    // to settle.
    if (HasLogined()) {
        if (!Cloud().IsLoginSuccess()) {
            ChangeSDKState(SocialLoginState::LoginingToKii, "no define");
        } else {
            ChangeSDKState(SocialLoginState::Success, "no define");
            DebugPrint("[socialLogin] login success!");
        }
        return;
    }
    // A leftover wait would make the next Update switch to LoginingToKii while the network is
    // still authorizing.
    m_needWaittingKii = false;
    ChangeSDKState(SocialLoginState::LoginingToSDK, "no define");
    DebugPrint("弹出窗口！");
}

void SocialLoginManager::ChangeSDKState(SocialLoginState state, const std::string& failReason) {
    Debug::Log("Change to " + EnumName(state) + " " + core::GlobalVars::TimeNow().ToString());
    // Failed is left only towards LoginingToSDK. A second failure of the same attempt is therefore
    // ignored, and the failure callback is not called twice.
    if (m_state == SocialLoginState::Failed) {
        m_needWaittingKii = false;
        if (state != SocialLoginState::LoginingToSDK) {
            Debug::Log("[socialLogin]Can only change to LoginingToSDK from failed state" + EnumName(state));
            return;
        }
        // A new attempt clears the result of the last one; EnterSuccess sets it again.
        AdapterLoginResult = false;
    } else if (m_state == SocialLoginState::Success && state == SocialLoginState::LoginingToKii) {
        return;
    }
    Analytics::ChangeSDKState(state, m_myInfo.Id);
    // Set before EnterState, because entering a state can call ChangeSDKState again, for example
    // from LoginingToKii straight to Success. The nested call must see the new state, and the log
    // line below then names the state finally reached.
    m_state = state;
    EnterState(failReason);
    Debug::Log("刷新连接状态：" + EnumName(m_state));
}

void SocialLoginManager::EnterState(const std::string& failReason) {
    switch (m_state) {
    case SocialLoginState::Failed:
        Debug::Log("[socialLogin]failed!");
        // The authorization is cancelled before the callback runs, so a retry started from the
        // callback begins without the old one.
        m_curLoginAdapter->CancelAuthorize();
        Invoke(m_loginFailedFunc, failReason);
        break;
    case SocialLoginState::LoginingToSDK:
        Debug::Log("[socialLogin]Request Authroize");
        m_curLoginAdapter->Authorize(ToInt(m_loginPlatform));
        break;
    case SocialLoginState::LoginingToKii:
        EnterLoginingToKii();
        break;
    case SocialLoginState::Success:
        EnterSuccess();
        break;
    default:
        break;
    }
}

// Entered once from outside and then again from each Update while m_needWaittingKii is set, so it
// must give the same result when repeated during the wait.
void SocialLoginManager::EnterLoginingToKii() {
    if (m_myInfo.Id.empty()) {
        ChangeSDKState(SocialLoginState::Failed, "MyInfo.Id is null");
        return;
    }
    // Three outcomes: Logining waits, LoginSuccess binds, and UnLogin or LoginFailed ends the
    // attempt.
    const KiiLoginState cloud = Cloud().CurrLoginState();
    if (cloud != KiiLoginState::Logining) {
        // Cleared before the binding starts; otherwise Update would enter this state again and
        // start a second binding while the first is unanswered.
        m_needWaittingKii = false;
        if (cloud == KiiLoginState::LoginSuccess)
            BindToCloudServer();
        else
            ChangeSDKState(SocialLoginState::Failed, "登陆游戏服务器失败");
        return;
    }
    // Only the first entry notes the time. If the repeats did so too, the waiting time would never
    // reach the limit.
    if (!m_needWaittingKii) {
        m_needWaittingKii = true;
        m_curLoginStateStartTime = RealTime();
        DebugPrint("等待登陆游戏服务器");
    }
}

// The login type is stored for the next start, when the constructor reads it to choose the
// adapter. The callback comes last, so it finds the stored values and AdapterLoginResult already
// set.
void SocialLoginManager::EnterSuccess() {
    DB::SetInt(keys::LoginType.With(Prefix()), ToInt(m_loginPlatform));
    DB::SetInt(keys::LoginState.With(Prefix()), 1);
    Debug::Log("[socialLogin]Login Suc");
    m_curLoginAdapter->SaveAuthorizeState();
    AdapterLoginResult = true;
    Invoke(m_loginSucFunc);
}

void SocialLoginManager::BindToCloudServer() {
    DebugPrint("绑定社交账号到游戏服务器");
    const std::shared_ptr<cloud::CloudGameUser>& user = Cloud().CurrentUser();
    if (!user || user->UserId().empty()) {
        Debug::LogError("The cloud user has no id");
        ChangeSDKState(SocialLoginState::Failed, "fb 登录发生意外!userid is null");
        return;
    }
    // The cloud account's name is the social id once the two are bound; any other name means that
    // the binding is still to be made.
    if (user->Account() != m_myInfo.Id) {
        DebugPrint("当前账号不是社交账号：当前账号：" + user->Account() + ", 社交账号：" + m_myInfo.Id);
        // Zero marks that no time-out runs while the registration is under way; its own callbacks
        // end the attempt.
        m_curLoginStateStartTime = 0;
        Analytics::Event2("SocialLogin", "StartBind");
        Cloud().RegeisterToLoginWithSocial(
            m_myInfo.Id, m_myInfo.NickName, m_myInfo.PlatformHeadUrl, [this] { FinishBinding(); },
            [this] {
                Analytics::Event2("SocialLogin", "RegisterToKiiFailed");
                ChangeSDKState(SocialLoginState::Failed, "RegisterToKiiFailed");
            });
        return;
    }
    DebugPrint("当前账号就是社交账号，无需绑定，登陆成功");
    Analytics::Event2("SocialLogin", "DirectLogin");
    // The account was bound before, so the amount waiting to be granted for a first connection is
    // dropped.
    core::GlobalVars::Instance().GiveFacebookGold = 0;
    core::LocalUser::Current().DisplayName = m_myInfo.NickName;
    user->SetDisplayName(m_myInfo.NickName);
    TakeOverHead();
    ChangeSDKState(SocialLoginState::Success, "no define");
}

void SocialLoginManager::FinishBinding() {
    Analytics::Event2("SocialLogin", "Logined");
    TakeOverHead();
    Cloud().CurrentUser()->SetDisplayName(m_myInfo.NickName);
    core::LocalUser::Current().DisplayName = m_myInfo.NickName;
    ChangeSDKState(SocialLoginState::Success, "no define");
}

// Without a picture address the cloud user's picture stays as it is. FetchForm adds the token to
// the address for the transfer only.
void SocialLoginManager::TakeOverHead() const {
    if (m_myInfo.PlatformHeadUrl.empty())
        return;
    const std::string fetch = FBLoginAdapter::FetchForm(m_myInfo.PlatformHeadUrl);
    // An address containing "kii" takes the first path: the picture is downloaded and set as the
    // head image, and an empty result changes nothing. Any other address takes the second path,
    // which also stores the social address.
    if (Cloud().CurrentUser()->HeadUrl().find("kii") != std::string::npos) {
        Cloud().DownLoadHead(fetch, [](const CloudLoginManager::Picture& picture) {
            if (picture)
                CloudLoginManager::Instance().SetHeadImage(picture);
        });
        return;
    }
    // The plain address is stored, not `fetch`, which would write the token to the device.
    DB::SetString(keys::SocialHeadUrl, m_myInfo.PlatformHeadUrl);
    Cloud().SaveHeadImg(fetch, nullptr);
}

void SocialLoginManager::Update() {
    // While a request waits for the cloud login that it started itself, the second wait and its
    // time-out are not looked at.
    if (!m_needWaittingUserLogin) {
        if (m_needWaittingKii)
            ChangeSDKState(SocialLoginState::LoginingToKii, "no define");
        // m_needWaittingKii is tested again because the call above may have ended the wait. With a
        // start at 100, a reading of 110 still waits and 110.1 fails.
        if (m_state == SocialLoginState::LoginingToKii && m_needWaittingKii && m_curLoginStateStartTime > 0 &&
            RealTime() - m_curLoginStateStartTime > CloudLoginPatience) {
            Analytics::Event2("SocialLogin", "Time out");
            Debug::Log("[socialLogin]time out!");
            ChangeSDKState(SocialLoginState::Failed, "Wait login gameserver timeout");
        }
        return;
    }
    const KiiLoginState cloud = Cloud().CurrLoginState();
    if (cloud == KiiLoginState::Logining)
        return;
    // Cleared before SocialLogin, which may have to set it again.
    m_needWaittingUserLogin = false;
    if (cloud == KiiLoginState::LoginSuccess) {
        DebugPrint("本地登陆完成，尝试重新登陆！");
        // The progress window from the first try is used again if it still exists. The cloud is no
        // longer in LoginFailed, so this call goes on to the upload.
        SocialLogin(m_loginFromUI, true, m_loginPlatform);
    } else {
        OnSocialLoginFailed("本地登陆失败，提示重试！");
    }
}

void SocialLoginManager::OnPause() {
    Debug::Log("Social Login Pause");
    m_pauseTime = RealTime();
}

// Moves the start forward by the length of the pause. With a start at 100, a pause at 104 and a
// resume at 164, the start becomes 160, so 4 of the 10 seconds are used. A start of zero also
// becomes positive, but Update asks for m_needWaittingKii too, and a new wait sets its own start.
void SocialLoginManager::OnResume() {
    const float paused = RealTime() - m_pauseTime;
    Debug::Log("[socialLogin]resume time delay " + std::to_string(paused));
    m_curLoginStateStartTime += paused;
}

// A cloud failure matters only while this login depends on the cloud. ChangeSDKState leaves
// LoginingToKii first, so a further failure event during the LogOut below would return at the
// guard.
void SocialLoginManager::OnLoginStageChanged(KiiLoginState cloudState) {
    if (cloudState != KiiLoginState::LoginFailed || m_state != SocialLoginState::LoginingToKii)
        return;
    ChangeSDKState(SocialLoginState::Failed, "游戏服务器未知错误");
    Cloud().LogOut();
    m_curLoginAdapter->CancelAuthorize();
    m_curLoginAdapter->Authorize(ToInt(m_loginPlatform));
}

void SocialLoginManager::FillUserData(const std::string& nickName, const std::string& id, const std::string& headUrl) {
    // The values are matched by position, so their order must follow the members of SDKUser:
    // nickname, id, picture address.
    m_myInfo = {nickName, id, headUrl};
    core::LocalUser::Current().DisplayName = nickName;
    ReWriteUserData();
}

void SocialLoginManager::ReWriteUserData() const {
    DB::SetString(UserKey(keys::AdapterId), m_myInfo.Id);
    DB::SetString(UserKey(keys::AdapterNickName), m_myInfo.NickName);
    DB::SetString(UserKey(keys::AdapterHeadUrl), m_myInfo.PlatformHeadUrl);
}

void SocialLoginManager::RefreshMyInfo() {
    m_curLoginAdapter->RefreshHead();
}

// Each part of the button is optional, and a missing node or widget is passed over. The text
// follows IsAuthorizedValid, the network's own answer, and not the stored login that HasLogined
// asks for.
void SocialLoginManager::RefreshLoginBtn(const Node& button) const {
    if (const NodeHandle background = button.FindDeep("Background")) {
        if (const Handle<Image> image = background->Get<Image>())
            image->SetSprite(PackageResolver::TryFind<Sprite>("UIAccount/BtnFacebook"));
    }
    if (const NodeHandle text = button.FindDeep("SocialText")) {
        if (const Handle<Label> label = text->Get<Label>())
            label->SetText(m_curLoginAdapter->IsAuthorizedValid() ? "Logout" : "Login");
    }
    if (const NodeHandle icon = button.FindDeep("Icon"))
        icon->SetActive(false);
}

void SocialLoginManager::OnSocialLoginSucceed() {
    DebugPrint("社交登陆成功");
    ShowLoginSuccessUI();
    Analytics::LoginFB_Success(m_loginFromUI);
}

// Changes only the window and the statistics, not m_state, so it also serves failures that come
// before Login, such as a failed upload.
void SocialLoginManager::OnSocialLoginFailed(const std::string& reason) {
    DebugPrint("社交登陆失败：" + reason);
    ShowLoginErrorUI(reason);
    Analytics::LoginFB_Failed(m_loginFromUI);
}

void SocialLoginManager::ShowLoginSuccessUI() {
    if (const std::shared_ptr<UISocialLoginConnect> window = m_UISocialLoginConnect.lock())
        window->LoginSuccess();
    // The finished window is forgotten, so the next login opens a new one.
    m_UISocialLoginConnect.reset();
}

// The window stays known, so that its retry button reuses it.
void SocialLoginManager::ShowLoginErrorUI(const std::string& reason) {
    if (const std::shared_ptr<UISocialLoginConnect> window = m_UISocialLoginConnect.lock())
        window->LoginError(reason);
}

// Static, so it can be called while no manager exists; the text then shows no login and an empty
// id.
void SocialLoginManager::DebugPrint(const std::string& text) {
    const SocialDebugMono* panel = SocialDebugMono::Instance();
    if (!panel || !panel->IsPrintDebug)
        return;
    const SocialLoginManager* manager = Find();
    const bool held = manager && manager->m_curLoginAdapter && manager->m_curLoginAdapter->HasLogin();
    const std::string id = manager && manager->m_curLoginAdapter ? manager->GetSocialLoginID() : std::string();
    Debug::Log("<color=red> [SocialLoginDebug]-[登陆社交]: " + text + "\n是否登陆社交账号：" +
               (held ? "True" : "False") + "， 社交账号ID：" + id + "</color>");
}

void SocialLoginManager::DebugGameServerPrint(const std::string& text) {
    const SocialDebugMono* panel = SocialDebugMono::Instance();
    if (!panel || !panel->IsPrintDebug)
        return;
    const CloudLoginManager* login = CloudLoginManager::Find();
    const std::string account = login ? login->Account() : std::string();
    const core::DeviceID* device = core::DeviceID::Find();
    // Marks whether the cloud account is the device's own: no marker without an account, and the
    // second text also when no DeviceID exists.
    const std::string marker = account.empty()                      ? ""
                               : device && account == device->Get() ? "（设备账号）"
                                                                    : "（非设备账号）";
    Debug::Log("<color=red> [SocialLoginDebug]-[登陆游戏服务器]: " + text + "， 服务器账号：" + account + marker +
               "</color>");
}

std::string SocialLoginManager::GetDebugFaceBookID() {
    const SocialDebugMono* panel = SocialDebugMono::Instance();
    return panel ? panel->DebugFaceBookID : std::string();
}

} // namespace account
