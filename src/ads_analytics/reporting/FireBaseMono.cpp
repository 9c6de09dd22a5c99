/*
 * Prepares the remote configuration and copies its values into the game. Init first gives the
 * service the defaults from FirebaseSyncManager, then starts a fetch whose callback has the same
 * manager read the activated values back. Init doesn't wait for that callback, so its success
 * message says nothing about the fetch.
 */
#include "ads_analytics/reporting/FireBaseMono.h"

#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/FirebaseSyncManager.h"

namespace ads_analytics {

using namespace core;

void FireBaseMono::Init() {
    FireBaseDebug("设置Analytics参数");
    FireBaseDebug("设置Crashlytics的参数");
    FireBaseDebug("打印InstanceID");
    AppAnalyticsSdk::Get().GetInstallationToken(
        true, [](const std::string&) { FireBaseDebug("the installation token has arrived"); });
    SetDefaultData();
    SetRemoteToLocal();
    FireBaseDebug("FireBaseMono Init 成功!");
}

std::optional<std::string> FireBaseMono::GetFirebaseParam(const std::string& name) {
    return RemoteConfigSdk::Get().Find(name);
}

void FireBaseMono::SetDefaultData() {
    // The key just marks that the defaults were given; its value is not read here. While it is in
    // DB, later starts skip this step.
    if (DB::HasKey(core::keys::FireBaseRemoteConfig)) {
        FireBaseDebug("已经设置过RemoteConfig默认参数");
        return;
    }
    FireBaseDebug("设置RemoteConfig默认参数");
    RemoteConfigSdk::Get().SetDefaults(FirebaseSyncManager::Instance().GetFireBaseDefalult());
    DB::SetInt(core::keys::FireBaseRemoteConfig, 1);
}

void FireBaseMono::SetRemoteToLocal() {
    FireBaseDebug("读取RemoteConfig的所有参数");
    RemoteConfigSdk::Get().FetchAndActivate([] { FirebaseSyncManager::Instance().SyncFromFireBase(); });
}

void FireBaseMono::FireBaseDebug(std::string_view str) {
    Debug::LogFormat("FireBase Init Debug: {0}", str);
}

} // namespace ads_analytics
