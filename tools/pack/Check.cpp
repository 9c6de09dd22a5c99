/*
 * Decodes each item and follows the names inside it, turning exceptions, logged errors and missing
 * names into faults. Decode and Read work as a pair: Read marks the item in hand, its decoder may
 * ask for other items through Find, and those are decoded under their own mark before the outer
 * one goes on. An item is decoded at most once, whether its turn in the list or a reference to it
 * comes first.
 */
#include "pack/Check.h"

#include "content/atlases/AssetBundleAtlasRef.h"
#include "content/atlases/AssetBundleTextureRef.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/PackageResolver.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/util/Log.h"
#include "engine/util/Strings.h"

namespace pack {

using namespace engine;

namespace {

// Answers from what is about to be packed, and blames the item that is being read for whatever goes wrong.
class Checker : public AssetResolver {
public:
    Checker(const Names& names, const std::set<std::string>& textKeys, Faults& faults)
        : m_names(names), m_textKeys(textKeys), m_faults(faults) {}

    void Check(const Item& item) {
        const std::shared_ptr<Asset> asset = Decode(item);
        // The check runs inside Read as well, so that what it throws or blames lands on this
        // template.
        if (const auto objects = std::dynamic_pointer_cast<Template>(asset))
            Read(item, [&] { objects->Check(*this, [this](Node& root) { CheckLooseFiles(root); }); });
    }

    std::shared_ptr<Asset> Find(std::string_view kind, const std::string& name) override {
        const auto findStored = [this](std::string_view storedKind, std::string_view storedName) {
            const Item* item = m_names.Find(storedKind, storedName);
            return item ? Decode(*item) : nullptr;
        };
        auto asset = kind == Sprite::Kind ? PackageResolver::FindSprite(name, findStored) : findStored(kind, name);
        // An item that exists but gives null is not blamed here; if its decoding threw, that fault
        // already stands under the item itself.
        if (!asset && !m_names.Find(kind, name))
            Blame(fmt::format("there is no {} \"{}\"", kind, name));
        return asset;
    }

    void Mention(std::string_view kind, const std::string& name) override {
        const bool exists = kind == "text" ? m_textKeys.contains(name) : m_names.Find(kind, name) != nullptr;
        // An empty name counts as a reference left unset, not as a wrong one.
        if (!exists && !name.empty())
            Blame(fmt::format("there is no {} \"{}\"", kind == "text" ? "text key" : kind, name));
    }

    // Needs an item in hand: m_reading is null outside Read.
    void Blame(const std::string& problem) { m_faults.Add(m_reading->source, m_reading->name, problem); }

private:
    // These components hold the names of loose files as plain text, and open them only when they run.
    void CheckLooseFiles(const Node& node) {
        if (const auto ref = node.Get<content::AssetBundleAtlasRef>()) {
            for (const std::string& path : ref->atlasPath)
                RequireLooseFile(SpriteAtlas::Kind, path);
            // An atlas index past the end makes at() throw, which becomes a fault of the template
            // and ends its check there.
            for (const auto& sprite : ref->spriteRefList)
                Find(Sprite::Kind, ref->atlasPath.at(sprite.atlasIndex) + "/" + sprite.spriteName);
            for (const auto& image : ref->imageRefList)
                Find(Sprite::Kind, ref->atlasPath.at(image.atlasIndex) + "/" + image.spriteName);
        }
        if (const auto ref = node.Get<content::AssetBundleTextureRef>()) {
            for (const auto& image : ref->rawImageRefList)
                RequireLooseFile(Texture::Kind, image.path + "/" + image.spriteName);
        }
        for (const NodeHandle& child : node.Children())
            CheckLooseFiles(*child);
    }

    void RequireLooseFile(std::string_view kind, const std::string& path) {
        const Item* item = m_names.Find(kind, path);
        // The first key holds the folder, so only the full path will do: a loose "Icon" stored
        // under "buildres/shop/" is accepted as "buildres/shop/Icon" but not as "Icon".
        if (!item || item->place != Place::Loose || item->Keys().front() != ToLower(path))
            Blame(fmt::format("there is no loose {} \"{}\"", kind, path));
    }

    std::shared_ptr<Asset> Decode(const Item& item) {
        // The slot exists before decoding starts, so items that refer to each other in a circle
        // get null for the one still in progress. A failed item stays null and is not decoded
        // again.
        const auto [slot, isNew] = m_decoded.try_emplace(&item);
        std::shared_ptr<Asset>& asset = slot->second;
        if (const AssetTypes::Decoder decode = AssetTypes::Find(item.kind); decode && isNew) {
            Read(item, [&] {
                asset = decode({item.name, item.bytes});
                Require(asset).SetName(item.name);
            });
        }
        return asset;
    }

    void Read(const Item& item, const std::function<void()>& work) {
        // Readings nest, so the outer item is put back afterwards. Catch turns exceptions into
        // faults instead of passing them on, which lets the line that does this run.
        const Item* outer = std::exchange(m_reading, &item);
        m_faults.Catch(item.source, item.name, work);
        m_reading = outer;
    }

    const Names& m_names;
    const std::set<std::string>& m_textKeys;
    Faults& m_faults;
    std::map<const Item*, std::shared_ptr<Asset>> m_decoded;
    const Item* m_reading = nullptr;
};

// Decoders ask the current resolver. It cannot be the checker itself, because assets written inside a template check
// themselves only for a resolver that is not the game's.
class CurrentChecker : public AssetResolver {
public:
    explicit CurrentChecker(Checker& checker) : m_checker(checker) {}

    std::shared_ptr<Asset> Find(std::string_view kind, const std::string& name) override {
        return m_checker.Find(kind, name);
    }

    void Mention(std::string_view kind, const std::string& name) override { m_checker.Mention(kind, name); }

private:
    Checker& m_checker;
};

} // namespace

void CheckItems(const std::vector<Item>& items, const Names& names, const std::set<std::string>& textKeys,
                Faults& faults) {
    Checker checker(names, textKeys, faults);
    AssetResolver::SetCurrent(std::make_shared<CurrentChecker>(checker));
    // An error that the engine only logs becomes a fault of the item in hand; lines of other
    // levels are dropped until the old sink is back.
    const Log::Sink console = Log::Redirect([&checker](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            checker.Blame(std::string(line));
    });
    for (const Item& item : items)
        checker.Check(item);
    Log::Redirect(console);
    AssetResolver::SetCurrent(nullptr);
}

} // namespace pack
