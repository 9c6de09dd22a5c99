#pragma once

#include "engine/assets/AssetTypes.h"
#include "engine/assets/AsyncLoad.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class DecodedAside;
class Template;
class Texture;

// The assets built into the game, which need no bundle to be loaded first.
class Resources {
public:
    // The bundle in the package folder that holds them.
    static constexpr std::string_view FileName = "resources.bundle";
    static constexpr std::string_view SceneFolder = "Scenes/";

    // By a path without suffix, in any case, such as "Config/GameConfig". Null when there is no such T.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, T::Kind, &AssetTypes::DecodeAs<T>));
    }

    template <class T>
    static std::shared_ptr<AsyncLoad<T>> LoadAsync(std::string path) {
        return AsyncLoads::Start<T>([path] { return Load<T>(path); });
    }

    static std::shared_ptr<Asset> Load(std::string_view path, std::string_view kind, AssetTypes::Decoder decode);

    // What Scene::Load takes; null when the scene is missing or damaged.
    static std::shared_ptr<Template> FindScene(std::string_view name);
    // The same read on a worker, for one who polls it: a town's scene takes longer than a frame to read. Its Take
    // gives what FindScene would. Null when the scene is missing.
    static std::shared_ptr<DecodedAside> ReadSceneAside(std::string_view name);

    // Forgets, in the next frame, every loaded asset that nobody holds. In a window, the pictures that the last frame
    // did not draw give back their memory too (Graphics::ReleaseUndrawnPictures), and `givenBack` is handed those, for
    // a scene that will come back and can ask for them ahead again.
    static std::shared_ptr<AsyncOperation>
    UnloadUnusedAssets(std::function<void(std::vector<std::weak_ptr<const Texture>>)> givenBack = {});
    // In a window, forgets in the next frame the pictures that nobody holds, but for those asked for ahead and not
    // drawn yet; the rest waits for the next UnloadUnusedAssets. Without a window it does nothing.
    static void UnloadUnusedPictures();
    // Forgets one at once. It is freed when its last holder lets go.
    static void UnloadAsset(const Asset& asset);
};

} // namespace engine
