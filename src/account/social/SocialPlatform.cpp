/*
 * Holds the token and the login states of a social platform, and logs in and out of the cloud with
 * them. LoginToSocial starts a manual login; after that the callbacks mostly just set the state,
 * and Update does the next step: it times out the connection, fetches the social data, registers
 * with the cloud account or carries out a log-out. Init must run before the stored token is used.
 * Logout only asks and uploads, while EnterLogOut clears the token and leaves the cloud account on
 * a later Update.
 */
#include "account/social/SocialPlatform.h"

#include "account/StoredKeys.h"
#include "account/login/CloudLoginManager.h"
#include "account/social/SocialHeadTexture.h"
#include "account/sync/CloudSyncManager.h"
#include "ads_analytics/reporting/GA.h"
#include "cloud/CloudStore.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/GameEnviroment.h"
#include "core/player/LocalUser.h"
#include "core/player/PaymentManager.h"
#include "core/text/Localization.h"
#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/overlays/UIWait.h"
#include "ui/windows/UIManager.h"

namespace account {

using namespace engine;
using namespace ui;
using core::DB;
using core::Debug;

namespace {

// The lifetime given to every token when it is set, whatever the network says about it.
constexpr int TokenDays = 45;
// A second has 10,000,000 ticks, so a day of 86,400 seconds has 864,000,000,000.
constexpr int64_t TicksPerDay = int64_t{864'000'000'000};
constexpr float LogOutWait = 30;

CloudLoginManager& Cloud() {
    return CloudLoginManager::Instance();
}

// Everything here is caught and logged, so that a fault leaves the state as it was.
template <class Function>
void Guarded(Function function) {
    try {
        // Covers only what runs during this call. A callback handed on from here and called later
        // runs outside the try, and changes made before an exception stay in place.
        function();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

} // namespace

SocialDatas& SocialDatas::Instance() {
    return Singletons::Get<SocialDatas>();
}

void SocialPlatform::Init() {
    // The flag is raised before the work, so a second call returns at once, even one made from
    // within DoInit.
    if (std::exchange(m_isinit, true))
        return;
    Token = DB::GetString(keys::SocialToken);
    DoInit();
}

void SocialPlatform::SetToken(const std::string& token) {
    Token = token;
    DB::SetString(keys::SocialToken, token);
    // 45 days are 3,888,000 seconds from now. The moment is stored as a decimal tick count, the
    // form that IsTokenTimeOut parses.
    const int64_t expiry = (core::GlobalVars::TimeNow() + TimeSpan::FromSeconds(TokenDays * 86400.0)).Ticks();
    DB::SetString(keys::SocialTokenTimeOutDate, std::to_string(expiry));
}

bool SocialPlatform::IsTokenTimeOut() const {
    const std::optional<int64_t> ticks = TryParseLong(DB::GetString(keys::SocialTokenTimeOutDate));
    // A missing or unreadable date counts as not timed out. The division drops the fraction, so
    // less than a full day left is already too late: 25 hours give 1 and pass, 23 hours give 0 and
    // time out. A token thus serves for 44 of its 45 days.
    return ticks && (*ticks - core::GlobalVars::TimeNow().Ticks()) / TicksPerDay <= 0;
}

// Asking can open the time-out message, whose confirmation starts a log-out. The token itself is
// cleared later, in EnterLogOut.
bool SocialPlatform::HasSocialToken() {
    if (IsTokenTimeOut())
        Logout(SocialLogOutState::LogOutForTokenTimeOut);
    return !Token.empty();
}

std::shared_ptr<Texture> SocialPlatform::GetHead(const std::string& id) const {
    const auto found = m_headTextureMap.find(id);
    return found == m_headTextureMap.end() ? nullptr : found->second;
}

void SocialPlatform::ChangeState(SocialLoginingState state) {
    m_curSocialState = state;
    // Update measures the connection time-out from here, so setting the same state again restarts
    // the count.
    m_curStateStartTime = core::Timer::GetSysTimeSinceStartUp();
    // The next step of the log-out pops the top window, which is this one when nothing else was open.
    ui::UIManager& windows = ui::UIManager::Instance();
    if (state == SocialLoginingState::LogOut && m_logoutState == SocialLogOutState::LogOutWithUpload &&
        !Cloud().IsLoginSuccess() && !windows.HasUI())
        windows.Push<UIWait>(LogOutWait, core::Localization::Get("FacebookLogingout"))->SetCancelDisplayTime(0);
}

void SocialPlatform::AutoLoginToSocial() {
    OnError = [this] { ChangeState(SocialLoginingState::LoginingToSocialFailed); };
}

void SocialPlatform::LoginToSocial(Action callback) {
    Guarded([&] {
        // A login starts only from rest or after a failure. In any other state the call is dropped
        // and the callback is not called.
        if (m_curSocialState != SocialLoginingState::UnLogin &&
            m_curSocialState != SocialLoginingState::LoginingToSocialFailed)
            return;
        CurLoginType = LoginType::Manual;
        // Set before Login, which may answer at once; in the other order this line would overwrite
        // the success.
        ChangeState(SocialLoginingState::LoginingToSocial);
        Login([this, callback] {
            if (core::GlobalVars::Instance().ShutDownSocialConnecting)
                return;
            ChangeState(SocialLoginingState::LoginingToSocialSuc);
            Invoke(callback);
        });
    });
}

void SocialPlatform::GetSocialDataFromKii() {
    Guarded([this] {
        // Leaves LoginingToSocialSuc first, since Update calls this method on each pass in that
        // state.
        ChangeState(SocialLoginingState::GettingSocialData);
        if (CurLoginType == LoginType::Auto) {
            CloudSocialLoginManager::ImportSocialDatas(nullptr);
            ChangeState(SocialLoginingState::EndLogin);
        } else if (Cloud().CurrLoginState() == KiiLoginState::UnLogin) {
            LoginToKiiWithSocialData();
        } else {
            // The cloud login is not at its starting point, so Update registers as soon as it
            // reports success, at the earliest on the next pass.
            m_isWaittingKiiLogin = true;
        }
    });
}

void SocialPlatform::LoginToKiiWithSocialData() {
    // Cleared before the request is sent; otherwise each further Update would register again until
    // the answer came.
    m_isWaittingKiiLogin = false;
    Cloud().RegeisterToLoginWithSocial(
        Me.Id, Me.Name, HeadUrl, [this] { FinishLoginToKii(); }, nullptr);
}

// The coins for a first connection are granted once, when the cloud login has held.
void SocialPlatform::FinishLoginToKii() {
    core::GlobalVars& vars = core::GlobalVars::Instance();
    if (vars.ShutDownSocialConnecting)
        return;
    CloudSocialLoginManager::ImportSocialDatas(nullptr);
    if (!Cloud().IsLoginSuccess()) {
        // From this state LoginToSocial can be called again, and the coins remain waiting because
        // they have not been touched yet.
        ChangeState(SocialLoginingState::LoginingToSocialFailed);
        return;
    }
    if (vars.GiveFacebookGold > 0) {
        // The amount is taken and set to zero in one step before it is paid: with 500 waiting,
        // `coins` is 500 and the variable is already 0 when AddCoins runs. A second pass then
        // finds nothing to pay, and the stored amount is cleared for the next start.
        const int coins = std::exchange(vars.GiveFacebookGold, 0);
        core::PaymentManager::Instance().AddCoins(coins, "Facebook", "Facebook");
        DB::SetInt(keys::GiveFacebookGold, 0);
        if (core::GameEnviroment::Instance().EnableGA) {
            ads_analytics::GA::LogResourceEvent(ads_analytics::GAResourceFlow::Source, "Coins",
                                                static_cast<float>(coins), "Func", "BindToFacebook");
            ads_analytics::GA::AddDesignEvent("GetFreeCoins:Connect To Facebook");
        }
    }
    ChangeState(SocialLoginingState::EndLogin);
}

void SocialPlatform::Update() {
    Guarded([this] {
        const float now = core::Timer::GetSysTimeSinceStartUp();
        switch (m_curSocialState) {
        case SocialLoginingState::LoginingToSocial:
            if (now - m_curStateStartTime > ConnectTimeOut) {
                ChangeState(SocialLoginingState::LoginingToSocialFailed);
                if (core::GameEnviroment::Instance().EnableGA)
                    ads_analytics::GA::AddDesignEvent("Social:Login Faceboook TimeOut");
            }
            break;
        case SocialLoginingState::GettingSocialData:
            if (m_isWaittingKiiLogin && Cloud().IsLoginSuccess())
                LoginToKiiWithSocialData();
            break;
        case SocialLoginingState::LoginingToSocialSuc:
            // A manual login goes on at once, because GetSocialDataFromKii can log in to the cloud
            // itself. An automatic one waits here until the cloud login has succeeded.
            if (CurLoginType == LoginType::Manual || Cloud().IsLoginSuccess())
                GetSocialDataFromKii();
            break;
        case SocialLoginingState::LogOut:
            // Runs once for each log-out, because EnterLogOut moves the state to UnLogin.
            EnterLogOut();
            break;
        default:
            break;
        }
    });
}

void SocialPlatform::EnterLogOut() {
    ui::UIManager::Instance().Pop();
    Token.clear();
    DB::DeleteKey(keys::SocialToken);
    DB::DeleteKey(keys::SocialTokenTimeOutDate);
    for (auto& [id, widgets] : m_headMap) {
        for (const Handle<SocialHeadTexture>& widget : widgets) {
            // The map keeps handles to widgets that may have been destroyed since, so each is
            // tested before use.
            if (widget)
                widget->HideImg();
        }
    }
    CurLoginType = LoginType::Manual;
    ChangeState(SocialLoginingState::UnLogin);
    MyHead = nullptr;
    // The other reasons log out of the cloud whatever its state and keep the progress on the
    // device. Only LogOutWithUpload clears the local progress, and only while the cloud login
    // still holds.
    if (m_logoutState != SocialLogOutState::LogOutWithUpload) {
        m_logoutState = SocialLogOutState::None;
        Debug::Log("[social] logout social success!");
        Cloud().LogOut();
    } else if (Cloud().IsLoginSuccess()) {
        Debug::Log("[social] logout social success!");
        Cloud().LogOut();
        cloud::CloudStore::Instance().ClearLocalProgress();
    }
}

void SocialPlatform::Logout(SocialLogOutState reason) {
    Guarded([this, reason] {
        // Noted before any question is asked, because ChangeState and EnterLogOut read it later to
        // choose their path.
        m_logoutState = reason;
        // Only sets the state; the clearing follows on the next Update. For the three reasons with
        // a message it runs when the player confirms, and until then the login stays as it is.
        const auto thenLogOut = [this] { ChangeState(SocialLoginingState::LogOut); };
        switch (reason) {
        case SocialLogOutState::LogOutForAccountError:
            ui::UIMessageBox::ShowConfirm("ErrorDataRepair", thenLogOut, "UIMessageTitle");
            return;
        case SocialLogOutState::LogOutByUserCancel:
            ui::UIMessageBox::ShowConfirm("FacebookLoginCancel", thenLogOut, "UIMessageTitle");
            return;
        case SocialLogOutState::LogOutForTokenTimeOut:
            ui::UIMessageBox::ShowConfirm("TokenHasTimeOut", thenLogOut, "UIMessageTitle");
            return;
        case SocialLogOutState::LogOutForSocialManager:
            return;
        default:
            break;
        }
        // The upload needs a cloud login. Without one the player gets a message and stays logged
        // in to the social account.
        if (!Cloud().IsLoginSuccess()) {
            ui::UIMessageBox::ShowConfirm("FbLogOutBadNetWrok", nullptr, "UIMessageTitle");
            return;
        }
        const auto wait =
            ui::UIManager::Instance().Push<UIWait>(LogOutWait, core::Localization::Get("WaitUploadProgress"));
        wait->SetCancelDisplayTime(0);
        core::LocalUser::UploadUserData(
            [thenLogOut] {
                // The wait window is removed before thenLogOut, because ChangeState looks at
                // whether any window is open and may push a wait window of its own, which a later
                // removal by name could hit.
                ui::UIManager::Instance().PopIfName(UIWait::Name);
                thenLogOut();
            },
            [thenLogOut] {
                ui::UIManager::Instance().PopIfName(UIWait::Name);
                Debug::Log("退出社交账号但是用户数据同步失败");
                thenLogOut();
            },
            false);
    });
}

} // namespace account
