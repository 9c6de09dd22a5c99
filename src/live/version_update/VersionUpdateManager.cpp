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
#include "live/common/FeatureLog.h"

#include <fmt/format.h>

#include <optional>

namespace live {

using ads_analytics::Analytics;
using core::DB;
using core::GameEnviroment;

namespace {

constexpr FeatureLog Log("VersionUpdateManager");

constexpr const char* LowVersionKey = "NewVersionLowVersion";
constexpr const char* LatestVersionKey = "NewVersionLatestVersion";
constexpr const char* UrlKey = "NewVersionUrl";
constexpr const char* LevelKey = "NewVersionLevel";
constexpr const char* HadDownloadKey = "NewVersionHadDownload";
constexpr const char* ClickUpdateKey = "NewVersionClickUpdate";
constexpr const char* NeedRewardKey = "NeedNewVersionReward";
constexpr const char* ShowTodayKey = "VersionUpdate_ShowToday";

int ClientVersion() {
    return GameEnviroment::Instance().clientVersionNumber;
}

bool IsPellun() {
    return GameEnviroment::Instance().Channel == GameEnviroment::GameChannel::IOSPellun;
}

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
    DB::SetInt(HadDownloadKey, 1);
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
        if (version.LowVersion <= client && client <= version.LatestVersion && version.VersionChannel == channel) {
            SetGameVersion(&version);
            return;
        }
    }
    SetGameVersion(nullptr);
}

void VersionUpdateManager::CheckChannel(const std::vector<cloud::GameVersion>& versions) {
    for (const cloud::GameVersion& version : versions) {
        if (!IsChannelName(version.VersionChannel))
            Log.Error("版本更新渠道配置错误：" + version.VersionChannel);
        if (!engine::TryParseInt(version.UpdateContent))
            Log.Error("版本更新关卡条件配置错误：" + version.UpdateContent);
    }
}

void VersionUpdateManager::SetGameVersion(const cloud::GameVersion* version) {
    if (!version) {
        DeleteVersionUpdateInfo();
        return;
    }
    DB::SetInt(LowVersionKey, version->LowVersion);
    DB::SetInt(LatestVersionKey, version->LatestVersion);
    if (IsWebAddress(version->DownLoadUrl))
        DB::SetString(UrlKey, version->DownLoadUrl);
    else
        DB::DeleteKey(UrlKey);
    // A level that is no number has been logged already; the notice then shows from the start.
    DB::SetInt(LevelKey, engine::TryParseInt(version->UpdateContent).value_or(0));
}

void VersionUpdateManager::DeleteVersionUpdateInfo() {
    for (const char* key : {LowVersionKey, LatestVersionKey, UrlKey, LevelKey})
        DB::DeleteKey(key);
}

bool VersionUpdateManager::CheckNewVersion() {
    if (!DB::HasKey(LatestVersionKey))
        return false;
    if (DB::GetInt(LatestVersionKey) < ClientVersion()) {
        DeleteVersionUpdateInfo();
        return false;
    }
    return core::LocalUser::Current().CurStage >= GetLevel();
}

bool VersionUpdateManager::HasDownloadFromServer() const {
    return DB::HasKey(HadDownloadKey);
}

std::string VersionUpdateManager::GetNewVersionLowVersion() const {
    return std::to_string(DB::GetInt(LowVersionKey));
}

std::string VersionUpdateManager::GetNewVersionLatestVersion() const {
    return std::to_string(DB::GetInt(LatestVersionKey));
}

int VersionUpdateManager::GetLevel() const {
    return DB::GetInt(LevelKey);
}

std::string VersionUpdateManager::GetURL() const {
    const std::string url = DB::GetString(UrlKey);
    // What an older client stored unchecked is not handed on.
    return IsWebAddress(url) ? url : std::string();
}

void VersionUpdateManager::Clear() {
    DeleteVersionUpdateInfo();
    DB::DeleteKey(HadDownloadKey);
    DB::DeleteKey(ShowTodayKey);
}

// The notice

bool VersionUpdateManager::CanShowUI() {
    return CheckNewVersion() && (IsPellun() || !DB::HasKey(ShowTodayKey));
}

void VersionUpdateManager::SetEveryDayShow() {
    DB::SetInt(ShowTodayKey, 1);
}

void VersionUpdateManager::NewDay() {
    DB::DeleteKey(ShowTodayKey);
}

void VersionUpdateManager::MarkClickUpdate() {
    DB::SetInt(ClickUpdateKey, 1);
}

bool VersionUpdateManager::HasMarkClickUpdate() const {
    return DB::HasKey(ClickUpdateKey);
}

void VersionUpdateManager::RemoveMarkClickUpdate() {
    DB::DeleteKey(ClickUpdateKey);
}

// The reward

void VersionUpdateManager::MarkNewVersion(int lastVersion) {
    if (lastVersion < DB::GetInt(LowVersionKey) || lastVersion > DB::GetInt(LatestVersionKey))
        return;
    if (!DB::HasKey(LatestVersionKey))
        return;
    DB::SetInt(NeedRewardKey, 1);
    DB::DeleteKey(HadDownloadKey);
    Analytics::VersionUpdateUpdateDone();
    if (HasMarkClickUpdate()) {
        Analytics::VersionUpdateUpdateDoneByUI();
        RemoveMarkClickUpdate();
    }
}

bool VersionUpdateManager::CanGetReward() const {
    return DB::HasKey(NeedRewardKey);
}

void VersionUpdateManager::SetGetRewardMark() {
    DB::DeleteKey(NeedRewardKey);
    Log.Debug("获取奖励");
}

} // namespace live
