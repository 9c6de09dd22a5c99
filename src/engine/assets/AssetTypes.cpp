/*
 * Maps kinds of asset to the functions that decode them, in one table filled by static
 * initializers such as the registrations at the end.
 */
#include "engine/assets/AssetTypes.h"

#include "engine/assets/TextAsset.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Registrations.h"
#include "engine/scene/Template.h"

namespace engine {

namespace {

// Filled before main and only read after.
std::map<std::string_view, AssetTypes::Decoder>& Decoders() {
    // Built on first use, so a registration in another source file can run before this file's own
    // statics are set up.
    static std::map<std::string_view, AssetTypes::Decoder> decoders;
    return decoders;
}

} // namespace

bool AssetTypes::Register(std::string_view kind, Decoder decoder) {
    // emplace does not overwrite: the first decoder of a kind stays, and a later one is only
    // reported.
    if (Decoders().emplace(kind, decoder).second)
        return true;
    Registrations::NoteClash("asset", kind);
    return false;
}

AssetTypes::Decoder AssetTypes::Find(std::string_view kind) {
    const auto found = Decoders().find(kind);
    return found == Decoders().end() ? nullptr : found->second;
}

REGISTER_ASSET(Material);
REGISTER_ASSET(SpriteAtlas);
REGISTER_ASSET(Template);
REGISTER_ASSET(TextAsset);
REGISTER_ASSET(Texture);

} // namespace engine
