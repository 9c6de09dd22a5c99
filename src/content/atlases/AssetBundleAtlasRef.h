#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class SpriteAtlas;
class SpriteRenderer;
} // namespace engine

namespace content {

// Fills the renderers and images of an object from loose one-atlas files: when it wakes or, if it is marked for dynamic
// loading, when the map streams it in. It gives the atlases back when unloaded or destroyed.
class AssetBundleAtlasRef : public engine::Component {
public:
    enum class LoadState { NotLoad, AsyncLoading, Loaded };

    struct SpriteRef {
        engine::Handle<engine::SpriteRenderer> spriteRenderer;
        int atlasIndex = 0;
        std::string spriteName;

        void Describe(engine::Fields& fields);
    };

    struct ImageRef {
        engine::Handle<engine::Image> image;
        int atlasIndex = 0;
        std::string spriteName;

        void Describe(engine::Fields& fields);
    };

    ~AssetBundleAtlasRef() override;

    void Describe(engine::Fields& fields) override;

    // These two do nothing unless the state is NotLoad.
    void Load();
    // One atlas after another. Without any atlas path it never finishes.
    void AsyncLoad(engine::Action finish);
    void Unload();
    bool IsLoaded() const { return loadState == LoadState::Loaded; }
    // The engine here binds no atlas late, so nothing ever asks.
    void RequestAtlas(const std::string& tag,
                      const std::function<void(std::shared_ptr<engine::SpriteAtlas>)>& callback);
    LoadState State() const { return loadState; }

    void ClearSprite();
    bool IsShowSprite(engine::Handle<engine::SpriteRenderer> renderer) const;
    // Takes a reference to it, in its reduced form on the weakest devices.
    std::shared_ptr<engine::SpriteAtlas> LoadAtlas(const std::string& path);

    // Left empty on weak devices.
    std::vector<engine::Handle<engine::SpriteRenderer>> performanceList;
    std::vector<SpriteRef> spriteRefList;
    std::vector<ImageRef> imageRefList;
    std::vector<std::string> atlasPath;
    bool isDynamicLoad = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Atlases = std::vector<std::shared_ptr<engine::SpriteAtlas>>;
    struct AsyncRun;

    static void LoadNext(const std::shared_ptr<AsyncRun>& run);
    void SetSpriteAsyncLoadFinished(const Atlases& atlases);
    void _SetSprite(const Atlases& atlases);
    void _UnloadAtlasDelinkRef();
    void ReleaseAtlases();

    std::vector<std::string> loadedAtlasPath;
    LoadState loadState = LoadState::NotLoad;
    bool isDestoryed = false;
};

} // namespace content
