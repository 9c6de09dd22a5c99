/*
 * Steps the game's services in a fixed order and passes pause, resume and quit on to them. OnInit
 * clears InitFinished and gives GameInit a callback that tries the cloud login and then changes to
 * the login state; while InitFinished is false, pauses and quits are ignored. DoUpdate and
 * DoFixedStep run a few services from the start and the rest once LoadingFinished is set. A
 * service looked up with Find is passed over while there is none.
 */
#include "app/QuesselApplication.h"

#include "account/login/CloudLoginManager.h"
#include "account/real_name/AntiIndulgenceManager.h"
#include "account/social/SocialLoginManager.h"
#include "account/sync/CloudSyncManager.h"
#include "ads_analytics/ads/IAdsAdapter.h"
#include "ads_analytics/reporting/FireBaseDimension.h"
#include "ads_analytics/reporting/GA.h"
#include "app/GameInit.h"
#include "app/HudManager.h"
#include "app/states/GameState.h"
#include "app/states/LoginState.h"
#include "app/states/MapState.h"
#include "cloud/CloudFlag.h"
#include "cloud/CloudStore.h"
#include "content/GameBundleManager.h"
#include "content/atlases/AssetBundleAsyncLoader.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/GameEnviroment.h"
#include "core/device/NotificationManager.h"
#include "core/player/LocalUser.h"
#include "devtools/diagnostics/Diagnostics.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Host.h"
#include "level/flights/FlyEffectManager.h"
#include "live/online_time/OnlineAnalyticsManager.h"
#include "map/characters/FeedbackManager.h"
#include "map/scene/MapStaticTimeTest.h"
#include "map/streaming/DynamicLoadManager.h"
#include "ui/agile/AgileManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/windows/UIManager.h"

namespace app {

using namespace engine;
using core::GlobalVars;

namespace {

constexpr float PauseFade = 1;

// Reached through OnPause, so not before InitFinished is set. Music is paused only if UseMusic is
// on, with the same fade that Resume uses.
void Pause() {
    if (account::SocialLoginManager* social = account::SocialLoginManager::Find())
        social->OnPause();
    if (GlobalVars::Instance().UseMusic)
        Audio::PauseAll(PauseFade);
    if (const auto& ads = GlobalVars::Instance().Ads)
        ads->OnPause();
    core::NotificationManager::Instance().OnApplicationPause();
}

// Undoes Pause for the social login, ads and music, with ads now before music. The notification
// manager is told of the pause but gets no call here. UseMusic is read afresh rather than
// remembered from the pause.
void Resume() {
    if (account::SocialLoginManager* social = account::SocialLoginManager::Find())
        social->OnResume();
    if (const auto& ads = GlobalVars::Instance().Ads)
        ads->OnResume();
    if (GlobalVars::Instance().UseMusic)
        Audio::ResumeAll(PauseFade);
}

// An upload during the start-up may have begun the login before the start-up's own attempt.
bool IsLoginUnderWay() {
    // Without a manager no login can be running, so the null case counts as not under way and the
    // attempt goes ahead.
    const account::CloudLoginManager* login = account::CloudLoginManager::Find();
    return login && login->CurrLoginState() == account::KiiLoginState::Logining;
}

void StartCloudLogin() {
    GlobalVars& vars = GlobalVars::Instance();
    // The count and the start time are set before the account calls, so an attempt that throws in
    // one of them has still been counted.
    ++vars.LoginTryCount;
    vars.LoginStartTime = core::Timer::GetSysTimeSinceStartUp();
    if (core::GameEnviroment::Instance().EnableGA)
        ads_analytics::GA::AddDesignEvent("LoginTrack:TryTo Login");
    // The local user is handed to the sync manager, and the device id set, before AutoLogin
    // starts.
    account::CloudSyncManager::Instance().SetSyncLocalObject(core::LocalUser::Current());
    account::CloudLoginManager::Instance().SetupDeviceId();
    account::CloudLoginManager::Instance().AutoLogin();
    if (account::SocialLoginManager* social = account::SocialLoginManager::Find(); social && social->HasLogined())
        social->SocialLoginOK();
}

} // namespace

void QuesselApplication::OnQuit() {
    if (!GlobalVars::Instance().InitFinished)
        return;
    devtools::RoleLog::Instance().CloseStream();
    if (account::AntiIndulgenceManager* realName = account::AntiIndulgenceManager::Find())
        realName->SavePlayTime();
}

void QuesselApplication::OnPause(bool pause) {
    if (!GlobalVars::Instance().InitFinished)
        return;
    if (pause)
        Pause();
    else
        Resume();
}

// Tokens count up from 1, so 0 is never handed out and the map's key order is the order of adding.
// A new action lands behind the others, which is why one added during a run still gets its turn in
// that run.
Token QuesselApplication::AddUpdateAction(Action action) {
    m_updateActions.emplace(++m_lastToken, std::move(action));
    return m_lastToken;
}

// A token that is unknown or already removed is ignored.
void QuesselApplication::RemoveUpdateAction(Token token) {
    m_updateActions.erase(token);
}

void QuesselApplication::TryToLogin() {
    // A std::exception from the login ends as a warning, so the start-up callback still goes on to
    // the login state. Offline mode is tested first and needs no network; with no network, or a
    // login under way, nothing is started.
    try {
        if (core::GameEnviroment::Instance().OffLineMode) {
            account::CloudLoginManager::Instance().OffLineMode();
        } else if (Host::Network() != Reachability::None && !IsLoginUnderWay()) {
            StartCloudLogin();
        }
    } catch (const std::exception& error) {
        core::Debug::LogWarning(std::string("Can't connect to Kii Cloud") + error.what() + "  ");
    }
}

State& QuesselApplication::StateOf(StateEnum state) {
    switch (state) {
    case StateEnum::Login:
        return LoginState::Instance();
    case StateEnum::Game:
        return GameState::Instance();
    case StateEnum::Map:
        return MapState::Instance();
    default:
        throw std::invalid_argument("there is no state " + EnumName(state));
    }
}

void QuesselApplication::OnInit() {
    GlobalVars::Instance().InitFinished = false;
    GameInit::InitOnGameStart([this] {
        TryToLogin();
        ChangeState(StateEnum::Login);
    });
}

void QuesselApplication::DoUpdate() {
    ads_analytics::GA::Update();
    ads_analytics::FireBaseDimension::Update();
    content::AssetBundleAsyncLoader::Instance().Update();
    map::DynamicLoadManager::Instance().Update();
    if (ui::UIManager* windows = ui::UIManager::Find())
        windows->Update();
    content::GameBundleManager::Update();
    map::FeedbackManager::Instance();
    // The login screen and the map's first load happen while this is false, so bundle loading and
    // the windows have to be stepped above it.
    if (!LoadingFinished)
        return;

    if (level::FlyEffectManager* flights = level::FlyEffectManager::Find())
        flights->Update();
    cloud::CloudFlag::Instance().Update();
    RunUpdateActions();
    map::MapStaticTimeTest::Instance().Update();
    ui::AgileManager::Update();
    if (ui::EffectManager* effects = ui::EffectManager::Find())
        effects->Update();
}

void QuesselApplication::DoFixedStep() {
    // Stepped ahead of the loading check, so that a social login can progress while the login
    // screen is up.
    if (account::SocialLoginManager* social = account::SocialLoginManager::Find())
        social->Update();
    if (!LoadingFinished)
        return;

    if (cloud::CloudStore* store = cloud::CloudStore::Find())
        store->Update();
    if (HudManager* hud = HudManager::Find())
        hud->Update();
    if (live::OnlineAnalyticsManager* online = live::OnlineAnalyticsManager::Find())
        online->Update();
}

void QuesselApplication::RunUpdateActions() {
    // Looked up afresh each time, because an action may add and remove others.
    for (auto next = m_updateActions.begin(); next != m_updateActions.end();) {
        // Copied before the call, since the action may erase the entry that the iterator points
        // to.
        const Token token = next->first;
        Invoke(next->second);
        // Finds the first token above the one just run, whether or not that one is still in the
        // map. With 1, 2 and 3 held, if 2 removes 3 and adds 4, the next to run is 4.
        next = m_updateActions.upper_bound(token);
    }
}

} // namespace app
