#include "account/login/CloudLoginManager.h"

#include "account/StoredKeys.h"
#include "account/social/SocialHeadTexture.h"
#include "account/social/SocialLoginManager.h"
#include "account/sync/CloudSyncManager.h"
#include "ads_analytics/Analytics.h"
#include "cloud/CloudStore.h"
#include "cloud/objects/CloudClause.h"
#include "cloud/objects/CloudFileBucket.h"
#include "cloud/objects/CloudObject.h"
#include "cloud/objects/CloudObjectBody.h"
#include "cloud/records/CloudGameUser.h"
#include "cloud/rest/CloudInitializing.h"
#include "cloud/rest/CloudRequestState.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/GameEnviroment.h"
#include "core/device/DeviceID.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/util/Json.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace account {

using namespace engine;
using ads_analytics::Analytics;
using cloud::CloudGameUser;
using cloud::CloudInitializing;
using cloud::CloudRequestState;
using cloud::CloudStore;
using core::DB;
using core::Debug;
using core::GlobalVars;
using core::LocalUser;

struct CloudLoginManager::SocialIdentity {
    std::string platformid;
    std::string nickName;
    std::string headUrl;
    Action onSuccess;
    Action onError;
};

namespace {

using Debugs = SocialLoginManager::SocialLoginDebug;

void Developer(const std::string& line) {
    SocialLoginManager::DebugGameServerPrint(line);
}

bool Simulated(Debugs step) {
    return SocialLoginManager::IsEnableDebug(step);
}

std::string StatusOf(const std::optional<CloudRequestState>& state) {
    return state ? std::to_string(state->ResponseCode) : std::string();
}

// The difference between the server's clock and the device's, in whole seconds towards zero.
int ServerTimeToLocalInterval(const CloudGameUser& user) {
    return static_cast<int>((user.ServerTime() - GlobalVars::TimeNow()).TotalSeconds());
}

// A fetch address may carry an access token, which no log is to see.
std::string WithoutToken(const std::string& address) {
    const size_t query = address.find("access_token=");
    if (query == std::string::npos)
        return address;
    size_t end = address.find('&', query);
    std::string cleaned = address.substr(0, query);
    if (end != std::string::npos)
        cleaned += address.substr(end + 1);
    while (!cleaned.empty() && (cleaned.back() == '?' || cleaned.back() == '&'))
        cleaned.pop_back();
    return cleaned;
}

// The avatar cache reads "content-type" among the values; the own picture's fetch wants "CONTENT-TYPE" exactly.
bool IsGif(const HttpResponse& response, bool exact) {
    const std::optional<std::string> type = response.headers.Find(exact ? "CONTENT-TYPE" : "content-type");
    if (!type)
        return false;
    return exact ? ToLower(*type) == "image/gif" : ToLower(*type).find("image/gif") != std::string::npos;
}

// Null for a body that is no picture.
std::shared_ptr<Texture> DecodePicture(const std::string& body) {
    try {
        return Texture::FromBitmap(Bitmap::Decode(body));
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

CloudLoginManager::CloudLoginManager() : m_defaultPwd(Settings::Text("AccountPassword")) {
    OnCreate();
}

void CloudLoginManager::OnCreate() {
    m_currentUser = std::make_shared<CloudGameUser>();
    LoadDownloadConfig();
}

void CloudLoginManager::LoadDownloadConfig() {
    CloudStore& store = CloudStore::Instance();
    store.ServerConfig = {};
    if (!DB::HasKey(core::keys::DownloadedConfigContent))
        return;
    try {
        const cloud::CloudConfig stored =
            cloud::CloudConfig::Unpack(DB::GetString(core::keys::DownloadedConfigContent));
        for (const auto& [name, text] : stored.LocalMap) {
            if (!store.ServerConfig.LocalMap.contains(name))
                store.ServerConfig.LocalMap.emplace(name, text);
        }
    } catch (const std::exception& error) {
        store.ServerConfig = {};
        Debug::LogWarning(std::string("The downloaded configuration cannot be read: ") + error.what());
    }
}

std::optional<std::string> CloudLoginManager::GetConfigString(const std::string& fileName) {
    const CloudStore* store = CloudStore::Find();
    if (!store || !store->ServerConfig.LocalMap.contains(fileName))
        return std::nullopt;
    return store->ServerConfig.LocalMap.at(fileName);
}

void CloudLoginManager::ChangeLoginState(KiiLoginState state) {
    if (state == m_state) {
        OnLoginStateChange(state);
        return;
    }
    if (state == KiiLoginState::LoginSuccess) {
        OnLoginStateChange(state);
        Analytics::LoginSuccess();
        Developer("最终结果：登陆成功");
        const Action success = std::exchange(onLoginDeviceAccountSuccess, nullptr);
        onLoginDeviceAccountError = nullptr;
        Invoke(success);
        m_state = state;
        AfterLoginSuccess();
        return;
    }
    if (state == KiiLoginState::LoginFailed) {
        OnLoginStateChange(state);
        Analytics::LoginFailed();
        m_state = state;
        Developer("最终结果：登陆失败");
        const Action error = std::exchange(onLoginDeviceAccountError, nullptr);
        onLoginDeviceAccountSuccess = nullptr;
        Invoke(error);
        return;
    }
    m_state = state;
    OnLoginStateChange(state);
}

void CloudLoginManager::Fail(const std::string& developerLine) {
    Developer(developerLine);
    ChangeLoginState(KiiLoginState::LoginFailed);
}

// The account's fields are read as the login goes on. One that cannot be read ends the login as a failed step would,
// so that a later login can start; its text stays out of the log, since the account may hold private fields.
void CloudLoginManager::ReadOrFail(const std::string& developerLine, const Action& step) {
    try {
        step();
    } catch (const FormatError&) {
        Debug::LogWarning("[kiicloud] the server's account record cannot be read");
        // Nothing else may read it either.
        m_currentUser = std::make_shared<CloudGameUser>();
        Fail(developerLine);
    }
}

void CloudLoginManager::SetupDeviceId() {
    m_account = core::DeviceID::Instance().Get();
}

void CloudLoginManager::AutoLogin() {
    // A second start would register the device again, be refused as taken and log in twice.
    if (m_state == KiiLoginState::Logining)
        return;
    Developer("开始自动登陆游戏服务器" + std::string(59, '#'));
    ChangeLoginState(KiiLoginState::Logining);
    if (CloudInitializing::Instance().Token.empty()) {
        Developer("DB没有存储账号，去服务器注册并登陆");
        Debug::Log("[kiicloud] Register Login");
        RegisterToLogin(false);
        return;
    }
    Developer("DB存储了账号Token，尝试使用Token登陆");
    // Requests belong to the main thread; the game information is asked for beside the login and nobody waits for it.
    CloudStore::Instance().GetGameInformation(nullptr);
    LoginKiiWithToken();
}

std::string CloudLoginManager::GenerateAccount() {
    if (SocialLoginManager* social = SocialLoginManager::Find(); social && social->HasLogined()) {
        m_account = social->GetSocialLoginID();
        if (m_account.empty()) {
            social->CancelSDKLogin();
            Debug::Log("Social id is null!");
            SetupDeviceId();
        }
    }
    return m_account;
}

void CloudLoginManager::SetInitialAttributes() {
    CloudGameUser& user = *m_currentUser;
    user.Set("LastLoginPlatform", 0);
    user.Set("AvailabeStage", 1);
    user.Set("HeadUrl", std::to_string(m_seed.Range(1, 7)));
    user.Set("JoinVersion", std::to_string(core::GameEnviroment::Instance().clientVersionNumber));
    user.Set("JoinConfigVersion", 0);
    user.Set("Device", Host::Device().platform);
    user.Set("UserType", ToInt(cloud::KiiUserType::NewAnonymousUser));
    user.Set("Items", std::string("0"));
    user.Set("ChannelName", core::GameEnviroment::Instance().ChannelName);
}

void CloudLoginManager::RegisterToLogin(bool isSocialLogout) {
    m_flow = KiiLoginFlow::TryRegisterUser;
    if (isSocialLogout) {
        m_account = core::DeviceID::Instance().Get();
        m_loginAccount = m_account;
    } else {
        m_loginAccount = GenerateAccount();
    }
    m_currentUser = std::make_shared<CloudGameUser>();
    m_currentUser->SetAccount(m_loginAccount);
    m_currentUser->SetPassward(m_defaultPwd);
    m_currentUser->SetDisplayName(isSocialLogout ? "User0" : LocalUser::Current().GetDisplayName());
    SetInitialAttributes();

    Debug::Log("[Cloud] try to register with:" + m_loginAccount);
    Developer("尝试使用当前账号注册（通过注册验证是否已有账号）：" + m_loginAccount);
    if (Simulated(Debugs::CloudRegisterFail))
        return Fail("注册失败：模拟失败");
    m_currentUser->Register([this](int status, const CloudRequestState& state) { OnRegisterReply(status, state); });
}

void CloudLoginManager::OnRegisterReply(int status, const CloudRequestState& state) {
    if (state.State == HttpOutcome::TimedOut)
        return ChangeLoginState(KiiLoginState::LoginFailed);
    if (state.ResponseSuccess) {
        Developer("注册成功：" + m_loginAccount);
        DB::SetString(keys::EnterGameDay, GlobalVars::ServerTime().ToString());
        return Login(m_loginAccount, m_defaultPwd, nullptr);
    }
    if (status == 409) {
        Developer("注册失败，服务器已有账号：" + m_loginAccount);
        return Login(m_loginAccount, m_defaultPwd, nullptr);
    }
    Fail("注册失败：" + std::to_string(status));
}

void CloudLoginManager::Login(const std::string& account, const std::string& password, Action onSuccess) {
    Developer("开始使用账号登陆游戏服务器：" + account);
    m_flow = KiiLoginFlow::TryLoginAccount;
    if (m_state != KiiLoginState::Logining) {
        Developer("不是登陆状态：" + EnumName(m_state) + ", " + account);
        return;
    }
    if (!m_currentUser)
        m_currentUser = std::make_shared<CloudGameUser>();
    m_onLoginSuccess = std::move(onSuccess);
    m_currentUser->SetAccount(account);
    m_currentUser->SetPassward(password);
    Debug::Log("[Cloud] try login with account:" + account);
    GlobalVars::Instance().LoginFlowTime = core::Timer::GetSysTimeSinceStartUp();
    if (Simulated(Debugs::CloudLoginWithAccountFail))
        return Fail("登陆游戏服务器失败：模拟失败, " + account);

    const std::shared_ptr<CloudGameUser> user = m_currentUser;
    user->Login([this, account, user](const std::shared_ptr<cloud::CloudUser>& loggedIn,
                                      const std::optional<CloudRequestState>& state) {
        const bool success = state && state->ResponseSuccess && loggedIn;
        Analytics::Login(success);
        if (!success)
            return Fail("登陆游戏服务器失败：" + StatusOf(state) + ", " + account);
        ReadOrFail("登陆游戏服务器失败：" + account, [this, user] { OnAccountLoggedIn(user->Account()); });
    });
}

void CloudLoginManager::OnAccountLoggedIn(const std::string& account) {
    m_loginAccount = account;
    DB::SetString(core::keys::CloudAccount, m_loginAccount);
    DB::SetString(core::keys::kiitoken, CloudInitializing::Instance().Token);
    DB::SetInt(keys::ServerTimeToLocalInterval, ServerTimeToLocalInterval(*m_currentUser));
    Debug::Log("[kiicloud] servertime:" + m_currentUser->ServerTime().ToString());
    CloudStore::Instance().GetGameInformation(
        [this] { OnGetUserPrice(CloudStore::Instance().GameInformation->UserPrices); });
    Debug::Log("[kiicloud] number id:" + std::to_string(m_currentUser->NumberId()));
    Developer("登陆游戏服务器成功：" + m_loginAccount);
    LoadPublicData();
}

void CloudLoginManager::LoginKiiWithToken() {
    m_flow = KiiLoginFlow::TryLoginWithToken;
    m_currentUser = std::make_shared<CloudGameUser>();
    if (!CloudInitializing::Find())
        return;
    GlobalVars::Instance().LoginFlowTime = core::Timer::GetSysTimeSinceStartUp();
    const std::shared_ptr<CloudGameUser> user = m_currentUser;
    user->LoginWithToken([this, user](const std::shared_ptr<cloud::CloudUser>& loggedIn,
                                      const std::optional<CloudRequestState>& state) {
        const bool success = state && state->ResponseSuccess && loggedIn && !Simulated(Debugs::CloudLoginWithTokenFail);
        Analytics::LoginWithToken(success);
        if (!success)
            return OnTokenLoginFailed(state);
        ReadOrFail("登陆本地账号失败", [this] { OnTokenLoggedIn(); });
    });
}

// Only a server that turned the token down makes the player log out: without an answer the token and the name that
// go with it may still be good.
void CloudLoginManager::OnTokenLoginFailed(const std::optional<CloudRequestState>& state) {
    Fail("登陆本地账号失败：" + StatusOf(state));
    const bool rejected =
        state && state->State == HttpOutcome::Finished && state->ResponseCode >= 400 && state->ResponseCode < 500;
    if (rejected)
        LogOut();
}

void CloudLoginManager::OnTokenLoggedIn() {
    m_loginAccount = m_currentUser->Account();
    DB::SetString(core::keys::CloudAccount, m_loginAccount);
    const std::string numberId = std::to_string(m_currentUser->NumberId());
    Debug::Log("[kiicloud] account: " + m_loginAccount + "  number id:" + numberId);
    Developer("使用Token登陆本地账号成功: account: " + m_loginAccount + "  number id:" + numberId);
    Debug::Log("[kiicloud] servertime:" + m_currentUser->ServerTime().ToString());
    LoadPublicData();
}

void CloudLoginManager::LoadPublicData() {
    Developer("开始下载用户数据");
    m_flow = KiiLoginFlow::TryGetShareData;
    GlobalVars::Instance().LoginFlowTime = core::Timer::GetSysTimeSinceStartUp();
    if (Simulated(Debugs::CloudLoadUserDataFail))
        return Fail("下载用户数据失败");
    const std::shared_ptr<CloudGameUser> user = m_currentUser;
    CloudStore::Instance().RefreshPublicData(
        user,
        [this, user] {
            if (user != m_currentUser)
                return;
            Analytics::LoginGetData();
            ReadOrFail("下载用户数据失败", [this] {
                CompareProgress();
                GlobalVars::Instance().LoginFlowTime = core::Timer::GetSysTimeSinceStartUp();
                CloudSyncManager::Instance().SyncDataToClient_V1(
                    [this] { ReadOrFail("下载用户数据失败", [this] { FinishLogin(); }); });
            });
        },
        [this] { Fail("下载用户数据失败"); });
}

void CloudLoginManager::CompareProgress() {
    const int cloud = m_currentUser->AvailabeStage();
    const int device = LocalUser::Current().CurStage;
    if (device < cloud) {
        Debug::Log("Got new progress, stage count = " + std::to_string(cloud));
        GetNewProgress = true;
        try {
            GetNewProgressMsg = fmt::format(fmt::runtime(core::Localization::Get("DownloadProgress")), cloud, device);
        } catch (const fmt::format_error&) {
            GetNewProgressMsg = core::Localization::Get("DownloadProgress");
        }
    } else if (device > cloud) {
        GetNewProgress = false;
        GetNewProgressMsg.clear();
    }
}

void CloudLoginManager::FinishLogin() {
    m_currentUser->SetLoginTime(m_currentUser->ServerTime());
    OnDownloadDataFromServer();
    CheatUser = m_currentUser->CheatUser() > 0;
    Debug::Log("[kiicloud] login account:" + m_loginAccount);
    Analytics::LoginSyncToClient();
    if (DB::GetInt(keys::ads_source) == 0 && DB::HasKey(keys::ads_source_url)) {
        DB::SetInt(keys::ads_source, 1);
        CloudStore::Instance().SaveAdsSource(DB::GetString(keys::ads_source_url));
    }
    InvokeOnce(m_onLoginSuccess);
    Developer("下载用户数据成功");
    m_flow = KiiLoginFlow::EndLogin;
    ChangeLoginState(KiiLoginState::LoginSuccess);
    if (SocialDebugMono* panel = SocialDebugMono::Instance()) {
        panel->LoadHead([this](const Picture& picture) {
            SetMyHeadImg(picture);
            Developer("读取用户头像完成");
        });
    }
}

void CloudLoginManager::RegeisterToLoginWithSocial(const std::string& platformid, const std::string& nickName,
                                                   const std::string& headUrl, Action onSuccess, Action onError) {
    const SocialIdentity identity{platformid, nickName, headUrl, std::move(onSuccess), std::move(onError)};
    Developer("尝试服务器是否有该账号: " + platformid + ", " + nickName);
    auto probe = std::make_shared<cloud::CloudUser>();
    probe->SetAccount(platformid);
    probe->SetPassward(m_defaultPwd);
    probe->Login([this, identity](const std::shared_ptr<cloud::CloudUser>& loggedIn,
                                  const std::optional<CloudRequestState>& state) {
        if (state && state->ResponseSuccess && loggedIn)
            SwitchToSocialAccount(identity);
        else
            RenameToSocialAccount(identity);
    });
}

void CloudLoginManager::SwitchToSocialAccount(const SocialIdentity& identity) {
    Developer("服务器有该账号: " + identity.platformid + ", " + identity.nickName);
    GlobalVars::Instance().GiveFacebookGold = 0;
    Debug::Log("[kiicloud] find social account in server!");
    m_flow = KiiLoginFlow::TryRegisterUser;
    m_loginAccount = identity.platformid;
    OnRegistered(identity.onSuccess, identity.platformid);
}

void CloudLoginManager::RenameToSocialAccount(const SocialIdentity& identity) {
    Developer("服务器没有该账号，尝试将本地账号绑定服务器账号: " + identity.platformid + ", " + identity.nickName);
    Debug::Log("[kiicloud] regeister social account in server!");
    CloudGameUser& user = *m_currentUser;
    user.SetAccount(identity.platformid);
    user.SetDisplayName(identity.nickName);
    if (!identity.headUrl.empty())
        user.SetHeadUrl(identity.headUrl);
    user.SetVersion(std::to_string(core::GameEnviroment::Instance().clientVersionNumber));
    user.SetUserType(cloud::KiiUserType::SocialUser);
    user.Set("NewSocialUser", 1);
    if (Simulated(Debugs::SocialBindToCloudFail))
        return FailBinding(identity, "将本地账号绑定服务器账号失败: " + identity.platformid + ", " + identity.nickName);
    try {
        m_currentUser->Update(
            [this, identity](const auto&, const CloudRequestState& state) { OnRenameReply(identity, state); });
    } catch (const std::exception& error) {
        FailBinding(identity, std::string("用户更新数据失败: ") + error.what());
    }
}

void CloudLoginManager::OnRenameReply(const SocialIdentity& identity, const CloudRequestState& state) {
    if (state.ResponseSuccess) {
        Invoke(identity.onSuccess);
        DB::SetString(core::keys::CloudAccount, identity.platformid);
        m_loginAccount = identity.platformid;
        Developer("绑定本地账号到社交账号成功: " + identity.platformid + ", " + identity.nickName);
        return;
    }
    if (state.ResponseCode == 409) {
        GlobalVars::Instance().GiveFacebookGold = 0;
        Debug::Log("[kiicloud] server social account is exist!");
        m_loginAccount = identity.platformid;
        OnRegistered(identity.onSuccess, identity.platformid);
        return;
    }
    FailBinding(identity, "将本地账号绑定服务器账号失败: " + identity.platformid + ", " + identity.nickName);
}

void CloudLoginManager::FailBinding(const SocialIdentity& identity, const std::string& developerLine) {
    Developer(developerLine);
    Debug::Log("[kiicloud] bind social account failed!");
    ChangeLoginState(KiiLoginState::LoginFailed);
    Invoke(identity.onError);
}

void CloudLoginManager::OnRegistered(Action onSuccess, const std::string& account) {
    LogOut();
    ChangeLoginState(KiiLoginState::Logining);
    Developer("注册完成，重新登陆：" + account);
    Login(account, m_defaultPwd, std::move(onSuccess));
}

void CloudLoginManager::LoginDeviceAccount(Action onSuccess, Action onError) {
    onLoginDeviceAccountSuccess = std::move(onSuccess);
    onLoginDeviceAccountError = std::move(onError);
    ChangeLoginState(KiiLoginState::Logining);
    RegisterToLogin(true);
}

void CloudLoginManager::LogOut() {
    std::string line = "登出本地账号，清理所有DB数据";
    for (int i = 0; i < 12; ++i)
        line += "！";
    Developer(line);
    m_currentUser = std::make_shared<CloudGameUser>();
    for (const core::StoredKey* key : {&core::keys::kiitoken, &keys::kiiEmail, &keys::HeadUrl, &core::keys::DisplayName,
                                       &core::keys::UserShortId, &keys::SocialHeadUrl})
        DB::DeleteKey(*key);
    m_flow = KiiLoginFlow::None;
    ChangeLoginState(KiiLoginState::UnLogin);
    CloudInitializing::Instance().Token.clear();
    GetNewProgress = false;
    GetNewProgressMsg.clear();
}

void CloudLoginManager::RetryAutoLogin() {
    const SocialLoginManager* social = SocialLoginManager::Find();
    if (m_state == KiiLoginState::OffLine || m_state == KiiLoginState::Logining ||
        (social && social->CurrentLoginState() == SocialLoginState::LoginingToKii) || m_flow == KiiLoginFlow::EndLogin)
        return;
    Analytics::LoginRetry();
    ++GlobalVars::Instance().LoginTryCount;
    switch (m_flow) {
    case KiiLoginFlow::None:
        ChangeLoginState(KiiLoginState::UnLogin);
        AutoLogin();
        break;
    case KiiLoginFlow::TryRegisterUser:
        ChangeLoginState(KiiLoginState::Logining);
        RegisterToLogin(false);
        break;
    case KiiLoginFlow::TryLoginAccount:
        ChangeLoginState(KiiLoginState::Logining);
        Login(m_loginAccount, m_defaultPwd, nullptr);
        break;
    case KiiLoginFlow::TryLoginWithToken:
        ChangeLoginState(KiiLoginState::Logining);
        LoginKiiWithToken();
        break;
    case KiiLoginFlow::TryGetShareData:
        ChangeLoginState(KiiLoginState::Logining);
        LoadPublicData();
        break;
    default:
        break;
    }
}

void CloudLoginManager::UploadUserData(Action onSuccess, Action onError) {
    if (m_state != KiiLoginState::LoginSuccess || IsUploadingUserData)
        return Invoke(onError);
    if (IsCloudSaveNewer())
        return Invoke(onError);
    IsUploadingUserData = true;
    CloudSyncManager::Instance().SyncDataToCloud_V1();
    OnUploadDataToServer();
    m_currentUser->Save(
        [onSuccess] {
            DB::ClearCoreResourceChange();
            Invoke(onSuccess);
        },
        onError);
}

bool CloudLoginManager::IsCloudSaveNewer() const {
    if (!m_currentUser->Has("Version"))
        return false;
    try {
        return core::GameEnviroment::Instance().clientVersionNumber < m_currentUser->Get<int>("Version");
    } catch (const FormatError&) {
        // Nobody knows which client wrote such a save, so it is not overwritten.
        Debug::LogWarning("[kiicloud] the version of the cloud save is not a number; nothing is uploaded");
        return true;
    }
}

bool CloudLoginManager::ChangeName(const std::string& name) {
    if (name.empty())
        return false;
    m_currentUser->SetDisplayName(name);
    m_currentUser->SetUserType(cloud::KiiUserType::NameChangedUser);
    LocalUser::Current().DisplayName = name;
    DB::SetString(core::keys::DisplayName, name);
    return true;
}

void CloudLoginManager::RefreshMyPublicData() {
    if (IsLoginSuccess() && m_currentUser)
        CloudStore::Instance().RefreshPublicData(m_currentUser, nullptr, nullptr);
}

bool CloudLoginManager::IsWebAddress(std::string_view address) {
    const std::string lower = ToLower(std::string(address));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

bool CloudLoginManager::FetchHead(const std::string& address, PictureCallback callback) {
    if (const auto found = m_downLoadHeadMap.find(address); found != m_downLoadHeadMap.end()) {
        if (!found->second.IsDownloading)
            Invoke(callback, found->second.Img);
        return false;
    }
    m_downLoadHeadMap[address] = WebImg{};
    if (!IsWebAddress(address)) {
        // Only pictures on the web are fetched; anything else fails like an address that does not answer.
        m_downLoadHeadMap.erase(address);
        Invoke(callback, nullptr);
        return true;
    }
    HttpClient::Send({.url = address, .cacheable = true},
                     [this, address, callback](const HttpRequest&, const HttpResult& result) {
                         Picture picture;
                         if (result.response && result.response->IsSuccess())
                             picture = DecodePicture(result.response->body);
                         if (!picture) {
                             m_downLoadHeadMap.erase(address);
                             Invoke(callback, nullptr);
                             return;
                         }
                         WebImg& entry = m_downLoadHeadMap[address];
                         entry.Img = picture;
                         entry.IsDownloading = false;
                         if (address == m_currentUser->HeadUrl())
                             SetMyHeadImg(picture);
                         Invoke(callback, picture);
                     });
    return true;
}

// The cache is filled whether or not the widget is still there, so that the next one to ask gets the picture.
void CloudLoginManager::DownLoadHead(const std::string& address, Handle<SocialHeadTexture> widget) {
    const bool fetching = FetchHead(address, [widget](const Picture& picture) {
        if (!widget || widget->hasDestroyed)
            return;
        if (picture)
            widget->EndLoadingHead(picture);
        else
            widget->TryDisplayHead("Head1");
    });
    if (fetching && widget && !widget->hasDestroyed && m_downLoadHeadMap.contains(address))
        widget->StartLoadingHead();
}

void CloudLoginManager::DownLoadHead(const std::string& address, PictureCallback callback) {
    FetchHead(address, std::move(callback));
}

void CloudLoginManager::SaveHeadImg(const std::string& headUrl, Action callback) {
    Debug::Log("[kiicloud]try save head url" + WithoutToken(headUrl));
    if (!IsWebAddress(headUrl)) {
        Debug::LogError("[kiicloud] a head address that is not on the web");
        return;
    }
    HttpClient::Send({.url = headUrl}, [this, callback](const HttpRequest&, const HttpResult& result) {
        if (!result.response) {
            Debug::LogError("[kiicloud] " + result.error);
            return;
        }
        const HttpResponse& response = *result.response;
        const Picture picture = DecodePicture(response.body);
        if (!picture) {
            Debug::LogError("[kiicloud] the head picture cannot be read");
            return;
        }
        if (IsGif(response, true)) {
            SetMyHeadImg(picture);
            UploadHeadImage(picture->ReadPixels().EncodeJpeg(), callback);
            return;
        }
        SetHeadImage(picture);
        UploadHeadImage(response.body, callback);
    });
}

void CloudLoginManager::UploadHeadImage(std::string bytes, Action callback) {
    const auto object = cloud::CloudFileBucket("HeadBucket").CreateNewObj();
    object->Save([this, bytes = std::move(bytes), callback](const std::shared_ptr<cloud::CloudObject>& saved,
                                                            const CloudRequestState&) mutable {
        if (!saved) {
            Debug::Log("[kiicloud] save head obj error!");
            return Invoke(callback);
        }
        Debug::Log("save obj success! nd=" + saved->GetString());
        saved->Body().UploadImgBody(std::move(bytes), [this, callback](const auto& owner, const CloudRequestState&) {
            if (!owner) {
                Debug::Log("[kiicloud] upload head error!");
                return Invoke(callback);
            }
            Debug::Log("save img success!");
            owner->Body().Publish([this, callback](const std::optional<std::string>& address) {
                if (!address)
                    return Invoke(callback);
                OnHeadPublished(*address, callback);
            });
        });
    });
}

void CloudLoginManager::OnHeadPublished(const std::string& address, const Action& callback) {
    Debug::Log("[kiicloud] publish head url success! " + address);
    DB::SetString(keys::HeadUrl, address);
    m_currentUser->SetHeadUrl(address);
    DB::DeleteKey(keys::SocialHeadUrl);
    Invoke(callback);
    LocalUser::UploadUserData(nullptr, nullptr, true);
}

void CloudLoginManager::SetHeadImage(Picture picture) {
    SetMyHeadImg(picture);
    if (SocialDebugMono* panel = SocialDebugMono::Instance())
        panel->WriteHead(picture);
}

void CloudLoginManager::SetMyHeadImg(Picture picture) {
    m_head = std::move(picture);
    OnDownloadHead();
}

void CloudLoginManager::RemoveFriendsNomination(const std::string& userId) {
    if (!m_hasRemoverFromFriendsNomination.insert(userId).second)
        return;
    const DateTime now = m_currentUser->ServerTime();
    const cloud::CloudBucket bucket(fmt::format("GameFriendNomination{}{}", now.Year(), now.DayOfYear()));
    bucket.Query(cloud::CloudQuery(cloud::CloudClause::Equals("_owner", userId)),
                 [](const cloud::CloudObjects& objects, const CloudRequestState&) {
                     if (!objects.empty())
                         objects.front()->Delete();
                 });
}

void CloudLoginManager::CreateIndex() {
    const CloudInitializing& endpoint = CloudInitializing::Instance();
    HttpClient::Send({.url = endpoint.Url + "/api/apps/" + endpoint.AppID + "/index"},
                     [](const HttpRequest&, const HttpResult& result) {
                         if (result.response && result.response->IsSuccess())
                             Debug::Log("index create success!");
                     });
}

} // namespace account
