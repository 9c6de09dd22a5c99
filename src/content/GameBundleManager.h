#pragma once

#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Routine.h"
#include "engine/util/Handle.h"

#include <optional>

namespace engine {
class BundleManifest;
class Clip;
class Sprite;
class SpriteAtlas;
class Template;
class Texture;
} // namespace engine

namespace core {
enum class EDebugBundle : int;
} // namespace core

namespace content {

class BundleRequest;
class IBundleRequestAction;
class IBundleRequestState;
struct BundleUpgradeConfig;

enum class UpgradeResult { Success, VersionNoMatch, NetError };

// Owns the loaded content bundles and answers every request for an asset by its short name: its file name, in any
// case. It also knows which version of each bundle is current, and fetches bundles from the package, the cache or the
// bundle server. A missing asset gives null and never throws.
class GameBundleManager {
public:
    // Looking assets up.

    // The name includes its suffix.
    template <class T>
    static std::shared_ptr<T> GetAsset(std::string_view assetName, bool logError = true) {
        const Location location = Locate(assetName, logError);
        return location.bundle ? location.bundle->Load<T>(location.path) : nullptr;
    }

    // Also reaches the bundles whose assets are not indexed.
    template <class T>
    static std::shared_ptr<T> GetAsset(const std::string& bundleName, const std::string& assetName) {
        engine::Bundle* bundle = BundleFor(bundleName, assetName);
        return bundle ? bundle->Load<T>(assetName) : nullptr;
    }

    // A literal would otherwise be taken for the flag.
    template <class T>
    static std::shared_ptr<T> GetAsset(const std::string& bundleName, const char* assetName) {
        return GetAsset<T>(bundleName, std::string(assetName));
    }

    // These two take the name with its suffix; the others append theirs.
    static std::shared_ptr<engine::TextAsset> GetTextAsset(const std::string& name);
    static std::shared_ptr<engine::Clip> GetAnimationClip(const std::string& name);

    static std::shared_ptr<engine::TextAsset> GetTxt(const std::string& name, bool logError = true);
    static std::shared_ptr<engine::Texture> GetTexture(const std::string& name);
    static std::shared_ptr<engine::Template> GetGameObject(const std::string& name, bool logError = true);
    // A template or, failing that, a model.
    static std::shared_ptr<engine::Template> GetItemObject(const std::string& name);
    // Logs nothing when there is none.
    static std::shared_ptr<engine::Clip> GetAnimClip(const std::string& name);
    // By its bare name, from the first loaded atlas that has it.
    static std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);

    static std::shared_ptr<engine::SpriteAtlas> LoadAtlas(const std::string& name);
    // Has an atlas that LoadAtlas has not loaded yet read on a thread of its own, which LoadAtlas then waits for: its
    // index is read ahead of need, and its pages are left until they are asked for ahead or drawn.
    static void ReadAtlasAside(const std::string& name);
    static void UnLoadAtlas(const std::string& name);
    // The atlases loaded and not let go whose names begin with `prefix`, in any case.
    static std::vector<std::shared_ptr<engine::SpriteAtlas>> LoadedAtlases(std::string_view prefix);

    // An instance at the parent's origin, at scale one.
    static engine::NodeHandle GetInstantiatePrefab(const std::string& name, engine::NodeHandle parent,
                                                   bool logError = true);
    static engine::NodeHandle GetInstantiatePrefabUsePrefabPosition(const std::string& name, engine::NodeHandle parent);

    // The loaded bundles.

    static bool HasLoaded(const std::string& bundleName);
    // Only the assets of a load-able bundle are found by their short names.
    static void Register(const std::string& bundleName, std::shared_ptr<engine::Bundle> bundle, std::string hash,
                         bool loadAble);
    static void UnLoad(const std::string& bundleName);
    // Registers every bundle of the package at once, for tools and tests that do without the login.
    static void LoadPackagedBundles();

    // Versions and upgrades.

    static void Init();
    static std::string GetServer(core::EDebugBundle server);
    // The roots of the bundle servers, by the environment's switch: release, test and the local test server.
    static std::string BundleDownloadURL();
    static std::string BundleDownloadURL_TestCdn();
    static std::string BundleDownloadURL_Test_LocalHost();
    static void LoadLocalManifest();

    // Asks the bundle server for a newer version and, if there is one, fills the upgrade and force lists.
    static engine::Routine DetectVersion();
    static void CheckBundleUpgrade(const BundleUpgradeConfig& config);
    using ManifestCallback = std::function<void(const engine::BundleManifest*, const BundleUpgradeConfig&)>;
    static engine::Routine StartCompareManifest(std::string address, BundleUpgradeConfig config,
                                                ManifestCallback onLoaded);
    static void CompareToUpgradeBundle(const engine::BundleManifest* manifest, const BundleUpgradeConfig& config);
    static engine::Event<UpgradeResult>& OnGetUpgradeResult();

    static bool HasUpgradeBundle();
    static bool NeedUpgradeBundle();
    static bool NeedForceBundle();
    static bool IsForceUpgradeBundle(const std::string& bundleName);
    static std::filesystem::path GetBundlePath(const std::string& bundleName);
    static bool ExistInLocal(const std::string& bundleName);

    static bool AgreeUpgrade();
    static void SetAgreeUpgrade(bool agree);
    static int LocalBundleVersionNum();
    // Does not store it.
    static void SetLocalBundleVersionNum(int version);

    // Requests. Chain callbacks on one and call Load; the next Update sends it. Where no request is made the empty one
    // comes back, which never completes.

    static std::shared_ptr<BundleRequest> Bundle(const std::string& bundleName, bool loadAble);
    // Only into the cache.
    static std::shared_ptr<IBundleRequestAction> DownloadBundle(const std::string& bundleName);
    static std::shared_ptr<BundleRequest> EmptyRequest();

    static void Update();
    static void ClearLoadRequest();
    static float GetLoadingProgress();
    static bool IsRemoteLoading();
    static bool IsDownloading();
    static void MockLongTimeLoading(float seconds);

    // A rule answers whether to download now, and what.
    using PreDownloadRule = std::function<std::pair<bool, std::vector<std::string>>()>;
    static void RegisterPreDownloadRule(PreDownloadRule rule);
    static void StartPreDownload();

    static engine::Event<BundleRequest&>& OnLoadBundleComplete();
    static engine::Event<IBundleRequestState&, engine::Action>& OnErrorHappen();
    // With the average progress of the request's queue.
    static engine::Event<BundleRequest&, float>& OnBundleProgressChange();
    // When there is an action, the download waits for the subscriber to run it.
    static engine::Event<IBundleRequestState&, engine::Action>& OnBeforeDownload();

private:
    struct Location {
        engine::Bundle* bundle = nullptr;
        std::string path;
    };

    static Location Locate(std::string_view assetName, bool logError);
    static engine::Bundle* BundleFor(const std::string& bundleName, const std::string& assetName);
    static std::optional<std::string> LoadedHash(const std::string& bundleName);
};

} // namespace content
