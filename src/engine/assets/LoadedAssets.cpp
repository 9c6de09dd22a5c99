#include "engine/assets/LoadedAssets.h"

#include "engine/assets/Bundle.h"
#include "engine/platform/Host.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/util/Log.h"
#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

std::string KeyOf(const BundleEntry& entry) {
    return fmt::format("{}/{}/{}/{}", entry.kind, entry.name, entry.bytes.size(), entry.checksum);
}

std::shared_ptr<Asset> Decode(const BundleEntry& entry, AssetTypes::Decoder decode,
                              std::shared_ptr<const void> mapping) {
    try {
        if (!entry.IsIntact())
            throw FormatError("its checksum is wrong");
        const std::string_view mapped = mapping ? entry.bytes : std::string_view();
        std::shared_ptr<Asset> asset =
            decode({std::string(entry.name), std::string(entry.bytes), std::move(mapping), mapped});
        Require(asset).SetName(std::string(entry.name));
        return asset;
    } catch (const std::exception& error) {
        Log::Error("The asset {} is damaged: {}", entry.path, error.what());
        return nullptr;
    }
}

// Filled between runs and only read during them, so it needs no lock; it outlives the runs' singletons. Never
// destroyed: the process that filled it ends without spending time on it.
std::unordered_map<std::string, std::shared_ptr<Asset>>& DecodedAhead() {
    static auto* assets = new std::unordered_map<std::string, std::shared_ptr<Asset>>();
    return *assets;
}

std::function<void(std::string_view, const std::string&)>& DecodeWatcher() {
    static auto* watcher = new std::function<void(std::string_view, const std::string&)>();
    return *watcher;
}

// Not counted as held: the count lies in memory that the process may share with the one that decoded the asset.
Asset* FindDecodedAhead(const std::string& key) {
    const auto& assets = DecodedAhead();
    const auto found = assets.find(key);
    return found == assets.end() ? nullptr : found->second.get();
}

} // namespace

// A process forked from the one that decoded ahead shares the assets' memory until it writes to it, as counting a new
// holder would: each run holds such an asset through a count of its own, the asset itself kept by the map above.
std::shared_ptr<Asset> LoadedAssets::DecodedAheadInRun(const std::string& key) {
    const auto known = m_decodedAhead.find(key);
    if (known != m_decodedAhead.end())
        return known->second;
    Asset* found = FindDecodedAhead(key);
    if (!found)
        return nullptr;
    std::shared_ptr<Asset> held(found, [](Asset*) {});
    m_decodedAhead.emplace(key, held);
    return held;
}

namespace {

// Nobody but the one who asks holds the picture, nor any sprite or page of it, and `keep` spares none of its pages.
bool IsUnusedPicture(std::string_view kind, const std::shared_ptr<Asset>& asset,
                     const std::function<bool(const Texture&)>& keep) {
    if (asset.use_count() > 1)
        return false;
    if (kind == Texture::Kind)
        return !keep(static_cast<const Texture&>(*asset));
    if (kind != SpriteAtlas::Kind)
        return false;
    // A page is held by each of its sprites.
    std::unordered_map<const Texture*, long> holders;
    for (const auto& [name, sprite] : static_cast<const SpriteAtlas&>(*asset).Sprites()) {
        if (!sprite || sprite.use_count() > 1)
            return false;
        if (const std::shared_ptr<Texture>& page = sprite->GetTexture()) {
            if (keep(*page))
                return false;
            ++holders[page.get()];
        }
    }
    for (const auto& [name, sprite] : static_cast<const SpriteAtlas&>(*asset).Sprites()) {
        if (const std::shared_ptr<Texture>& page = sprite->GetTexture(); page && page.use_count() > holders[page.get()])
            return false;
    }
    return true;
}

} // namespace

void LoadedAssets::WatchDecodes(std::function<void(std::string_view kind, const std::string& key)> watcher) {
    DecodeWatcher() = std::move(watcher);
}

void LoadedAssets::DecodeAhead(const std::filesystem::path& folder, const std::unordered_set<std::string>& keys) {
    // Where each asset of the folder's bundles lies, found once: later calls ask for only a few assets each.
    struct Found {
        std::vector<std::unique_ptr<const BundleFile>> files;
        std::unordered_map<std::string, std::pair<const BundleFile*, const BundleEntry*>> entries;
    };
    static auto* folders = new std::map<std::filesystem::path, Found>();
    const auto [place, added] = folders->try_emplace(folder);
    Found& found = place->second;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         added && !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        // Every later run opens the same files again, and need not read them through to check them.
        std::unique_ptr<const BundleFile> file = BundleFile::MapAndRemember(it->path());
        if (!file)
            continue;
        // The server's copies of the bundles hold the same assets again.
        for (const BundleEntry& entry : file->Entries())
            found.entries.try_emplace(KeyOf(entry), file.get(), &entry);
        found.files.push_back(std::move(file));
    }
    for (const std::string& key : keys) {
        const auto entry = found.entries.find(key);
        if (entry == found.entries.end() || DecodedAhead().contains(key))
            continue;
        const auto [file, stored] = entry->second;
        const BundleEntry& bytes = *stored;
        const AssetTypes::Decoder decode = AssetTypes::Find(bytes.kind);
        if (!decode || !bytes.IsIntact())
            continue;
        // The files stay mapped for as long as the process lives, in every process forked from it too, so a picture or
        // a sound keeps a view of its bytes there rather than a copy that every fork would have to map again.
        const std::shared_ptr<const void> mapping = file->Mapping();
        const std::string_view mapped = mapping ? bytes.bytes : std::string_view();
        try {
            if (std::shared_ptr<Asset> asset =
                    decode({std::string(bytes.name), std::string(bytes.bytes), mapping, mapped})) {
                asset->SetName(std::string(bytes.name));
                DecodedAhead()[key] = std::move(asset);
            }
        } catch (const std::exception&) {
        }
        // What was decoded keeps its own copy of what it needs.
        file->LetPagesGo(bytes.bytes);
    }
}

std::shared_ptr<Asset> LoadedAssets::DecodedAheadAsset(std::string_view kind, std::string_view name) {
    const std::string prefix = std::string(kind) + "/";
    for (const auto& [key, asset] : DecodedAhead()) {
        if (key.starts_with(prefix) && ToLower(asset->Name()) == ToLower(name))
            return asset;
    }
    return nullptr;
}

LoadedAssets& LoadedAssets::Instance() {
    return Singletons::Get<LoadedAssets>();
}

std::shared_ptr<Asset> LoadedAssets::Get(const BundleEntry& entry, AssetTypes::Decoder decode,
                                         std::shared_ptr<const void> mapping, bool* decoded) {
    const std::string key = KeyOf(entry);
    std::shared_ptr<Asset> asset = m_assets[key].known.lock();
    if (!asset)
        asset = DecodedAheadInRun(key);
    if (decoded)
        *decoded = !asset;
    if (!asset) {
        asset = Decode(entry, decode, std::move(mapping));
        if (asset && DecodeWatcher())
            DecodeWatcher()(entry.kind, key);
    }
    m_assets[key] = {asset, asset};
    return asset;
}

std::shared_ptr<Asset> LoadedAssets::DecodeApart(const BundleEntry& entry, AssetTypes::Decoder decode,
                                                 std::shared_ptr<const void> mapping) {
    return Decode(entry, decode, std::move(mapping));
}

std::shared_ptr<Asset> LoadedAssets::Adopt(const BundleEntry& entry, std::shared_ptr<Asset> decoded) {
    const std::string key = KeyOf(entry);
    std::shared_ptr<Asset> asset = m_assets[key].known.lock();
    if (!asset)
        asset = DecodedAheadInRun(key);
    if (!asset) {
        asset = std::move(decoded);
        if (asset && DecodeWatcher())
            DecodeWatcher()(entry.kind, key);
    }
    m_assets[key] = {asset, asset};
    return asset;
}

void LoadedAssets::Release(const BundleEntry& entry) {
    if (const auto found = m_assets.find(KeyOf(entry)); found != m_assets.end())
        found->second.held.reset();
}

void LoadedAssets::Release(const Asset& asset) {
    const Asset* released = &asset;
    for (auto& [key, slot] : m_assets) {
        if (slot.held.get() == released)
            slot.held.reset();
    }
}

void LoadedAssets::ReleaseUnused() {
    for (auto& [key, slot] : m_assets)
        slot.held.reset();
    std::erase_if(m_assets, [](const auto& entry) { return entry.second.known.expired(); });
    for (auto& [key, slot] : m_assets)
        slot.held = slot.known.lock();
}

void LoadedAssets::ReleaseUnusedPictures(const std::function<bool(const Texture&)>& keep) {
    std::erase_if(m_assets, [&keep](const auto& entry) {
        const std::string_view kind = std::string_view(entry.first).substr(0, entry.first.find('/'));
        return entry.second.held && IsUnusedPicture(kind, entry.second.held, keep);
    });
}

void LoadedAssets::Opened(const std::shared_ptr<Bundle>& bundle) {
    std::erase_if(m_opened, [](const std::weak_ptr<Bundle>& opened) { return opened.expired(); });
    m_opened.push_back(bundle);
    ++m_revision;
}

std::shared_ptr<Bundle> LoadedAssets::OpenBundleWith(std::string_view path) const {
    for (auto it = m_opened.rbegin(); it != m_opened.rend(); ++it) {
        if (std::shared_ptr<Bundle> bundle = it->lock(); bundle && bundle->Has(path))
            return bundle;
    }
    return nullptr;
}

std::shared_ptr<Bundle> LoadedAssets::PackageBundle(const std::string& file) {
    const auto [slot, added] = m_packageBundles.try_emplace(file);
    if (added) {
        if (auto archive = BundleFile::Map(Host::PackageFolder() / file))
            slot->second = std::make_shared<Bundle>(std::move(archive));
    }
    return slot->second;
}

} // namespace engine
