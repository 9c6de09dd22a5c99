/*
 * Lets core and cloud code reach the account managers through the session interfaces they declare.
 * WireAccount hands one shared adapter to each interface, and a later call on the interface lands
 * in the adapter, which looks its manager up and forwards. The adapters hold no data of their own,
 * so the managers remain the one source of login state. Where a manager is looked up with Find it
 * may not exist yet, and the call then gives a neutral answer or does nothing.
 */
#include "account/login/CloudLoginManager.h"
#include "account/social/SocialLoginManager.h"
#include "account/sync/CloudConnect.h"
#include "account/sync/CloudSyncManager.h"
#include "app/CloudMerge.h"
#include "app/QuesselApplication.h"
#include "app/wiring/Wiring.h"
#include "cloud/LoginSession.h"
#include "cloud/records/CloudGameUser.h"
#include "core/base/Debug.h"
#include "services/social/LocalSocialSdk.h"

namespace app {

using account::CloudLoginManager;
using account::KiiLoginState;
using account::SocialLoginManager;

namespace {

class LoginConfig : public core::DownloadedConfig {
    std::optional<std::string> Find(const std::string& name) override {
        return CloudLoginManager::GetConfigString(name);
    }
};

// Core's view of the cloud account: clock, log, upload and wipe.
class CloudLogin : public core::CloudSession {
    // Falls back to the device's UTC clock while there is no login manager, so a returned time is
    // not proof of contact with a server.
    engine::DateTime ServerTime() override {
        const CloudLoginManager* login = CloudLoginManager::Find();
        return login ? login->CurrentUser()->ServerTime() : engine::WallClock::UtcNow();
    }

    void Log(const std::string& line) override { core::Debug::Log(line); }

    // True does not mean logged in: a login under way and the offline state are accepted too.
    // ClearUserData is stricter and wants a finished login.
    bool AcceptsUpload() override {
        const CloudLoginManager* login = CloudLoginManager::Find();
        if (!login)
            return false;
        const KiiLoginState state = login->CurrLoginState();
        return state == KiiLoginState::Logining || state == KiiLoginState::LoginSuccess ||
               state == KiiLoginState::OffLine;
    }

    void UploadUserData(engine::Action onSuccess, engine::Action onError) override {
        CloudLoginManager::Instance().UploadUserData(std::move(onSuccess), std::move(onError));
    }

    void LoginAndUpload() override {
        // The flag is raised before the login starts, so that a login which completes at once
        // already finds it set.
        if (account::CloudConnect* connect = account::CloudConnect::Find())
            connect->uploadUserDataWhenLoginSuccess = true;
        if (QuesselApplication* application = QuesselApplication::Find())
            application->TryToLogin();
    }

    // Reports false straight away, inside this call, when nobody is logged in; otherwise the
    // answer comes from one of the two callbacks. Each callback holds its own copy of `done`,
    // which therefore outlives this call.
    void ClearUserData(std::function<void(bool cleared)> done) override {
        CloudLoginManager* login = CloudLoginManager::Find();
        if (!login || !login->IsLoginSuccess())
            return done(false);
        login->CurrentUser()->Clear([done] { done(true); }, [done] { done(false); });
    }
};

class SocialLogin : public core::SocialSession {
    // An empty optional stands for "not logged in", so callers need not read a meaning into the
    // id's text.
    std::optional<std::string> LoginId() override {
        const SocialLoginManager* social = SocialLoginManager::Find();
        if (!social || !social->HasLogined())
            return std::nullopt;
        return social->GetSocialLoginID();
    }

    void CancelLogin() override {
        if (SocialLoginManager* social = SocialLoginManager::Find())
            social->CancelSDKLogin();
    }

    void ReWriteUserData() override {
        if (const SocialLoginManager* social = SocialLoginManager::Find())
            social->ReWriteUserData();
    }

    void DebugPrint(const std::string& line) override { SocialLoginManager::DebugPrint(line); }
};

// Cloud's view of the login. CurrentUser can be null here, so callers have to test it before use.
class CloudAccount : public cloud::LoginSession {
    std::shared_ptr<cloud::CloudGameUser> CurrentUser() override {
        const CloudLoginManager* login = CloudLoginManager::Find();
        return login ? login->CurrentUser() : nullptr;
    }

    bool IsLoginSuccess() override {
        const CloudLoginManager* login = CloudLoginManager::Find();
        return login && login->IsLoginSuccess();
    }

    std::string NewProgressMessage() override {
        const CloudLoginManager* login = CloudLoginManager::Find();
        // GetNewProgressMsg is a data member, not a call, so this returns the text as it stands
        // now.
        return login ? login->GetNewProgressMsg : std::string();
    }

    std::string Account() override {
        const CloudLoginManager* login = CloudLoginManager::Find();
        return login ? login->Account() : std::string();
    }

    void LogOut() override {
        if (CloudLoginManager* login = CloudLoginManager::Find())
            login->LogOut();
    }

    void EndUpload() override {
        if (CloudLoginManager* login = CloudLoginManager::Find())
            login->IsUploadingUserData = false;
    }

    // The server's data is laid over the local data first, and the login manager hears of the
    // rollback after that. The two steps are independent: without a sync manager the second still
    // runs.
    void ApplyRestoredBackup() override {
        if (account::CloudSyncManager* sync = account::CloudSyncManager::Find())
            sync->CoverWithServerData();
        if (CloudLoginManager* login = CloudLoginManager::Find())
            login->OnRollbackDataFromServer();
    }

    void RemoveFriendsNomination(const std::string& userId) override {
        if (CloudLoginManager* login = CloudLoginManager::Find())
            login->RemoveFriendsNomination(userId);
    }
};

class RecordMerge : public core::CloudCopyMerge {
    bool SyncDataFromServer() override { return CloudMerge::SyncDataFromServer(); }
};

} // namespace

// The adapters are built without touching a manager, so this can run before the managers exist.
// The social SDK is the one entry that is not an adapter from above.
void WireAccount() {
    core::DownloadedConfig::Wire(std::make_shared<LoginConfig>());
    core::CloudSession::Wire(std::make_shared<CloudLogin>());
    core::SocialSession::Wire(std::make_shared<SocialLogin>());
    core::CloudCopyMerge::Wire(std::make_shared<RecordMerge>());
    cloud::LoginSession::Wire(std::make_shared<CloudAccount>());
    account::SocialSdk::Wire(std::make_shared<services::LocalSocialSdk>());
}

} // namespace app
