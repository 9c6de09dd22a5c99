/*
 * Looks up built-in assets in one bundle of the package by lower-cased path, and puts the
 * forgetting of unused assets on a queue. The look-ups, at once or aside, first ask whether there
 * is a bundle and whether it has the path, so either one missing gives null. UnloadAsset alone
 * acts within the call; the other two unloads run later, from AsyncLoads.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/LoadedAssets.h"
#include "engine/platform/Host.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Template.h"
#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"

namespace engine {

std::shared_ptr<Asset> Resources::Load(std::string_view path, std::string_view kind, AssetTypes::Decoder decode) {
    const std::shared_ptr<Bundle> bundle = LoadedAssets::Instance().PackageBundle(std::string(FileName));
    const std::string lower = ToLower(path);
    return bundle && bundle->Has(lower) ? bundle->Load(lower, kind, decode) : nullptr;
}

std::shared_ptr<Template> Resources::FindScene(std::string_view name) {
    return Load<Template>(std::string(SceneFolder).append(name));
}

std::shared_ptr<DecodedAside> Resources::ReadSceneAside(std::string_view name) {
    const std::shared_ptr<Bundle> bundle = LoadedAssets::Instance().PackageBundle(std::string(FileName));
    const std::string lower = ToLower(std::string(SceneFolder).append(name));
    return bundle && bundle->Has(lower) ? bundle->DecodeAside(lower, Template::Kind, &AssetTypes::DecodeAs<Template>)
                                        : nullptr;
}

std::shared_ptr<AsyncOperation>
Resources::UnloadUnusedAssets(std::function<void(std::vector<std::weak_ptr<const Texture>>)> givenBack) {
    auto operation = std::make_shared<AsyncOperation>();
    AsyncLoads::Queue(operation, [givenBack = std::move(givenBack)] {
        LoadedAssets::Instance().ReleaseUnused();
        std::vector<std::weak_ptr<const Texture>> pictures = Graphics::ReleaseUndrawnPictures();
        // Comes after both releases, so that the memory freed by either can go back.
        Host::GiveBackFreedMemory();
        if (givenBack)
            givenBack(std::move(pictures));
    });
    return operation;
}

namespace {

struct PictureRelease {
    bool queued = false;
};

} // namespace

void Resources::UnloadUnusedPictures() {
    // Without a window the flag is not touched. With one, the exchange lets a single release wait
    // in the queue: calls made before it has run return here.
    if (!Window::Shown() || std::exchange(Singletons::Get<PictureRelease>().queued, true))
        return;
    AsyncLoads::Queue(std::make_shared<AsyncOperation>(), [] {
        // Cleared before the release, so that a call made from here on queues a new one.
        Singletons::Get<PictureRelease>().queued = false;
        LoadedAssets::Instance().ReleaseUnusedPictures(&Graphics::IsAwaited);
    });
}

void Resources::UnloadAsset(const Asset& asset) {
    LoadedAssets::Instance().Release(asset);
}

} // namespace engine
