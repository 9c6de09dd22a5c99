#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RawImage;
class Texture;
} // namespace engine

namespace content {

// Fills raw images from loose one-texture files when it wakes. The files are shared by reference count.
class AssetBundleTextureRef : public engine::Component {
public:
    struct RawImageRef {
        engine::Handle<engine::RawImage> image;
        std::string spriteName;
        // The folder of the file.
        std::string path;

        void Describe(engine::Fields& fields);
    };

    void Describe(engine::Fields& fields) override;

    void SetSprite();
    // Null, silently, when there is no such file.
    std::shared_ptr<engine::Texture> LoadRawImage(const std::string& path);
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& name);
    static void UnloadBundleRef(const std::string& key);

    std::vector<RawImageRef> rawImageRefList;

protected:
    void Awake() override { SetSprite(); }
    void OnDestroy() override;

private:
    std::vector<std::string> _loadedBundlePath;
};

} // namespace content
