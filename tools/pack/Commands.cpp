/*
 * Runs three commands over the same stages: read the sources into drafts, bake drafts into items,
 * then use the items. Build writes a package and checks the items at the same time, Preview draws
 * chosen sprites on one sheet, and List filters lines of text. Baking puts its faults in the
 * context and leaves failed items out, so a command goes on with the rest.
 */
#include "pack/Commands.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/storage/Files.h"
#include "engine/util/Strings.h"
#include "pack/Arrival.h"
#include "pack/Check.h"
#include "pack/Package.h"
#include "pack/pictures/ContactSheet.h"
#include "pack/sources/Texts.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <nlohmann/json.hpp>

#include <future>

namespace pack {

using namespace engine;

namespace {

// fnmatch gives 0 for a match. Without flags, its "*" also runs across slashes.
bool Matches(const std::string& pattern, const std::string& name) {
    return fnmatch(ToLower(pattern).c_str(), ToLower(name).c_str(), 0) == 0;
}

// Takes only textures and atlases, as anything that is not a texture is decoded as an atlas. A
// texture becomes one sprite with the item's name.
std::vector<std::shared_ptr<Sprite>> SpritesOf(const Item& item) {
    const AssetData data{item.name, item.bytes};
    std::vector<std::shared_ptr<Sprite>> sprites;
    if (item.kind == Texture::Kind) {
        sprites.push_back(Sprite::FromTexture(Texture::Decode(data)));
        sprites.back()->SetName(item.name);
        return sprites;
    }
    const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Decode(data);
    for (const auto& [name, sprite] : atlas->Sprites())
        sprites.push_back(sprite);
    return sprites;
}

const char* Describe(Place place) {
    return place == Place::BuiltIn ? "built in" : place == Place::Loose ? "loose" : "bundled";
}

} // namespace

void Build(Context& context, const std::filesystem::path& outputFolder, const std::string& checkerVersion) {
    OutputFolder output(outputFolder);
    const std::string stamp = context.tree.Hash() + " " + checkerVersion;
    if (output.IsCurrent(stamp))
        return;

    std::vector<Draft> drafts = ReadDrafts(context);
    const std::set<std::string> textKeys = AssembleTexts(drafts, context.faults);
    const std::vector<Item> items = BakeItems(drafts, context);
    const Names names(items);
    // Reading templates makes scene objects, which only this thread may do, so the writing goes on beside the check.
    std::string arrival;
    // If this throws, the fault is kept and the package is written with an empty arrival text.
    context.faults.Catch(std::string(DeliveryFile), "",
                         [&] { arrival = ArrivalPictures(names, ReadDelivery(context), context.faults); });
    auto writing = std::async(std::launch::async, [&] { WritePackage(items, names, arrival, context, output); });
    CheckItems(items, names, textKeys, context.faults);
    // Waits for the writer and throws what it threw, so a package that failed to write is not
    // finished. The faults are read only after this, since the writer has the context too.
    writing.get();
    // A stamp has a space in it, so "faulty" can equal none of them.
    output.Finish(context.faults.Lines().empty() ? stamp : "faulty");
}

void Preview(Context& context, const PreviewOptions& options) {
    const std::vector<Draft> drafts = ReadDrafts(context);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const std::string& pattern : options.patterns) {
        // The first slash parts the pattern: "Town/door*" bakes the pictures named "Town" and
        // keeps the sprites that match "door*", while "Town" alone keeps all their sprites.
        const size_t slash = pattern.find('/');
        const std::string spritePattern = slash == pattern.npos ? "*" : pattern.substr(slash + 1);
        std::vector<Draft> wanted;
        std::copy_if(drafts.begin(), drafts.end(), std::back_inserter(wanted), [&](const Draft& draft) {
            const bool isPicture = draft.form == SpriteAtlas::Kind || draft.form == Texture::Kind;
            return isPicture && Matches(pattern.substr(0, slash), draft.name);
        });
        for (const Item& item : BakeItems(wanted, context)) {
            for (const std::shared_ptr<Sprite>& sprite : SpritesOf(item)) {
                if (Matches(spritePattern, sprite->Name()))
                    sprites.push_back(sprite);
            }
        }
    }
    if (sprites.empty())
        throw std::runtime_error("no atlas, sprite or texture has such a name");
    WriteFile(options.file, DrawContactSheet(sprites, options.background, options.largest).EncodePng());
}

std::vector<std::string> List(Context& context, const std::string& text) {
    std::vector<Draft> drafts = ReadDrafts(context);
    AssembleTexts(drafts, context.faults);
    std::vector<std::string> lines;
    const auto add = [&](std::string_view kind, const std::string& name, const Item& item) {
        std::string line = fmt::format("{:<9} {:<56} {:<9} {}", kind, name, Describe(item.place), item.source);
        // The text is looked for in the whole line, so it can also match the kind, the place or
        // the source.
        if (HasText(ToLower(line), ToLower(text)))
            lines.push_back(std::move(line));
    };
    for (const Item& item : BakeItems(drafts, context)) {
        add(item.kind, item.place == Place::Bundle ? item.name : item.folder + item.name, item);
        if (item.kind != SpriteAtlas::Kind)
            continue;
        for (const std::shared_ptr<Sprite>& sprite : SpritesOf(item))
            add(Sprite::Kind, item.name + "/" + sprite->Name(), item);
    }
    return lines;
}

} // namespace pack
