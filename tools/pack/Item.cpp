/*
 * Turns drafts into items in two steps. Plan decides each item's kind, place and folder, joins the
 * drafts of one atlas and refuses other duplicates; then the recipes are baked as parallel jobs. A
 * draft or recipe that throws becomes a fault, and the others go on. Recipes point into the
 * drafts, which must stay in place until the baking is done.
 */
#include "pack/Item.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/util/Strings.h"
#include "pack/pictures/Atlas.h"
#include "pack/sounds/Recording.h"

#include <nlohmann/json.hpp>

namespace pack {

using namespace engine;

namespace {

struct Form {
    std::string kind;
    std::vector<std::string> suffixes;
};

// Several forms can share a kind: a "scene" is stored as a "template". A form outside the table
// must be a known asset type, and its own name serves as kind and suffix.
Form FormOf(const std::string& form) {
    static const std::map<std::string, Form> forms = {
        {"template", {"template", {".prefab"}}},
        {"scene", {"template", {".prefab"}}},
        {"model", {"template", {".fbx"}}},
        {"atlas", {"atlas", {".spriteatlas"}}},
        {"texture", {"texture", {".png"}}},
        {"clip", {"clip", {".anim"}}},
        {"sound", {"sound", {".ogg"}}},
        {"music", {"sound", {".ogg"}}},
        {"txt", {"text", {".txt"}}},
        {"json", {"text", {".json", ".txt"}}},
        {"bytes", {"text", {".bytes"}}},
    };
    if (forms.contains(form))
        return forms.at(form);
    if (!AssetTypes::Find(form))
        throw std::runtime_error("there is no kind of asset \"" + form + "\"");
    return {form, {"." + form}};
}

// A folder with a meaning, and what takes its place in the stored path.
struct Marker {
    std::string_view folder;
    bool onlyAtTop;
    Place place;
    std::string_view storedAs;
};

constexpr Marker Markers[] = {
    {"/resources/", false, Place::BuiltIn, ""},
    {"/loose/", false, Place::Loose, "buildres/"},
    {"/config/", true, Place::BuiltIn, "Config/"},
};

void PlaceItem(const Draft& draft, Item& item) {
    if (draft.form == "scene") {
        item.place = Place::BuiltIn;
        item.folder = Resources::SceneFolder;
        return;
    }
    // Slashes at both ends make a marker match whole folder names only. "ui/loose/shop" becomes
    // "/ui/loose/shop/", the marker is found at 3, and what follows it gives "buildres/shop/".
    const std::string folder = "/" + draft.folder + (draft.folder.empty() ? "" : "/");
    item.folder = folder.substr(1);
    for (const Marker& marker : Markers) {
        const size_t at = folder.find(marker.folder);
        if (at == 0 || (at != folder.npos && !marker.onlyAtTop)) {
            item.place = marker.place;
            item.folder = std::string(marker.storedAs) + folder.substr(at + marker.folder.size());
            return;
        }
    }
}

struct Recipe {
    Item item;
    // More than one only for an atlas.
    std::vector<const Draft*> drafts;
};

// Built-in resources and loose files are asked for by path, the rest by name. The parts of an atlas find each other
// by name wherever they lie.
std::string IdentityOf(const Item& item) {
    const bool byName = item.place == Place::Bundle || item.kind == "atlas";
    return item.kind + " " + ToLower(byName ? item.name : item.folder + item.name);
}

std::vector<Recipe> Plan(const std::vector<Draft>& drafts, Faults& faults) {
    std::vector<Recipe> recipes;
    std::map<std::string, size_t> byIdentity;
    for (const Draft& draft : drafts) {
        faults.Catch(draft.source, draft.name, [&] {
            if (draft.name.find_first_of(",\t\n") != draft.name.npos)
                throw std::runtime_error("a name cannot have a comma, a tab or a line break");
            const Form form = FormOf(draft.form);
            Item item{draft.source, draft.name, form.kind, form.suffixes};
            PlaceItem(draft, item);

            // A new identity gets the index that its recipe is about to take; a known one gives
            // back the old index. Form and place are settled before this, so a draft that they
            // refuse leaves no index without a recipe.
            const auto [known, added] = byIdentity.emplace(IdentityOf(item), recipes.size());
            if (added)
                recipes.push_back({item});
            Recipe& recipe = recipes[known->second];
            if (!added && item.kind != "atlas")
                throw std::runtime_error("a " + item.kind + " of this name is also in " + recipe.item.source);
            // The first part of an atlas that lies in a built-in or loose folder takes the whole
            // atlas out of the bundle and gives the item its folder and source.
            if (recipe.item.place == Place::Bundle && item.place != Place::Bundle)
                recipe.item = item;
            recipe.drafts.push_back(&draft);
        });
    }
    return recipes;
}

std::string BakeSound(const Draft& draft, const Cache& cache) {
    // The form is in the key because it decides how the score is read.
    return cache.Get("sound 2 " + draft.form + draft.content, [&draft] {
        const Score score = Score::Read(Json::parse(draft.content), draft.form == "music");
        Recording recording = Recording::Play(score);
        recording.Master(score);
        return recording.EncodeOgg();
    });
}

std::string Bake(const Recipe& recipe, Context& context) {
    const Draft& draft = *recipe.drafts.front();
    if (recipe.item.kind == "atlas")
        return BakeAtlas(recipe.drafts, context);
    if (recipe.item.kind == "texture")
        return BakeTexture(draft, context);
    if (recipe.item.kind == "sound")
        return BakeSound(draft, context.cache);
    return draft.content;
}

} // namespace

// The full path comes first, and the check of loose files relies on that order. A loose "Icon" in
// "buildres/shop/" has the keys "buildres/shop/icon" and "icon".
std::vector<std::string> Item::Keys() const {
    if (place == Place::Bundle || folder.empty())
        return {ToLower(name)};
    return {ToLower(folder + name), ToLower(name)};
}

// A built-in item has one path, without a suffix. A loose "list" of the form "json" has two,
// ending in "list.json" and "list.txt".
std::vector<std::string> Item::Paths() const {
    const std::string stem = ToLower(folder + name);
    if (place == Place::BuiltIn)
        return {stem};
    std::vector<std::string> paths;
    for (const std::string& suffix : suffixes)
        paths.push_back(stem + suffix);
    return paths;
}

std::vector<Item> BakeItems(const std::vector<Draft>& drafts, Context& context) {
    const std::vector<Recipe> recipes = Plan(drafts, context.faults);
    // Each job writes only its own slot, so the slots need no lock and the items keep the order of
    // the recipes however the threads run. A slot left empty is a failed recipe.
    std::vector<std::optional<std::string>> baked(recipes.size());
    context.jobs.ForEach(recipes.size(), [&](size_t i) {
        const Item& item = recipes[i].item;
        context.faults.Catch(item.source, item.name, [&] { baked[i] = Bake(recipes[i], context); });
    });

    std::vector<Item> items;
    for (size_t i = 0; i < recipes.size(); ++i) {
        if (baked[i])
            items.emplace_back(recipes[i].item).bytes = std::move(*baked[i]);
    }
    return items;
}

} // namespace pack
