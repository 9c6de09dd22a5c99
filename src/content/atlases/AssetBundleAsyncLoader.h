#pragma once

#include "engine/assets/AsyncLoad.h"
#include "engine/util/Singletons.h"

#include <deque>
#include <string>

namespace engine {
class Bundle;
class SpriteAtlas;
} // namespace engine

namespace content {

// Opens one-atlas files and then their atlases in the background, a few of each at a time.
class AssetBundleAsyncLoader {
public:
    // Both are null when the file could not be opened.
    using Callback = std::function<void(std::shared_ptr<engine::Bundle>, std::shared_ptr<engine::SpriteAtlas>)>;

    static AssetBundleAsyncLoader& Instance() { return engine::Singletons::Get<AssetBundleAsyncLoader>(); }

    void LoadBundleAsync(std::string path, Callback loadFinish);
    void Update();
    // Nothing is waiting or under way.
    bool IsRequestClear() const;

private:
    struct Request {
        std::string path;
        Callback loadFinish;
        std::shared_ptr<engine::AsyncLoad<engine::Bundle>> loadBundleRequest;
        std::shared_ptr<engine::Bundle> loadedBundle;
        std::shared_ptr<engine::AsyncLoad<engine::SpriteAtlas>> loadSpriteAtlasRequest;
    };

    void StartBundleLoads();
    void CollectBundles();
    void StartAtlasLoads();
    void CollectAtlases();

    std::deque<Request> m_waitingLoadBundleRequest;
    std::vector<Request> m_activeLoadBundleRequest;
    std::deque<Request> m_waitingLoadAssetRequest;
    std::vector<Request> m_activeLoadAssetRequest;
    // Loads of each kind in flight at most.
    size_t activeQuestCount = 5;
};

} // namespace content
