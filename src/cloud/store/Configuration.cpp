/*
 * Picks the server's config set that fits this client, downloads its body and puts its files into
 * effect. GetGameVersionConfig hands over the sets newest first, and TryToDownloadConfig relies on
 * that order when it takes the first match. ApplyConfig then fills ServerConfig.LocalMap, stores
 * the packed content with its version, and runs the listed reloads for the files the set contains.
 * DownloadConfigFinished is set both when there is nothing to download and after a set has been
 * applied.
 */
#include "board/energy/GameEnergyLevel.h"
#include "cloud/store/StoreSupport.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/player/GameUserItemManager.h"
#include "ui/TutorialGate.h"

namespace cloud {

using namespace engine;
using namespace core;

namespace {

struct Reload {
    const char* fileName;
    void (*run)();
};

// Any other file takes effect when its reader next runs.
constexpr Reload Reloads[] = {
    {"Items", [] { GameUserItemManager::Instance().LoadConfigItems(); }},
    {"GameEnergyLevel", [] { board::GameEnergyLevel::Load(); }},
    {"HardLevel", [] { CapsConfig::Instance().LoadHardLevel(); }},
    {"FailedTimesMap", [] { CapsConfig::Instance().LoadFailedTime(); }},
    {"HardScores", [] { CapsConfig::Instance().LoadHardScores(); }},
};

// Returns the first match, which is the newest only because the sets come sorted by ConfigVersion,
// highest first. Of versions 7, 6 and 5, where 7 is for another channel, it gives 6. Null when
// none fits.
std::shared_ptr<CloudConfigs> NewestSetFor(const CloudStore::ConfigSets& sets, const std::string& channel) {
    for (const std::shared_ptr<CloudConfigs>& set : sets) {
        if (set->IsFor(ClientVersion()) && set->ChannelName == channel)
            return set;
    }
    return nullptr;
}

} // namespace

void CloudStore::GetGameVersionConfig(Callback<const ConfigSets&> callback) {
    const auto onResults = [callback](const CloudObjects& objects) {
        ConfigSets sets;
        for (const std::shared_ptr<CloudObject>& object : objects)
            sets.push_back(std::make_shared<CloudConfigs>(object));
        SortDescending(sets, &CloudConfigs::ConfigVersion);
        Invoke(callback, sets);
    };
    CloudBucket("NewGameVersionConfigs").Query({}, OnResults(onResults));
}

void CloudStore::TryToDownloadConfig(Action callback) {
    GetGameVersionConfig([this, callback](const ConfigSets& sets) {
        const auto channelSet = NewestSetFor(sets, GameEnviroment::Instance().GetChannelName());
        // A set for the player's own channel wins even over a base set, one with an empty channel
        // name, of a higher version.
        const auto chosen = channelSet ? channelSet : NewestSetFor(sets, "");
        // With version 7 stored, an offered 7 or 6 is skipped and 8 is downloaded.
        if (!chosen || DB::GetInt(core::keys::DownloadedConfigVersion) >= chosen->ConfigVersion) {
            GlobalVars::Instance().DownloadConfigFinished = true;
            return;
        }
        Debug::Log(channelSet ? "Start to download channel config" : "Start to download base config");
        DownloadConfig(chosen, callback);
    });
}

void CloudStore::DownloadConfig(const std::shared_ptr<CloudConfigs>& set, Action callback) {
    Require(set).DownLoadBody([this, set, callback] {
        ApplyConfig(*set);
        GlobalVars::Instance().DownloadConfigFinished = true;
        Invoke(callback);
        Debug::Log("[kiicloud] Download Config Success");
    });
}

void CloudStore::ApplyConfig(const CloudConfigs& set) {
    auto& files = ServerConfig.LocalMap;
    files.clear();
    for (const ConfigFileItem& file : set.ConfigFiles)
        files.emplace(file.FileName, file.Content);
    if (files.contains("Ftue") || files.contains("FtueB"))
        ui::TutorialGate::Get().SetNeedReload();
    SaveDownloadedConfig(set);
    // Reloads come last, once the map and the stored copy both hold the new set.
    for (const Reload& reload : Reloads) {
        if (files.contains(reload.fileName))
            reload.run();
    }
}

void CloudStore::SaveDownloadedConfig(const CloudConfigs& set) const {
    // An empty set leaves the stored content and version as they were.
    if (ServerConfig.LocalMap.empty())
        return;
    DB::SetString(core::keys::DownloadedConfigContent, ServerConfig.Pack());
    DB::SetInt(core::keys::DownloadedConfigVersion, set.ConfigVersion);
    Debug::LogFormat("Config file upgrage to version {}", set.ConfigVersion);
}

} // namespace cloud
