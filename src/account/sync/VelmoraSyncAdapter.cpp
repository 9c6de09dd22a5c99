/*
 * Hooks the game's own state to the download and rollback events of CloudLoginManager, and keeps
 * CloudSyncManager pointed at the current cloud user. Both record events end in the same tutorial
 * fix. A rollback also reloads items and coins, while a download also passes on a bought ad
 * removal.
 */
#include "account/sync/VelmoraSyncAdapter.h"

#include "account/login/CloudLoginManager.h"
#include "account/sync/CloudSyncManager.h"
#include "ads_analytics/ads/IAdsAdapter.h"
#include "cloud/records/CloudGameUser.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "core/player/PaymentManager.h"

namespace account {

using core::LocalUser;

namespace {

// The tutorials of every level below the one reached count as done.
void FinishEarlierTutorials() {
    LocalUser& user = LocalUser::Current();
    // With CurStage 5 this stores 4, so the stage being played is itself not counted as finished.
    user.StageFTUEFinished = user.CurStage - 1;
}

void OnDownloaded() {
    FinishEarlierTutorials();
    const auto& user = CloudLoginManager::Instance().CurrentUser();
    const auto& ads = core::GlobalVars::Instance().Ads;
    if (user->Get<int>("RemoveAD") > 0 && ads)
        ads->SetHasBuyRemoveAds(true);
}

void OnRolledBack() {
    core::DB::ClearCoreResourceChange();
    FinishEarlierTutorials();
    // Items and coins are reloaded only where their managers exist already. Find yields null
    // otherwise, and nothing is built here.
    if (core::GameUserItemManager* items = core::GameUserItemManager::Find())
        items->LoadItemData();
    if (core::PaymentManager* payment = core::PaymentManager::Find())
        payment->ReloadCoins();
}

} // namespace

VelmoraSyncAdapter::VelmoraSyncAdapter() {
    CloudLoginManager& login = CloudLoginManager::Instance();
    login.OnDownloadDataFromServer.Subscribe(OnDownloaded);
    login.OnRollbackDataFromServer.Subscribe(OnRolledBack);
    CloudSyncManager& sync = CloudSyncManager::Instance();
    // The user is fetched at each event and not captured, so the mode-driven copies get whichever
    // user is current then.
    sync.OnSyncDataToClient.Subscribe(
        [&sync] { sync.SetSyncServerObject(CloudLoginManager::Instance().CurrentUser()); });
}

} // namespace account
