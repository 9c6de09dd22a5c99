// The part of GameBundleManager that keeps the version lists and looks for upgrades.
#include "content/ContentServers.h"
#include "content/GameBundleManager.h"
#include "content/Ports.h"
#include "content/StoredKeys.h"
#include "content/bundles/BundleLog.h"
#include "content/bundles/BundleStructure.h"
#include "content/bundles/BundleVersions.h"
#include "core/config/BuildVersion.h"
#include "core/config/GameEnviroment.h"
#include "core/helpers/MD5.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleManifest.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Host.h"
#include "engine/storage/Preferences.h"

namespace content {

using namespace engine;

namespace {

std::filesystem::path PackageManifestFile() {
    return Host::PackageFolder() / BundleManifest::FileName;
}

// A package that was built again under the same version number outdates the stored lists just as an update does.
bool NoteNewPackage() {
    const std::string digest = core::MD5::GetFileMD5(PackageManifestFile());
    const bool isOtherPackage = Preferences::GetString(keys::PackageManifestMD5, digest) != digest;
    Preferences::SetString(keys::PackageManifestMD5, digest);
    return isOtherPackage || core::GameEnviroment::Instance().state == core::GameEnviroment::RunState::Upgrade;
}

void DropOutdatedCopies(BundleVersions& versions) {
    BundleVersion& cache = versions.m_cacheBundleVersions;
    for (const BundleVersionItem& shipped : versions.m_localBundleVersions.values) {
        const BundleVersionItem* cached = cache.Find(shipped.bundle);
        if (cached && cached->hash128 != shipped.hash128) {
            cache.RemoveHash(cached->hash128);
            cache.Store();
        }
    }
}

bool IsPlainBundleName(const std::string& name) {
    const auto isPlain = [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == '/';
    };
    return IsPlainPath(name) && std::all_of(name.begin(), name.end(), isPlain);
}

void FillList(BundleVersion& list, std::string_view logOpening, const std::vector<std::string>& names,
              const BundleManifest& manifest, int version) {
    list.values.clear();
    for (const std::string& name : names) {
        if (!IsPlainBundleName(name) || !manifest.hashes.contains(name)) {
            LogBundleError("The upgrade names a bundle that cannot be fetched: " + name);
            continue;
        }
        list.values.push_back({name, manifest.HashOf(name), BundleVersions::Instance().UpgradeAddress(version, name)});
        LogBundle(fmt::format("{}{} files!</color>", logOpening, name));
    }
    if (!list.values.empty())
        list.Store();
}

void ConsiderOffer(const BundleUpgradeConfig& config) {
    const int client = core::BuildVersion::clientVersionNumber;
    const int local = GameBundleManager::LocalBundleVersionNum();
    LogBundle(fmt::format("App.BuildVersionNum: {} minBuildVersion: {} maxBuildVersion: {} ServerBundleVersion: {} "
                          "LocalBundleVersionNum: {}",
                          client, config.minVersion, config.maxVersion, config.upgradeVersion, local));
    if (client >= config.minVersion && client <= config.maxVersion && local < config.upgradeVersion)
        GameBundleManager::CheckBundleUpgrade(config);
    else
        GameBundleManager::OnGetUpgradeResult()(UpgradeResult::VersionNoMatch);
}

bool IsReachable() {
    return Host::Network() != Reachability::None && !core::GameEnviroment::Instance().OffLineMode;
}

} // namespace

void GameBundleManager::Init() {
    BundleVersions& versions = BundleVersions::Instance();
    const std::string serverUrl = GetServer(core::GameEnviroment::Instance().DebugBundle);
    versions.m_upgradeUrl = serverUrl + "upgrade/Android/";
    versions.m_releaseUrl = ContentServers::VersionFolder(serverUrl) + "release";

    const bool isUpdate = NoteNewPackage();
    if (isUpdate) {
        versions.m_localBundleVersions.DeleteStored();
        Preferences::Delete(keys::LocalBundleVersionNum);
        versions.m_upgradeBundlesVersions.DeleteStored();
        versions.m_forceBundlesVersions.DeleteStored();
        SetAgreeUpgrade(false);
    }
    versions.m_upgradeBundlesVersions.Load();
    versions.m_forceBundlesVersions.Load();
    if (!versions.m_localBundleVersions.Load())
        LoadLocalManifest();
    if (versions.m_cacheBundleVersions.Load() && isUpdate)
        DropOutdatedCopies(versions);
    versions.localBundleVersionNum = Preferences::GetInt(keys::LocalBundleVersionNum, 1);
    versions.agreeUpgrade = Preferences::GetInt(keys::Bundle_AgreeUpgrade) == 1;
}

std::string GameBundleManager::BundleDownloadURL() {
    return ContentServers::ReleaseRoot();
}

std::string GameBundleManager::BundleDownloadURL_TestCdn() {
    return ContentServers::TestRoot();
}

std::string GameBundleManager::BundleDownloadURL_Test_LocalHost() {
    return ContentServers::LocalHostRoot();
}

std::string GameBundleManager::GetServer(core::EDebugBundle server) {
    if (server == core::EDebugBundle::LocalHost)
        return BundleDownloadURL_Test_LocalHost();
    return server == core::EDebugBundle::TestCdn ? BundleDownloadURL_TestCdn() : BundleDownloadURL();
}

void GameBundleManager::LoadLocalManifest() {
    BundleVersion& local = BundleVersions::Instance().m_localBundleVersions;
    if (!local.values.empty())
        return;
    const std::shared_ptr<engine::Bundle> file = engine::Bundle::Open(PackageManifestFile());
    const auto manifest = file ? file->Load<BundleManifest>(BundleManifest::AssetPath) : nullptr;
    if (!manifest) {
        LogBundleError(fmt::format("local load error {}", BundleManifest::FileName));
        return;
    }
    for (const std::string& name : BundleStructure::Instance().GetAllBundles()) {
        local.values.push_back({name, manifest->HashOf(name), ""});
        TidyBundleCache(name, [&] { BundleCache::ClearOtherVersions(name, manifest->HashOf(name)); });
    }
    local.Store();
    file->Unload();
}

Routine GameBundleManager::DetectVersion() {
    // An offline game has no address to ask, and nothing to log for not asking.
    if (core::GameEnviroment::Instance().OffLineMode) {
        OnGetUpgradeResult()(UpgradeResult::NetError);
        co_return;
    }
    const auto request = WebRequest::Get(BundleVersions::Instance().m_upgradeUrl + "upgrade_config.json");
    while (!request->IsDone())
        co_await NextFrame();
    if (request->HasError()) {
        LogBundle("DetectVersion:" + request->Error());
        OnGetUpgradeResult()(UpgradeResult::NetError);
        co_return;
    }

    std::optional<BundleUpgradeConfig> config;
    try {
        config = BundleUpgradeConfig::Parse(request->Data());
    } catch (const std::exception& error) {
        LogBundle(fmt::format("DetectVersion:{}", error.what()));
        co_return;
    }
    if (config)
        ConsiderOffer(*config);
    else
        LogBundleError("Asset bunble server config error! config text:" + request->Data());
}

void GameBundleManager::CheckBundleUpgrade(const BundleUpgradeConfig& config) {
    LogBundle("CheckBundleUpgrade");
    const std::string address =
        BundleVersions::Instance().UpgradeAddress(config.upgradeVersion, BundleManifest::FileName);
    Routines::Start(StartCompareManifest(address, config, &CompareToUpgradeBundle));
}

Routine GameBundleManager::StartCompareManifest(std::string address, BundleUpgradeConfig config,
                                                ManifestCallback onLoaded) {
    LogBundle("StartCompareManifest");
    const auto request = WebRequest::Get(address);
    while (!request->IsDone())
        co_await NextFrame();
    if (request->HasError()) {
        LogBundle(request->Error() + ":" + address);
        co_return;
    }

    std::shared_ptr<BundleManifest> manifest;
    if (const std::shared_ptr<engine::Bundle> file = engine::Bundle::FromBytes(request->TakeData())) {
        const auto load = file->LoadAsync<BundleManifest>(std::string(BundleManifest::AssetPath));
        while (!load->IsDone())
            co_await NextFrame();
        manifest = load->result;
    }
    onLoaded(manifest.get(), config);
}

void GameBundleManager::CompareToUpgradeBundle(const BundleManifest* manifest, const BundleUpgradeConfig& config) {
    if (!manifest)
        return;
    // Only now, so that a manifest that did not arrive is asked for again at the next login.
    BundleVersions& versions = BundleVersions::Instance();
    versions.localBundleVersionNum = std::max(versions.localBundleVersionNum, config.upgradeVersion);
    Preferences::SetInt(keys::LocalBundleVersionNum, versions.localBundleVersionNum);

    FillList(versions.m_upgradeBundlesVersions, "<color=yellow>Need Upgrade Download ", config.upgradeBundles,
             *manifest, config.upgradeVersion);
    FillList(versions.m_forceBundlesVersions, "<color=yellow>Need Force Download ", config.forceBundles, *manifest,
             config.upgradeVersion);
    if (versions.m_upgradeBundlesVersions.values.empty() && versions.m_forceBundlesVersions.values.empty())
        return;
    DeliveryReports::Get().LevelHotFix_Start(versions.localBundleVersionNum);
    OnGetUpgradeResult()(UpgradeResult::Success);
}

Event<UpgradeResult>& GameBundleManager::OnGetUpgradeResult() {
    return BundleVersions::Instance().onGetUpgradeResult;
}

bool GameBundleManager::HasUpgradeBundle() {
    return !BundleVersions::Instance().m_upgradeBundlesVersions.values.empty();
}

bool GameBundleManager::NeedUpgradeBundle() {
    return IsReachable() && HasUpgradeBundle();
}

bool GameBundleManager::NeedForceBundle() {
    return IsReachable() && !BundleVersions::Instance().m_forceBundlesVersions.values.empty();
}

bool GameBundleManager::IsForceUpgradeBundle(const std::string& bundleName) {
    const BundleVersionItem* item = BundleVersions::Instance().m_forceBundlesVersions.Find(bundleName);
    return NeedForceBundle() && item && LoadedHash(bundleName) != item->hash128;
}

std::filesystem::path GameBundleManager::GetBundlePath(const std::string& bundleName) {
    return Host::PackageFolder() / bundleName;
}

bool GameBundleManager::ExistInLocal(const std::string& bundleName) {
    return BundleVersions::Instance().m_cacheBundleVersions.Find(bundleName) ||
           std::filesystem::is_regular_file(GetBundlePath(bundleName));
}

bool GameBundleManager::AgreeUpgrade() {
    return BundleVersions::Instance().agreeUpgrade;
}

void GameBundleManager::SetAgreeUpgrade(bool agree) {
    BundleVersions::Instance().agreeUpgrade = agree;
    Preferences::SetInt(keys::Bundle_AgreeUpgrade, agree ? 1 : 0);
}

int GameBundleManager::LocalBundleVersionNum() {
    return BundleVersions::Instance().localBundleVersionNum;
}

void GameBundleManager::SetLocalBundleVersionNum(int version) {
    BundleVersions::Instance().localBundleVersionNum = version;
}

} // namespace content
