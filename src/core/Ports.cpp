/*
 * Answers lookups of texts, sprites, clips and atlases by name from the package, for as long as no
 * other object is wired to the two ports.
 */
#include "core/Ports.h"

#include "engine/animation/Clip.h"
#include "engine/assets/PackageResolver.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/SpriteAtlas.h"

namespace core {

using namespace engine;

std::optional<std::string> BundleTexts::Find(const std::string& name, bool /*logMissing*/) {
    const auto asset = PackageResolver::TryFind<TextAsset>(name);
    // An asset with blank text still gives a value, so callers can tell it from a missing one.
    return asset ? std::optional(asset->Text()) : std::nullopt;
}

std::shared_ptr<Sprite> BundleArt::GetSprite(const std::string& name) {
    return PackageResolver::TryFind<Sprite>(name);
}

std::shared_ptr<Clip> BundleArt::GetAnimClip(const std::string& name) {
    return PackageResolver::TryFind<Clip>(name);
}

// The owner is ignored, since no users are counted here and the default ReleaseAtlas does nothing.
std::shared_ptr<SpriteAtlas> BundleArt::LoadAtlas(const std::string& name, AtlasOwner) {
    return PackageResolver::TryFind<SpriteAtlas>(name);
}

} // namespace core
