/*
 * Builds a file name for each listed raw image, takes the texture from the bundle of that name and
 * hands it to the image. The open bundles sit in one table shared by all these components, with a
 * count of loads for each key. Every component remembers the keys it has loaded, and gives them
 * back when it is destroyed.
 */
#include "content/atlases/AssetBundleTextureRef.h"

#include "content/atlases/AssetBundleSpriteAtlas.h"
#include "content/atlases/FirstAsset.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/util/Strings.h"
#include "engine/widgets/RawImage.h"

namespace content {

using namespace engine;

REGISTER_COMPONENT(AssetBundleTextureRef);

namespace {

struct TextureBundles {
    struct Ref {
        std::shared_ptr<Bundle> bundle;
        int refCount = 0;
    };

    std::unordered_map<std::string, Ref> allBundles;
};

} // namespace

void AssetBundleTextureRef::RawImageRef::Describe(Fields& fields) {
    fields("image", image);
    fields("spriteName", spriteName);
    fields("path", path);
}

void AssetBundleTextureRef::Describe(Fields& fields) {
    fields("rawImageRefList", rawImageRefList);
}

void AssetBundleTextureRef::SetSprite() {
    for (const RawImageRef& ref : rawImageRefList)
        ref.image->SetTexture(LoadRawImage(ref.path + "/" + ref.spriteName));
}

std::shared_ptr<Texture> AssetBundleTextureRef::LoadRawImage(const std::string& path) {
    const std::string name = ToLower(path) + ".png";
    // The check comes first so that a missing file neither enters the table nor leaves an error
    // trace.
    return AssetBundleSpriteAtlas::Exist(name) ? LoadTexture(name) : nullptr;
}

std::shared_ptr<Texture> AssetBundleTextureRef::LoadTexture(const std::string& name) {
    const std::string key = ToLower(name);
    TextureBundles::Ref& ref = Singletons::Get<TextureBundles>().allBundles[key];
    // The count rises even when the file fails to open, so it is not tried again while anyone
    // still holds the key.
    if (ref.refCount++ == 0)
        ref.bundle = AssetBundleSpriteAtlas::LoadBundle(key);
    // A key loaded twice is noted twice, which matches the two counts that OnDestroy has to give
    // back.
    _loadedBundlePath.push_back(key);
    return LoadFirstAsset<Texture>(ref.bundle.get(), key);
}

void AssetBundleTextureRef::UnloadBundleRef(const std::string& key) {
    auto& bundles = Singletons::Get<TextureBundles>().allBundles;
    const auto found = bundles.find(key);
    if (found == bundles.end() || --found->second.refCount > 0)
        return;
    if (found->second.bundle)
        found->second.bundle->Unload();
    bundles.erase(found);
}

void AssetBundleTextureRef::OnDestroy() {
    // The list is emptied before the keys are released, so a second call would release nothing
    // twice.
    for (const std::string& key : std::exchange(_loadedBundlePath, {}))
        UnloadBundleRef(key);
}

} // namespace content
