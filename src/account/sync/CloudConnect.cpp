/*
 * Reacts to a cloud login by merging the server's record into the player's current one and then
 * telling the managers built on that progress to catch up. A LoginSuccess notice takes one of two
 * paths: during play the merge may wait for the player's consent, while at the login screen it
 * runs at once after raising signals for the map load. Both paths lead to SyncFromSever, which
 * also marks a requested upload as due, and UploadIfDue sends it once the login state allows. A
 * separate group of static methods reloads the town behind the loading curtain.
 */
#include "account/sync/CloudConnect.h"

#include "account/StoredKeys.h"
#include "account/social/SocialLoginManager.h"
#include "ads_analytics/Analytics.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "cloud/records/CloudGameUser.h"
#include "content/DownloadManager.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/GameEnviroment.h"
#include "core/player/LocalUser.h"
#include "engine/assets/Resources.h"
#include "live/daily_reward/DailyRewardManager.h"
#include "live/hearts/HeartManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "map/camera/MapBottomRTT.h"
#include "map/camera/MapDrag.h"
#include "map/characters/FeedbackManager.h"
#include "map/clutter/JungleObjectManager.h"
#include "map/scene/MapGlobal.h"
#include "mapwindows/UILoadMap.h"
#include "missions/MissionManager.h"
#include "story/FsmUI.h"
#include "story/StoryManager.h"
#include "story/UIDialog.h"
#include "ui/hud/TownHud.h"
#include "ui/loading/UILoadingGame.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

namespace account {

using namespace engine;
using ads_analytics::Analytics;
using core::DB;
using core::LocalUser;
using core::TAppFlow;

namespace {

// The client versions up to this one left cloud data that the current one cannot use.
constexpr int LastVersionToRepair = 30002;

// Both limits must hold: stage 1 with mission 1001 counts as new, stage 2 with mission 1001 does
// not.
bool IsNewInstall(int originStage, int originMission) {
    return originStage <= 1 && originMission <= 1001;
}

// Compares the progress from before the merge, passed in, with the current record, so it must run
// after the merge. The first test that matches wins, which makes their order part of the result.
std::string SecondDetail(const std::string& platform, int originStage, int originMission) {
    const LocalUser& user = LocalUser::Current();
    const bool generated = user.IsLocalGenerateID == 1;
    if (IsNewInstall(originStage, originMission)) {
        if (generated)
            return "LocalGenerateID_NewInstall";
        return platform + (user.MissionProgress > 5000 ? "_NewInstall_ForceDL5001" : "_NewInstall");
    }
    if (generated)
        return "LocalGenerateID";
    // Tested ahead of plain mission progress, which the same jump would also satisfy: 4800 to 5200
    // is reported here, 5200 to 5300 below.
    if (originMission <= 5000 && user.MissionProgress >= 5001)
        return platform + "_ForceDLPoint5001";
    if (user.MissionProgress > originMission)
        return platform + "_MajorProgress";
    // The gain must exceed 100: from stage 40, stage 141 gives _Stage100 and stage 140 falls
    // through to _Stage1.
    if (user.CurStage > originStage + 100)
        return platform + "_Stage100";
    if (user.CurStage <= originStage)
        return platform + "_Stage0";
    return platform + "_Stage1";
}

// Wipes what old clients left in the cloud, once an installation.
void RepairCloudData() {
    const core::GameEnviroment& environment = core::GameEnviroment::Instance();
    // The repair needs all three: a run that is an upgrade, no earlier repair noted in the store,
    // and a last version no higher than the limit.
    if (environment.state != core::GameEnviroment::RunState::Upgrade || DB::GetInt(keys::RepairCloudData) != 0 ||
        core::GlobalVars::Instance().LastClientVersionNumber > LastVersionToRepair)
        return;
    const std::shared_ptr<cloud::CloudGameUser>& user = CloudLoginManager::Instance().CurrentUser();
    user->Clear1(user->Account(), nullptr, nullptr);
    // With a social login the record under the social id is cleared too. The id is read before
    // that login is cancelled.
    if (SocialLoginManager* social = SocialLoginManager::Find(); social && social->HasLogined()) {
        user->Clear1(social->MyInfo().Id, nullptr, nullptr);
        social->CancelSDKLogin();
    }
    DB::SetInt(keys::RepairCloudData, 1);
}

} // namespace

// The handlers hold a bare this, so the object must live as long as the login manager can raise
// these events.
CloudConnect::CloudConnect() {
    CloudLoginManager& login = CloudLoginManager::Instance();
    login.OnLoginStateChange.Subscribe([this](KiiLoginState state) { Instance_OnLoginStateChange(state); });
    // Uploads are refused until the state reads LoginSuccess, which it does only after the notice.
    login.AfterLoginSuccess.Subscribe([this] { UploadIfDue(); });
}

void CloudConnect::Instance_OnLoginStateChange(KiiLoginState state) {
    if (state != KiiLoginState::LoginSuccess)
        return;
    // Asked before either merge runs, because one path uses the answer to decide whether to ask
    // the player and the other to raise the reload signal.
    const bool missionsChanged = missions::MissionManager::CheckServerDataChanged();
    if (core::GlobalVars::Instance().CurAppFlow() != TAppFlow::LoginScreen)
        MergeDuringPlay(missionsChanged);
    else
        MergeAtLoginScreen(missionsChanged);
    // Follows both paths at once. During play that can be while the message box is still waiting
    // and nothing is merged yet.
    RepairCloudData();
}

void CloudConnect::MergeDuringPlay(bool missionsChanged) {
    // Only a higher stage in the cloud counts. Device 40 against cloud 45 asks the player; 45
    // against 40 merges silently unless the missions differ.
    const bool furtherInCloud = LocalUser::Current().CurStage < LocalUser::Server().CurStage;
    if (!furtherInCloud && !missionsChanged) {
        SyncFromSever();
        RefreshUIData();
        return;
    }
    LocalUser::StopUpload();
    ui::UIManager::Instance().ForceDestory("UIFTUENew");
    const std::string& message = CloudLoginManager::Instance().GetNewProgressMsg;
    // The merge lives in the confirm action, so the record stays as it is until that runs. An
    // empty message from the login manager falls back to the default text key.
    ui::UIMessageBox::ShowConfirm(
        message.empty() ? "DownloadProgress1" : message, [this] { SyncFromSever(); }, "UIMessageTitle");
}

// Nobody is asked here. The two conditions are independent, so one login can raise both signals,
// one or neither.
void CloudConnect::MergeAtLoginScreen(bool missionsChanged) {
    mapwindows::MapLoadSignals& signals = mapwindows::MapLoadSignals::Instance();
    if (missionsChanged)
        signals.reloadSignal = true;
    if (CloudLoginManager::Instance().GetNewProgress) {
        signals.reloadBundleSignal = true;
        core::AppFlow::Get().SetQuittingTown(true);
    }
    SyncFromSever();
}

void CloudConnect::SyncFromSever() {
    LocalUser& user = LocalUser::Current();
    // Copied out because user is a reference to the record the merge can change, and the analytics
    // need the earlier progress.
    const int originStage = user.CurStage;
    const int originMission = user.MissionProgress;
    // Must come before the record is synced, as afterwards the device may already match the server
    // and the difference would be missed.
    const bool mapChanged = missions::MissionManager::CheckServerDataChanged();
    const bool dataChanged = LocalUser::SyncDataFromServer();

    // Managers are looked up, not created, and an absent one is skipped. These three are told on
    // every merge, changed or not.
    if (missions::MissionManager* missions = missions::MissionManager::Find())
        missions->SyncDataFromServer(mapChanged);
    if (live::HeartManager* hearts = live::HeartManager::Find())
        hearts->SyncDataFromServer();
    if (content::DownloadManager* downloads = content::DownloadManager::Find())
        downloads->CheckChapterAndStageLock();
    if (mapChanged || dataChanged)
        AnalyticsDataChange(originStage, originMission);
    // A change in the missions alone is reported to analytics but does not reach these three.
    if (dataChanged) {
        if (live::DailyRewardManager* daily = live::DailyRewardManager::Find())
            daily->RefreshOnSync();
        if (live::OrderChallengeManager* order = live::OrderChallengeManager::Find())
            order->RefreshOnSync();
        if (live::SandwichChallengeManager* sandwich = live::SandwichChallengeManager::Find())
            sandwich->RefreshOnSync();
    }
    // Marked due only after the merge, so the upload carries the merged record. During the login
    // notice the call below returns without sending, and AfterLoginSuccess tries again.
    if (uploadUserDataWhenLoginSuccess)
        m_isUploadDue = true;
    UploadIfDue();
}

// A merge confirmed later from the message box runs when the state reads LoginSuccess already.
void CloudConnect::UploadIfDue() {
    if (!m_isUploadDue || !CloudLoginManager::Instance().IsLoginSuccess())
        return;
    // Both flags drop before the upload starts, so one request leads to one upload. When the test
    // above fails they stay set for the next attempt.
    m_isUploadDue = false;
    uploadUserDataWhenLoginSuccess = false;
    LocalUser::UploadUserData(nullptr, nullptr, true);
}

void CloudConnect::RefreshUIData() {
    LocalUser::Current().ClearTempStar();
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->RefreshMenu(false);
}

void CloudConnect::AnalyticsDataChange(int originStage, int originMission) {
    const SocialLoginManager* social = SocialLoginManager::Find();
    // Without a social manager the platform reads "device", which also selects the first detail
    // below.
    const std::string platform = social ? social->GetPlatform() : "device";
    DB::SetInt(core::keys::SyncTimes, DB::GetInt(core::keys::SyncTimes) + 1);
    const LocalUser& user = LocalUser::Current();
    // A locally generated id outranks the platform, so it is reported even with a social login
    // present. Otherwise "device" sends the sync flags and any other platform sends "social".
    Analytics::DebugDataChangeTraceDetail(user.IsLocalGenerateID == 1 ? "LocalGenerateID"
                                          : platform == "device"      ? LocalUser::SyncFlagStr()
                                                                      : "social");
    Analytics::DebugDataChangeTraceDetail2(SecondDetail(platform, originStage, originMission));
}

void CloudConnect::CheckReloadMapAfterDownload() {
    if (core::GlobalVars::Instance().CurAppFlow() == TAppFlow::Map)
        ReloadBehindCurtain();
}

// Unlike CheckReloadMapAfterDownload this does not look at the current app flow: it asks for the
// download check and then reloads.
void CloudConnect::StartReloadMap() {
    if (content::DownloadManager* downloads = content::DownloadManager::Find())
        downloads->CheckDownload("UserDataChange");
    ReloadBehindCurtain();
}

void CloudConnect::ReloadBehindCurtain() {
    const Handle<ui::UILoadingGame> curtain = ui::UILoadingGame::Show();
    // No curtain, no reload: the work starts only from the curtain's load action.
    if (!curtain)
        return;
    curtain->SetLoadAction([curtain] { core::Installation::Instance().StartRoutine(ReloadMap(curtain)); });
}

// Takes the curtain by value because the routine outlives the call that made it. Windows and story
// go first, then the map reloads, and the buildings follow a frame later.
Routine CloudConnect::ReloadMap(Handle<ui::UILoadingGame> curtain) {
    if (content::DownloadManager* downloads = content::DownloadManager::Find())
        downloads->CheckChapterAndStageLock();
    if (const Handle<story::UIDialog> dialog = story::UIDialog::Instance())
        dialog->Owner().Destroy();
    ui::UIManager& windows = ui::UIManager::Instance();
    windows.ReleaseAll();
    windows.ForceDestory("UILoadMap");
    story::FsmUI::DestoryAll();
    if (map::FeedbackManager* feedback = map::FeedbackManager::Find())
        feedback->ClearFeedback();
    if (story::StoryManager* story = story::StoryManager::Find()) {
        story->DestroyCurrent();
        story->DestoryCurrentSkip();
    }
    // The story was just destroyed, so dragging must leave story mode here.
    if (map::MapGlobal* global = map::MapGlobal::Find(); global && global->MapDrag)
        global->MapDrag->SetStoryMode(false);
    map::MapGlobal::Reload();
    map::MapGlobal::Blur(false);
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->ShowMapItems();
    // Comes after the teardown, when the assets of the destroyed windows and story can count as
    // unused.
    Resources::UnloadUnusedAssets();
    co_await NextFrame();

    ReloadBuildingJungles();
    // Keeps the curtain up for five more frame ends while the reloaded objects settle.
    for (int i = 0; i < 5; ++i)
        co_await EndOfFrame();
    // Checked again, since the curtain may have gone during the waits.
    if (curtain)
        curtain->Hide();
    co_await NextFrame();
}

// The mission data is brought up to date before the clutter and buildings reload, and the map's
// bottom is rendered last so that it shows the reloaded objects.
void CloudConnect::ReloadBuildingJungles() {
    if (missions::MissionManager* missions = missions::MissionManager::Find())
        missions->UpdateBuildingJungleData();
    if (const Handle<map::JungleObjectManager> clutter = map::JungleObjectManager::Singleton())
        clutter->Reload();
    if (const Handle<buildings::BuildingObjectManager> objects = buildings::BuildingObjectManager::Singleton())
        objects->Reload();
    if (map::MapGlobal* global = map::MapGlobal::Find(); global && global->MapBottom)
        global->MapBottom->RenderOneFrame();
}

// Drops the mission window without opening it again.
void CloudConnect::RefreshMission() {
    ui::UIManager::Instance().ForceDestory("UIMission");
}

} // namespace account
