#pragma once

#include "engine/scene/Fields.h"

namespace engine {

// The running game's resolver. The package's catalogue says where each asset is stored, so a name is found whether
// its asset is built in, in a bundle or in a loose file, and whether or not the game has loaded that bundle. A copy
// that the game has opened, which may be a downloaded one, goes before the package's. A sprite is named "Atlas/Sprite".
// What is not found is logged as an error.
class PackageResolver : public AssetResolver {
public:
    // A built-in text with a line for each name: kind, name, file and path in that file, parted by tabs.
    static constexpr std::string_view CataloguePath = "Catalogue";

    std::shared_ptr<Asset> Find(std::string_view kind, const std::string& name) override;

    // The same without the error line, for a name that may well be missing.
    static std::shared_ptr<Asset> TryFind(std::string_view kind, std::string_view name);

    template <class T>
    static std::shared_ptr<T> TryFind(std::string_view name) {
        return std::dynamic_pointer_cast<T>(TryFind(T::Kind, name));
    }

    // Finds "Atlas/Sprite", or a whole texture, through a look-up of stored assets. The sprite keeps its atlas loaded.
    using StoredLookup = std::function<std::shared_ptr<Asset>(std::string_view kind, std::string_view name)>;
    static std::shared_ptr<Asset> FindSprite(std::string_view name, const StoredLookup& findStored);

    // For a process that runs the game many times over, between its runs: reads the catalogue from the copy of it that
    // was decoded ahead (LoadedAssets::DecodeAhead), for every run forked later to share.
    static void ReadCatalogueAhead();
};

} // namespace engine
