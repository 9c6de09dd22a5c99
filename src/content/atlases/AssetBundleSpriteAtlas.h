#pragma once

#include "engine/util/Event.h"
#include "engine/util/Singletons.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {
class Bundle;
class SpriteAtlas;
} // namespace engine

namespace content {

// Shares the loose one-atlas files between their users by reference count. A name is such a file's path without
// ".bundle", like "buildres/town/garden.spriteatlas". A file that fails to load is counted like any other, so it is not
// tried again until its last user has let go.
class AssetBundleSpriteAtlas {
public:
    struct AssetBundleRef {
        std::shared_ptr<engine::Bundle> bundle;
        std::shared_ptr<engine::SpriteAtlas> atlas;
        int refCount = 0;
    };

    using RefCallback = std::function<void(const AssetBundleRef&)>;
    using AtlasCallback = std::function<void(std::shared_ptr<engine::SpriteAtlas>)>;

    // For start-up; throws when there is one already.
    static AssetBundleSpriteAtlas& Create();
    static AssetBundleSpriteAtlas& Instance() { return engine::Singletons::Get<AssetBundleSpriteAtlas>(); }

    void Init();

    std::shared_ptr<engine::SpriteAtlas> Load(const std::string& name);
    AssetBundleRef LoadRef(const std::string& name);
    // These two want the name in lower case, and call back at once when it is loaded already.
    void LoadAsync(const std::string& name, AtlasCallback callback);
    void LoadRefAsync(const std::string& name, RefCallback callback);
    void Unload(const std::string& name);

    // These two look at the files, in the profile first.
    static std::shared_ptr<engine::Bundle> LoadBundle(const std::string& name);
    static bool Exist(const std::string& name);

    // These look at the manifests, and take the name with ".bundle".
    bool ExistBundle(const std::string& file) const;
    bool ExistBundlePersistentData(const std::string& file) const { return m_files.contains(file); }
    bool ExistBundleStreamingAssets(const std::string& file) const { return m_staticFiles.contains(file); }

    std::string GetBundlePersistentDataPath(const std::string& file) const { return persistentDataPath + file; }
    std::string GetBundlePathStreamingAssets(const std::string& file) const { return streamingAssetsPath + file; }

    void LoadAnalyse() { ++m_totalLoadCount; }
    void FreeAnalyse() { ++m_totalFreeCount; }
    void AnalyseDebugTrace() const {}
    int TotalLoadCount() const { return m_totalLoadCount; }
    int TotalFreeCount() const { return m_totalFreeCount; }

private:
    friend class engine::Singletons;

    AssetBundleSpriteAtlas() { Init(); }

    AssetBundleRef& AddUsers(const std::string& key, std::shared_ptr<engine::Bundle> bundle, int users);
    void FinishAsyncLoad(const std::string& name, std::shared_ptr<engine::Bundle> bundle);

    std::string persistentDataPath;
    std::string streamingAssetsPath;
    std::unordered_set<std::string> m_files;
    std::unordered_set<std::string> m_staticFiles;
    std::unordered_map<std::string, AssetBundleRef> m_bundles;
    std::unordered_map<std::string, std::vector<RefCallback>> m_asyncLoadingBundles;
    int m_totalLoadCount = 0;
    int m_totalFreeCount = 0;
};

} // namespace content
