/*
 * Finds an asset by its kind and name. A catalogue, read from a text asset, leads from the two to
 * a bundle's file and a path in it, while a sprite is taken from an atlas or made from a texture.
 * TryFind goes through Answer, which remembers results until the revision of LoadedAssets changes.
 */
#include "engine/assets/PackageResolver.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/LoadedAssets.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"

namespace engine {

namespace {

std::string KeyOf(std::string_view kind, std::string_view name) {
    return std::string(kind).append("\t").append(name);
}

// From kind and name to file and path, in the catalogue's own text.
using Places = std::unordered_map<std::string_view, std::string_view>;

// The line "texture\tui/logo\tbase\tart/logo" gives the key "texture\tui/logo" and the value
// "base\tart/logo". A last line without a line break is not read, and of equal keys the first one
// counts.
Places ReadPlaces(std::string_view rest) {
    Places places;
    for (size_t end = rest.find('\n'); end != rest.npos; end = rest.find('\n')) {
        const size_t keyEnd = rest.find('\t', rest.find('\t') + 1);
        places.emplace(rest.substr(0, keyEnd), rest.substr(keyEnd + 1, end - keyEnd - 1));
        rest.remove_prefix(end + 1);
    }
    return places;
}

struct Catalogue {
    Catalogue() : text(Resources::Load<TextAsset>(PackageResolver::CataloguePath)) {
        places = text ? text->Derived(&ReadPlaces) : std::make_shared<const Places>();
    }

    // Held beside the places, whose views point into its characters.
    std::shared_ptr<TextAsset> text;
    std::shared_ptr<const Places> places;

    // Weak, so that remembering an asset does not keep it loaded.
    std::unordered_map<std::string, std::weak_ptr<Asset>> answers;
    int answersRevision = 0;
};

std::shared_ptr<Asset> FindStored(std::string_view kind, std::string_view name) {
    const Catalogue& catalogue = Singletons::Get<Catalogue>();
    // Only the name is lowered, so the catalogue must list names in lower case for them to be
    // found.
    const auto place = catalogue.places->find(KeyOf(kind, ToLower(name)));
    const AssetTypes::Decoder decode = AssetTypes::Find(kind);
    if (place == catalogue.places->end() || !decode)
        return nullptr;

    const size_t tab = place->second.find('\t');
    const std::string_view path = place->second.substr(tab + 1);
    // A bundle that is already open goes before the file that the catalogue names, which is opened
    // only when none has the path.
    std::shared_ptr<Bundle> bundle = LoadedAssets::Instance().OpenBundleWith(path);
    if (!bundle)
        bundle = LoadedAssets::Instance().PackageBundle(std::string(place->second.substr(0, tab)));
    return bundle ? bundle->Load(path, kind, decode) : nullptr;
}

// Every instance of a template asks for its assets again, and every sprite for its atlas.
std::shared_ptr<Asset> Answer(Catalogue& catalogue, std::string_view kind, std::string_view name) {
    const std::string key = KeyOf(kind, name);
    std::shared_ptr<Asset> asset = catalogue.answers[key].lock();
    if (!asset) {
        // The atlas or texture of a sprite is looked up through Answer again and so remembered
        // too. A null result leaves an expired pointer, so a missing asset is searched for anew
        // each time.
        const auto lookUp = [&catalogue](std::string_view part, std::string_view partName) {
            return Answer(catalogue, part, partName);
        };
        asset = kind == Sprite::Kind ? PackageResolver::FindSprite(name, lookUp) : FindStored(kind, name);
        catalogue.answers[key] = asset;
    }
    return asset;
}

} // namespace

std::shared_ptr<Asset> PackageResolver::Find(std::string_view kind, const std::string& name) {
    std::shared_ptr<Asset> asset = TryFind(kind, name);
    if (!asset)
        Log::Error("There is no {} \"{}\"", kind, name);
    return asset;
}

std::shared_ptr<Asset> PackageResolver::TryFind(std::string_view kind, std::string_view name) {
    Catalogue& catalogue = Singletons::Get<Catalogue>();
    const int revision = LoadedAssets::Instance().Revision();
    // A bundle opened since may have the same path, and would now be chosen first.
    if (std::exchange(catalogue.answersRevision, revision) != revision)
        catalogue.answers.clear();
    return Answer(catalogue, kind, name);
}

void PackageResolver::ReadCatalogueAhead() {
    if (const auto text =
            std::dynamic_pointer_cast<TextAsset>(LoadedAssets::DecodedAheadAsset(TextAsset::Kind, CataloguePath)))
        text->Derived(&ReadPlaces);
}

std::shared_ptr<Asset> PackageResolver::FindSprite(std::string_view name, const StoredLookup& findStored) {
    // "ui/icons/star" is first sought as "star" in the atlas "ui/icons", and failing that as a
    // texture by its whole name.
    if (const size_t slash = name.rfind('/'); slash != name.npos) {
        const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(findStored(SpriteAtlas::Kind, name.substr(0, slash)));
        if (const auto sprite = atlas ? atlas->Find(std::string(name.substr(slash + 1))) : nullptr)
            return {atlas, sprite.get()};
    }
    const auto texture = std::dynamic_pointer_cast<Texture>(findStored(Texture::Kind, name));
    return texture ? Sprite::FromTexture(texture) : nullptr;
}

} // namespace engine
