/*
 * Indexes the assets of registered bundles by file name and answers lookups from that index.
 * Register fills the shared tables and UnLoad clears them. In between, the typed getters add a
 * suffix where they need one and go through Locate, which turns a short name into a bundle and a
 * full path. Sprites take another way: they are sought through the atlases of the loaded bundles,
 * past the atlas cache. Atlases asked for by name are kept in that cache and may be read ahead of
 * need.
 */
#include "content/GameBundleManager.h"

#include "content/bundles/BundleLog.h"
#include "content/bundles/BundleQueues.h"
#include "content/bundles/BundleStructure.h"
#include "content/bundles/BundleVersions.h"
#include "core/config/GameEnviroment.h"
#include "engine/animation/Clip.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/util/Strings.h"

#include <chrono>
#include <thread>

namespace content {

using namespace engine;

namespace {

// In lower case, since it is joined to lowered names and compared with indexed paths.
constexpr const char* AtlasSuffix = ".spriteatlas";

// One loaded bundle.
class BundleAsset {
public:
    BundleAsset(std::shared_ptr<Bundle> loaded, std::string hash)
        : bundle(std::move(loaded)), m_hash128(std::move(hash)) {}

    const std::string& GetHash128() const { return m_hash128; }

    // The atlases are decoded one by one, and only when a sprite is asked for that the earlier ones lack.
    std::shared_ptr<Sprite> GetSprite(const std::string& lowerName) {
        // With three atlases and the sprite in the second, this indexes two and leaves the third
        // unread; a later miss goes on from there.
        while (!m_sprites.contains(lowerName) && m_indexedAtlases < atlas.size())
            IndexSprites(m_indexedAtlases++);
        const auto found = m_sprites.find(lowerName);
        if (found == m_sprites.end())
            return nullptr;
        // The index holds places, not sprites, so the atlas is asked of the bundle again, and the
        // sprite is found by its own spelling.
        return Require(bundle->Load<SpriteAtlas>(atlas[found->second.atlas])).Find(found->second.name);
    }

    std::shared_ptr<Bundle> bundle;
    // The paths of its atlases.
    std::vector<std::string> atlas;

private:
    // Refers to an atlas by its position in `atlas`, so that list may grow at its end but must not
    // be reordered.
    struct SpritePlace {
        size_t atlas;
        std::string name;
    };

    void IndexSprites(size_t index) {
        // An atlas that does not load is passed over and not tried again, as the count has already
        // moved on. Where two atlases hold the same name, emplace keeps the earlier one.
        if (const auto loaded = bundle->Load<SpriteAtlas>(atlas[index])) {
            for (const auto& [name, sprite] : loaded->Sprites())
                m_sprites.emplace(ToLower(name), SpritePlace{index, name});
        }
    }

    // Empty when a packaged bundle was registered without a known version.
    std::string m_hash128;
    std::unordered_map<std::string, SpritePlace> m_sprites;
    // How many atlases, from the front of the list, have been gone through.
    size_t m_indexedAtlases = 0;
};

// Where an indexed asset lies: the bundle's name and the full path inside it.
struct BundleAssetInfo {
    std::string bundle;
    std::string path;
};

struct Tables {
    OrderedMap<std::string, BundleAsset> m_loadedBundles;
    // By short name.
    std::unordered_map<std::string, BundleAssetInfo> m_loadedBundleResNames;
    // By lower-case name with the suffix, which is also the asset's key in the index; UnLoad
    // relies on that.
    std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>> m_spriteAtlasMap;
    // Atlases being read on threads of their own, by the same key.
    std::unordered_map<std::string, std::shared_ptr<DecodedAside>> m_atlasesReadAside;
};

Tables& Loaded() {
    return Singletons::Get<Tables>();
}

void LogNotLoaded(const std::string& name) {
    LogBundleError("资源:" + name + " 还未装载!请检查资源装载流程!");
}

NodeHandle InstantiateUnder(const Template& source, NodeHandle parent, bool keepPosition) {
    const NodeHandle instance = source.Instantiate();
    // Read before the parent is set, so that attaching the instance cannot alter the value put
    // back below.
    const Vec3 position = keepPosition ? instance->LocalPosition() : Vec3(0);
    instance->SetName(source.Name());
    instance->SetParent(parent);
    instance->SetLocalPosition(position);
    instance->SetLocalScale(Vec3(1));
    return instance;
}

} // namespace

std::shared_ptr<TextAsset> GameBundleManager::GetTextAsset(const std::string& name) {
    return GetAsset<TextAsset>(name);
}

std::shared_ptr<Clip> GameBundleManager::GetAnimationClip(const std::string& name) {
    return GetAsset<Clip>(name);
}

std::shared_ptr<TextAsset> GameBundleManager::GetTxt(const std::string& name, bool logError) {
    return GetAsset<TextAsset>(name + ".txt", logError);
}

std::shared_ptr<Texture> GameBundleManager::GetTexture(const std::string& name) {
    return GetAsset<Texture>(name + ".png");
}

std::shared_ptr<Template> GameBundleManager::GetGameObject(const std::string& name, bool logError) {
    return GetAsset<Template>(name + ".prefab", logError);
}

std::shared_ptr<Template> GameBundleManager::GetItemObject(const std::string& name) {
    // A missing template is not logged, because the model is still to be tried; only when that is
    // missing too does the log name it.
    const std::shared_ptr<Template> prefab = GetGameObject(name, false);
    return prefab ? prefab : GetAsset<Template>(name + ".fbx");
}

std::shared_ptr<Clip> GameBundleManager::GetAnimClip(const std::string& name) {
    return GetAsset<Clip>(name + ".anim", false);
}

std::shared_ptr<Sprite> GameBundleManager::GetSprite(const std::string& name) {
    if (Loaded().m_loadedBundleResNames.empty())
        return nullptr;
    const std::string lowerName = ToLower(name);
    // Stops at the first bundle that has the sprite. A name found nowhere therefore makes every
    // loaded bundle index all its atlases.
    for (auto& [bundleName, asset] : Loaded().m_loadedBundles) {
        if (const std::shared_ptr<Sprite> sprite = asset.GetSprite(lowerName)) {
            // A copy takes the caller's spelling of the name, and the atlas's own sprite keeps its
            // name.
            auto renamed = std::make_shared<Sprite>(*sprite);
            renamed->SetName(name);
            return renamed;
        }
    }
    LogNotLoaded(lowerName);
    return nullptr;
}

std::shared_ptr<SpriteAtlas> GameBundleManager::LoadAtlas(const std::string& name) {
    const std::string key = ToLower(name) + AtlasSuffix;
    auto& cache = Loaded().m_spriteAtlasMap;
    if (const auto cached = cache.find(key); cached != cache.end())
        return cached->second;
    // One being read aside is waited for: it is there sooner than read again here, and is then known to the bundle.
    if (const auto node = Loaded().m_atlasesReadAside.extract(key)) {
        // Blocks the calling thread until the read is done. The entry has already left the table,
        // so a later call does not wait for it again.
        while (!node.mapped()->IsDone())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        node.mapped()->Take();
    }
    std::shared_ptr<SpriteAtlas> atlas = GetAsset<SpriteAtlas>(key);
    // A failure is not cached, so the next call tries again.
    if (atlas)
        cache.emplace(key, atlas);
    return atlas;
}

void GameBundleManager::ReadAtlasAside(const std::string& name) {
    const std::string key = ToLower(name) + AtlasSuffix;
    Tables& tables = Loaded();
    if (tables.m_spriteAtlasMap.contains(key) || tables.m_atlasesReadAside.contains(key))
        return;
    // Silent when the atlas is not indexed; LoadAtlas logs it if it is really asked for.
    const Location location = Locate(key, false);
    if (!location.bundle)
        return;
    if (std::shared_ptr<DecodedAside> reading =
            location.bundle->DecodeAside(location.path, SpriteAtlas::Kind, &SpriteAtlas::DecodeLeavingPages))
        tables.m_atlasesReadAside.emplace(key, std::move(reading));
}

// Drops only the cache's reference; whoever still holds the atlas keeps it alive.
void GameBundleManager::UnLoadAtlas(const std::string& name) {
    Loaded().m_spriteAtlasMap.erase(ToLower(name) + AtlasSuffix);
}

std::vector<std::shared_ptr<SpriteAtlas>> GameBundleManager::LoadedAtlases(std::string_view prefix) {
    const std::string lowered = ToLower(prefix);
    std::vector<std::shared_ptr<SpriteAtlas>> atlases;
    // The key carries the suffix, but a prefix such as "UI_" still finds "ui_main.spriteatlas". An
    // empty prefix matches every cached atlas.
    for (const auto& [key, atlas] : Loaded().m_spriteAtlasMap) {
        if (atlas && key.starts_with(lowered))
            atlases.push_back(atlas);
    }
    return atlases;
}

NodeHandle GameBundleManager::GetInstantiatePrefab(const std::string& name, NodeHandle parent, bool logError) {
    const std::shared_ptr<Template> source = GetGameObject(name, logError);
    return source ? InstantiateUnder(*source, parent, false) : nullptr;
}

NodeHandle GameBundleManager::GetInstantiatePrefabUsePrefabPosition(const std::string& name, NodeHandle parent) {
    const std::shared_ptr<Template> source = GetGameObject(name);
    return source ? InstantiateUnder(*source, parent, true) : nullptr;
}

bool GameBundleManager::HasLoaded(const std::string& bundleName) {
    // In editor mode every name counts as loaded, whether or not it is in the table.
    return core::GameEnviroment::Instance().IsEditorMode || Loaded().m_loadedBundles.contains(bundleName);
}

void GameBundleManager::Register(const std::string& bundleName, std::shared_ptr<engine::Bundle> bundle,
                                 std::string hash, bool loadAble) {
    Tables& tables = Loaded();
    // A bundle registered twice keeps its first entry and hash, and is not indexed again.
    const auto [entry, added] = tables.m_loadedBundles.emplace(bundleName, {std::move(bundle), std::move(hash)});
    if (!added || !loadAble)
        return;
    BundleAsset& asset = entry->second;
    // "a/b/icon.png" is indexed as "icon.png", and a path without a slash as it stands. Locate
    // lowers the name it seeks, so only lower-case file names can be found.
    for (const std::string& path : asset.bundle->AssetPaths()) {
        const auto [known, isNew] = tables.m_loadedBundleResNames.try_emplace(path.substr(path.rfind('/') + 1),
                                                                              BundleAssetInfo{bundleName, path});
        // The first asset of a name stays in the index. A later atlas of that name is also left
        // out of its bundle's list, so GetSprite does not search it.
        if (!isNew)
            LogBundleError("资源: " + path + " 名称不唯一,已存在 " + known->second.path);
        else if (path.ends_with(AtlasSuffix))
            asset.atlas.push_back(path);
    }
}

void GameBundleManager::UnLoad(const std::string& bundleName) {
    // Done before the check below, so that a bundle still waiting to load is taken off the queue
    // too.
    BundleQueues::Remove(BundleQueues::Instance().m_loadingRequests, bundleName);
    Tables& tables = Loaded();
    if (!tables.m_loadedBundles.contains(bundleName))
        return;
    tables.m_loadedBundles.at(bundleName).bundle->Unload();
    tables.m_loadedBundles.erase(bundleName);

    auto& index = tables.m_loadedBundleResNames;
    // Locate looks up the bundle of each index entry without checking, so no entry may outlive its
    // bundle.
    std::erase_if(index, [&bundleName](const auto& entry) { return entry.second.bundle == bundleName; });
    // Needs the index already pruned: a cached atlas goes when its key is no longer there.
    std::erase_if(tables.m_spriteAtlasMap, [&index](const auto& entry) { return !index.contains(entry.first); });
}

void GameBundleManager::LoadPackagedBundles() {
    for (const std::string& name : BundleStructure::Instance().GetAllBundles()) {
        // HasLoaded would not do here, as it is true for every name in editor mode.
        if (LoadedHash(name))
            continue;
        const BundleVersionItem* version = BundleVersions::Instance().m_localBundleVersions.Find(name);
        // A bundle that cannot be opened is logged, and the rest are still registered.
        if (std::shared_ptr<engine::Bundle> bundle = engine::Bundle::Open(GetBundlePath(name)))
            Register(name, bundle, version ? version->hash128 : "", name.starts_with(BundleStructure::Loadable_part));
        else
            LogBundleError("local load error " + name);
    }
}

// The bundle pointer is borrowed from the table and must not be kept past UnLoad. While nothing is
// indexed, the answer is empty and nothing is logged, even with logError set.
GameBundleManager::Location GameBundleManager::Locate(std::string_view assetName, bool logError) {
    Tables& tables = Loaded();
    if (tables.m_loadedBundleResNames.empty())
        return {};
    const std::string name = ToLower(assetName);
    if (const auto found = tables.m_loadedBundleResNames.find(name); found != tables.m_loadedBundleResNames.end())
        return {tables.m_loadedBundles.at(found->second.bundle).bundle.get(), found->second.path};
    if (logError)
        LogNotLoaded(name);
    return {};
}

engine::Bundle* GameBundleManager::BundleFor(const std::string& bundleName, const std::string& assetName) {
    if (Loaded().m_loadedBundles.contains(bundleName))
        return Loaded().m_loadedBundles.at(bundleName).bundle.get();
    LogBundleError("Bundle " + bundleName + " not loaded! Asset:" + assetName);
    return nullptr;
}

// No value means not loaded, which differs from a loaded bundle whose hash is empty.
std::optional<std::string> GameBundleManager::LoadedHash(const std::string& bundleName) {
    const auto& bundles = Loaded().m_loadedBundles;
    return bundles.contains(bundleName) ? std::optional(bundles.at(bundleName).GetHash128()) : std::nullopt;
}

} // namespace content
