/*
 * Keeps one entry of the cloud's version list in DB and decides from it when to invite the player
 * to update and when to reward the update. The list arrives through Notice in SaveNewVersion,
 * which stores the first entry that matches this client or deletes the stored one. CanShowUI reads
 * the entry back through CheckNewVersion, which also drops it once the client is newer. After an
 * update, MarkNewVersion compares the former version with the same stored bounds, so it has to run
 * before CheckNewVersion or a fresh list removes or replaces them.
 */
#include "live/version_update/VersionUpdateManager.h"

#include "ads_analytics/Analytics.h"
#include "cloud/VersionNotice.h"
#include "cloud/records/ServerRecords.h"
#include "core/base/DB.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/config/GameEnviroment.h"
#include "core/player/LocalUser.h"
#include "engine/util/Enum.h"
#include "engine/util/Numbers.h"
#include "live/StoredKeys.h"
#include "live/common/FeatureLog.h"

#include <fmt/format.h>

#include <optional>

namespace live {

using ads_analytics::Analytics;
using core::DB;
using core::GameEnviroment;

namespace {

constexpr FeatureLog Log("VersionUpdateManager");

int ClientVersion() {
    return GameEnviroment::Instance().clientVersionNumber;
}

bool IsPellun() {
    return GameEnviroment::Instance().Channel == GameEnviroment::GameChannel::IOSPellun;
}

// A channel added to GameChannel has to be listed here too, or CheckChannel logs its entries as
// errors.
bool IsChannelName(const std::string& name) {
    for (const auto channel : {GameEnviroment::GameChannel::GooglePlay, GameEnviroment::GameChannel::IOSPellun,
                               GameEnviroment::GameChannel::IOSInternational}) {
        if (engine::EnumName(channel) == name)
            return true;
    }
    return false;
}

// Only a web address may reach the system's opener.
bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// The versions that the cloud lists, as the offer takes them.
class Notice final : public cloud::VersionNotice {
    void NewVersions(const std::vector<cloud::GameVersion>& versions) override {
        if (VersionUpdateManager* offer = VersionUpdateManager::Find())
            offer->SaveNewVersion(versions);
    }
};

} // namespace

VersionUpdateManager::VersionUpdateManager() {
    Init();
    // Wired after Init, so that the reward is loaded before a list can come in through the notice.
    cloud::VersionNotice::Wire(std::make_shared<Notice>());
}

void VersionUpdateManager::Init() {
    Log.Debug("Init");
    LoadConfig_GameRewards();
    CheckShowDebug();
}

void VersionUpdateManager::LoadConfig_GameRewards() {
    Log.Guard("版本更新奖励错误: LoadConfig_GameRewards: ", [this] {
        m_GameRewards =
            core::CapsConfig::TranslateStrToRewards(core::FirebaseConfig::Instance().VersionUpdateRewardItems);
    });
}

// The stored entry

void VersionUpdateManager::SaveNewVersion(const std::vector<cloud::GameVersion>& versions) {
    // Set even when the list is empty or nothing in it matches: the key tells that a list has
    // come, not that there is an offer.
    DB::SetInt(keys::NewVersionHadDownload, 1);
    CheckChannel(versions);
    Log.Debug("SaveNewVersion Start");
    for (const cloud::GameVersion& version : versions) {
        Log.Debug(fmt::format("VersionUpdateManager: VersionChannel = {0}, LowVersion = {1}, LatestVersion = {2}, "
                              "DownLoadUrl = {3}, UpdateContent = {4}",
                              version.VersionChannel, version.LowVersion, version.LatestVersion, version.DownLoadUrl,
                              version.UpdateContent));
    }
    const std::string channel(engine::EnumName(GameEnviroment::Instance().Channel));
    const int client = ClientVersion();
    for (const cloud::GameVersion& version : versions) {
        // Both bounds are inclusive and the first match wins. With bounds 100 to 130, clients 100
        // and 130 match and client 131 does not.
        if (version.LowVersion <= client && client <= version.LatestVersion && version.VersionChannel == channel) {
            SetGameVersion(&version);
            return;
        }
    }
    // No match removes what an earlier list stored, so an offer that the server withdraws
    // disappears here as well.
    SetGameVersion(nullptr);
}

void VersionUpdateManager::CheckChannel(const std::vector<cloud::GameVersion>& versions) {
    for (const cloud::GameVersion& version : versions) {
        if (!IsChannelName(version.VersionChannel))
            Log.Error("版本更新渠道配置错误：" + version.VersionChannel);
        // UpdateContent carries the required level as text, such as "30". A bad entry is only
        // logged here; it stays in the list and can still be chosen.
        if (!engine::TryParseInt(version.UpdateContent))
            Log.Error("版本更新关卡条件配置错误：" + version.UpdateContent);
    }
}

void VersionUpdateManager::SetGameVersion(const cloud::GameVersion* version) {
    if (!version) {
        DeleteVersionUpdateInfo();
        return;
    }
    DB::SetInt(keys::NewVersionLowVersion, version->LowVersion);
    DB::SetInt(keys::NewVersionLatestVersion, version->LatestVersion);
    // An address that is refused also clears the old one, which would otherwise stay beside the
    // new bounds.
    if (IsWebAddress(version->DownLoadUrl))
        DB::SetString(keys::NewVersionUrl, version->DownLoadUrl);
    else
        DB::DeleteKey(keys::NewVersionUrl);
    // A level that is no number has been logged already; the notice then shows from the start.
    DB::SetInt(keys::NewVersionLevel, engine::TryParseInt(version->UpdateContent).value_or(0));
}

// These are the four keys that SetGameVersion writes; a key added there belongs here too.
void VersionUpdateManager::DeleteVersionUpdateInfo() {
    for (const core::StoredKey* key :
         {&keys::NewVersionLowVersion, &keys::NewVersionLatestVersion, &keys::NewVersionUrl, &keys::NewVersionLevel})
        DB::DeleteKey(*key);
}

bool VersionUpdateManager::CheckNewVersion() {
    if (!DB::HasKey(keys::NewVersionLatestVersion))
        return false;
    // With a stored upper bound of 130, client 131 has outgrown the entry, while client 130 still
    // gets the offer.
    if (DB::GetInt(keys::NewVersionLatestVersion) < ClientVersion()) {
        DeleteVersionUpdateInfo();
        return false;
    }
    // A player below the level keeps the entry, so the notice can show later without a new list.
    return core::LocalUser::Current().CurStage >= GetLevel();
}

bool VersionUpdateManager::HasDownloadFromServer() const {
    return DB::HasKey(keys::NewVersionHadDownload);
}

std::string VersionUpdateManager::GetNewVersionLowVersion() const {
    return std::to_string(DB::GetInt(keys::NewVersionLowVersion));
}

std::string VersionUpdateManager::GetNewVersionLatestVersion() const {
    return std::to_string(DB::GetInt(keys::NewVersionLatestVersion));
}

int VersionUpdateManager::GetLevel() const {
    return DB::GetInt(keys::NewVersionLevel);
}

std::string VersionUpdateManager::GetURL() const {
    const std::string url = DB::GetString(keys::NewVersionUrl);
    // What an older client stored unchecked is not handed on.
    return IsWebAddress(url) ? url : std::string();
}

// The click mark and a pending reward are left in place.
void VersionUpdateManager::Clear() {
    DeleteVersionUpdateInfo();
    DB::DeleteKey(keys::NewVersionHadDownload);
    DB::DeleteKey(keys::VersionUpdate_ShowToday);
}

// The notice

bool VersionUpdateManager::CanShowUI() {
    // The mark that limits the notice to once a day does not hold back the IOSPellun channel.
    return CheckNewVersion() && (IsPellun() || !DB::HasKey(keys::VersionUpdate_ShowToday));
}

void VersionUpdateManager::SetEveryDayShow() {
    DB::SetInt(keys::VersionUpdate_ShowToday, 1);
}

void VersionUpdateManager::NewDay() {
    DB::DeleteKey(keys::VersionUpdate_ShowToday);
}

void VersionUpdateManager::MarkClickUpdate() {
    DB::SetInt(keys::NewVersionClickUpdate, 1);
}

bool VersionUpdateManager::HasMarkClickUpdate() const {
    return DB::HasKey(keys::NewVersionClickUpdate);
}

void VersionUpdateManager::RemoveMarkClickUpdate() {
    DB::DeleteKey(keys::NewVersionClickUpdate);
}

// The reward

void VersionUpdateManager::MarkNewVersion(int lastVersion) {
    if (lastVersion < DB::GetInt(keys::NewVersionLowVersion) || lastVersion > DB::GetInt(keys::NewVersionLatestVersion))
        return;
    // Without a stored entry the bounds read above mean nothing, so no reward may follow from
    // them.
    if (!DB::HasKey(keys::NewVersionLatestVersion))
        return;
    DB::SetInt(keys::NeedNewVersionReward, 1);
    // HasDownloadFromServer is false again until the updated client receives a list of its own.
    DB::DeleteKey(keys::NewVersionHadDownload);
    Analytics::VersionUpdateUpdateDone();
    // The click mark outlives the restart that an update brings. It is removed once counted, so
    // that a later update is not credited to the same click.
    if (HasMarkClickUpdate()) {
        Analytics::VersionUpdateUpdateDoneByUI();
        RemoveMarkClickUpdate();
    }
}

bool VersionUpdateManager::CanGetReward() const {
    return DB::HasKey(keys::NeedNewVersionReward);
}

void VersionUpdateManager::SetGetRewardMark() {
    DB::DeleteKey(keys::NeedNewVersionReward);
    Log.Debug("获取奖励");
}

} // namespace live
