#pragma once

#include "engine/assets/AssetTypes.h"
#include "engine/assets/BundleFile.h"

#include <filesystem>
#include <functional>
#include <unordered_set>

namespace engine {

class Bundle;
class Texture;

// What has been opened and decoded, for the other classes of this folder. Assets are known by their content, so two
// copies of a bundle share them.
class LoadedAssets {
public:
    static LoadedAssets& Instance();

    // Null, and logged, when the entry is damaged. With the mapping of the file that the entry lies in, the asset may
    // keep its bytes there rather than a copy. `decoded` tells whether this call read the entry's bytes.
    std::shared_ptr<Asset> Get(const BundleEntry& entry, AssetTypes::Decoder decode,
                               std::shared_ptr<const void> mapping = nullptr, bool* decoded = nullptr);
    // The same in two halves, for a kind whose decoder reads nothing but the bytes, such as a template: the decoding,
    // which may run on another thread, and on the main thread the result made known as Get's would be. One that was
    // loaded meanwhile is the one kept.
    static std::shared_ptr<Asset> DecodeApart(const BundleEntry& entry, AssetTypes::Decoder decode,
                                              std::shared_ptr<const void> mapping = nullptr);
    std::shared_ptr<Asset> Adopt(const BundleEntry& entry, std::shared_ptr<Asset> decoded);
    void Release(const BundleEntry& entry);
    void Release(const Asset& asset);
    void ReleaseUnused();
    // Forgets, of those, only the pictures: the atlases of which nobody else holds a sprite or a page, and the
    // textures, but for those that have a page that `keep` picks.
    void ReleaseUnusedPictures(const std::function<bool(const Texture&)>& keep);

    void Opened(const std::shared_ptr<Bundle>& bundle);
    // The one opened last, of those that have the path.
    std::shared_ptr<Bundle> OpenBundleWith(std::string_view path) const;
    // Changes whenever a bundle is opened or unloaded.
    int Revision() const { return m_revision; }
    void Unloaded() { ++m_revision; }

    // A bundle of the package that the engine opens for itself, and keeps open. Null when it cannot.
    std::shared_ptr<Bundle> PackageBundle(const std::string& file);

    // For a process that runs the game many times over. The first run tells `watcher` the kind and key of each asset
    // that it decodes; DecodeAhead then decodes those of the bundles below the folder, and keeps them until the process
    // ends, so that every later run in it, or in a process forked from it, finds them decoded, and opens the bundles
    // that it found intact without checking them through again (see BundleFile::MapAndRemember). The folder's bundles
    // are looked through on the first call, and kept mapped for the later ones. Neither may be called while a run goes
    // on. Damaged assets are left to be found as usual.
    static void WatchDecodes(std::function<void(std::string_view kind, const std::string& key)> watcher);
    static void DecodeAhead(const std::filesystem::path& folder, const std::unordered_set<std::string>& keys);
    // One that DecodeAhead decoded, by its kind and name, from whichever bundle; null when none was.
    static std::shared_ptr<Asset> DecodedAheadAsset(std::string_view kind, std::string_view name);

private:
    struct Slot {
        std::shared_ptr<Asset> held;
        // Finds a released asset again for as long as someone else holds it.
        std::weak_ptr<Asset> known;
    };

    std::shared_ptr<Asset> DecodedAheadInRun(const std::string& key);

    std::unordered_map<std::string, Slot> m_assets;
    // The assets decoded ahead that this run has found, as it holds them.
    std::unordered_map<std::string, std::shared_ptr<Asset>> m_decodedAhead;
    std::vector<std::weak_ptr<Bundle>> m_opened;
    std::unordered_map<std::string, std::shared_ptr<Bundle>> m_packageBundles;
    int m_revision = 0;
};

} // namespace engine
