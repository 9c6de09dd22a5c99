#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Enum.h"
#include "engine/util/Event.h"
#include "engine/util/Handle.h"
#include "engine/util/Random.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cloud {
class CloudGameUser;
struct CloudRequestState;
struct UserPrice;
} // namespace cloud

namespace engine {
class Texture;
}

namespace account {

class SocialHeadTexture;

NAMED_ENUM(KiiLoginState, UnLogin, LoginFailed, Logining, LoginSuccess, OffLine);
// How far a login has got, which is where a retry takes it up.
NAMED_ENUM(KiiLoginFlow, None, TryRegisterUser, TryLoginAccount, TryLoginWithToken, TryGetShareData, EndLogin);

// Logs the player into the cloud and keeps the result for the run. An account is named after the device or after the
// social account. Nothing is retried by itself, and play never waits for any of it. Every callback may be null.
class CloudLoginManager : public core::Manager<CloudLoginManager> {
public:
    using Action = engine::Action;
    using Picture = std::shared_ptr<engine::Texture>;
    using PictureCallback = std::function<void(const Picture&)>;

    static constexpr const char* DuplicateError = "重复的单例:CloudLoginManager";

    CloudLoginManager();

    // The state

    KiiLoginState CurrLoginState() const { return m_state; }
    KiiLoginFlow CurrLoginFlow() const { return m_flow; }
    bool IsLoginSuccess() const { return m_state == KiiLoginState::LoginSuccess; }
    // Never null; an empty user while nobody is logged in.
    const std::shared_ptr<cloud::CloudGameUser>& CurrentUser() const { return m_currentUser; }
    const std::string& Account() const { return m_loginAccount; }

    // LoginSuccess and LoginFailed are announced before they are stored, every other state after.
    void ChangeLoginState(KiiLoginState state);
    void ChangeLoginFlow(KiiLoginFlow flow) { m_flow = flow; }
    // These three announce nothing.
    void OffLineMode() { m_state = KiiLoginState::OffLine; }
    void SaveState() { SaveLoginState = m_state; }
    void LoadState() { m_state = SaveLoginState; }

    // Logging in

    void SetupDeviceId();
    void AutoLogin();
    void RetryAutoLogin();
    std::string GenerateAccount();
    // Registering is also how an existing account is found out, which is then simply logged into.
    void RegisterToLogin(bool isSocialLogout);
    void Login(const std::string& account, const std::string& password, Action onSuccess);
    void LoginKiiWithToken();
    void LoadPublicData();
    void LoginDeviceAccount(Action onSuccess, Action onError);
    // Moves to the social account if the server has it, and else renames the current account to it.
    void RegeisterToLoginWithSocial(const std::string& platformid, const std::string& nickName,
                                    const std::string& headUrl, Action onSuccess, Action onError);
    void OnRegistered(Action onSuccess, const std::string& account);
    void LogOut();

    // The player's data

    // Refused without a login, during another upload, and over a save from a newer client.
    void UploadUserData(Action onSuccess = nullptr, Action onError = nullptr);
    // Uploads nothing. False for an empty name.
    bool ChangeName(const std::string& name);
    void RefreshMyPublicData();
    // The cloud record reaches the player through the merge after a login, so there is nothing to do here.
    void SyncCloudDataToClient() {}
    void RemoveFriendsNomination(const std::string& userId);
    void CreateIndex();

    // The downloaded configuration

    void LoadDownloadConfig();
    static std::optional<std::string> GetConfigString(const std::string& fileName);

    // Avatars. Each address is fetched once a run, and whoever asks while that is under way gets no answer.

    void DownLoadHead(const std::string& address, engine::Handle<SocialHeadTexture> widget);
    // The picture is null after a failure.
    void DownLoadHead(const std::string& address, PictureCallback callback);
    // Fetches the picture and publishes it as the player's own.
    void SaveHeadImg(const std::string& headUrl, Action callback);
    void UploadHeadImage(std::string bytes, Action callback);
    void SetHeadImage(Picture picture);
    const Picture& MyHeadImg() const { return m_head; }
    void SetMyHeadImg(Picture picture);
    static bool IsWebAddress(std::string_view address);

    engine::Event<KiiLoginState> OnLoginStateChange;
    // Follows the notice of a new LoginSuccess, once the state reads so.
    engine::Event<> AfterLoginSuccess;
    engine::Event<> OnUploadDataToServer;
    engine::Event<> OnDownloadDataFromServer;
    engine::Event<> OnRollbackDataFromServer;
    engine::Event<const std::vector<cloud::UserPrice>&> OnGetUserPrice;
    engine::Event<> OnDownloadHead;

    bool IsUploadingUserData = false;
    // The cloud holds a higher level than the device, and the text that says so.
    bool GetNewProgress = false;
    std::string GetNewProgressMsg;
    bool CheatUser = false;
    // Offered for whoever needs it; nothing reads it.
    int LocalMapIndex = 0;

private:
    struct SocialIdentity;

    struct WebImg {
        bool IsDownloading = true;
        Picture Img;
    };

    void OnCreate();
    // True also when the cloud save's version cannot be read.
    bool IsCloudSaveNewer() const;
    void Fail(const std::string& developerLine);
    void ReadOrFail(const std::string& developerLine, const Action& step);
    void EndDeviceAccountLogin(Action callback);
    void SetInitialAttributes();
    void OnRegisterReply(int status, const cloud::CloudRequestState& state);
    void OnAccountLoggedIn(const std::string& account);
    void OnTokenLoginFailed(const std::optional<cloud::CloudRequestState>& state);
    void OnTokenLoggedIn();
    void CompareProgress();
    void FinishLogin();

    void SwitchToSocialAccount(const SocialIdentity& identity);
    void RenameToSocialAccount(const SocialIdentity& identity);
    void OnRenameReply(const SocialIdentity& identity, const cloud::CloudRequestState& state);
    void FailBinding(const SocialIdentity& identity, const std::string& developerLine);

    // False when the address is known already, in which case a finished picture has been handed over.
    bool FetchHead(const std::string& address, PictureCallback callback);
    void OnHeadPublished(const std::string& address, const Action& callback);

    KiiLoginState m_state = KiiLoginState::UnLogin;
    KiiLoginState SaveLoginState = KiiLoginState::UnLogin;
    KiiLoginFlow m_flow = KiiLoginFlow::None;
    std::shared_ptr<cloud::CloudGameUser> m_currentUser;
    std::string m_loginAccount;
    // The name for the next registration.
    std::string m_account;
    std::string m_defaultPwd;
    engine::Random m_seed{engine::Random::NewSeed()};

    Action m_onLoginSuccess;
    Action onLoginDeviceAccountSuccess;
    Action onLoginDeviceAccountError;

    Picture m_head;
    std::map<std::string, WebImg> m_downLoadHeadMap;
    std::set<std::string> m_hasRemoverFromFriendsNomination;
};

} // namespace account
