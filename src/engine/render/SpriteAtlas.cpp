/*
 * Reads and writes the stored form of an atlas and finds its sprites by name. Read parses the
 * index line, then moves one offset through the bytes behind it, cutting off first the pages and
 * then their smaller copies by the stored lengths. Encode writes in that same order, so the two
 * must change together. The textures are made before the sprites, since each sprite picks its
 * texture by page number and those on one page share it.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/util/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {

// The four numbers fill the fields of Sides in the order of their declaration, so reordering those
// fields would change what stored atlases mean. A missing key gives four zeros.
template <class Sides>
Sides ReadSides(const Json& entry, const char* key) {
    const auto values = entry.value(key, std::array<float, 4>{});
    return {values[0], values[1], values[2], values[3]};
}

SpriteShape ReadShape(const Json& entry) {
    const auto pivot = entry.value("pivot", std::array{0.5f, 0.5f});
    return {.texels = ReadSides<Rect>(entry, "rect"),
            .rasterScale = entry.value("scale", 1.0f),
            .trim = ReadSides<Insets>(entry, "trim"),
            .border = ReadSides<Insets>(entry, "border"),
            .pivot = {pivot[0], pivot[1]},
            .pixelsPerUnit = entry.value("pixelsPerUnit", 1.0f),
            .plain = entry.value("plain", false)};
}

Json WriteEntry(const SpriteAtlas::Entry& sprite) {
    const SpriteShape& shape = sprite.shape;
    const auto sides = [](const Insets& insets) { return Json{insets.left, insets.bottom, insets.right, insets.top}; };
    Json entry{{"name", sprite.name},
               {"page", sprite.page},
               {"rect", {shape.texels.x, shape.texels.y, shape.texels.width, shape.texels.height}},
               {"scale", shape.rasterScale},
               {"trim", sides(shape.trim)},
               {"border", sides(shape.border)},
               {"pivot", {shape.pivot.x, shape.pivot.y}},
               {"pixelsPerUnit", shape.pixelsPerUnit}};
    // Left out when false, which is what ReadShape takes a missing key for.
    if (shape.plain)
        entry["plain"] = true;
    return entry;
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Decode(const AssetData& data) {
    return Read(data, false);
}

std::shared_ptr<Asset> SpriteAtlas::DecodeLeavingPages(const AssetData& data) {
    return Read(data, true);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Read(const AssetData& data, bool leavingPages) {
    const size_t lineEnd = data.bytes.find('\n');
    if (lineEnd == std::string::npos)
        throw std::runtime_error(data.name + " is not an atlas");
    // Only the text before the first line feed is JSON; the pictures' bytes behind it must not
    // reach the parser.
    const Json index = Json::parse(std::string_view(data.bytes).substr(0, lineEnd));

    const bool apart = index.value("pagesApart", false);
    size_t offset = lineEnd + 1;
    // Each call takes the next stretch and moves the offset past it, so the order of the calls
    // must match the order of the files. Comparing with what remains, instead of adding to the
    // offset, means that a huge stored length cannot overflow; the offset never passes the end, so
    // the subtraction cannot wrap.
    const auto cut = [&](size_t length) {
        if (length > data.bytes.size() - offset)
            throw std::runtime_error("The atlas " + data.name + " is cut short");
        // The same offsets are used for the mapping, so its view has to line up with the bytes
        // from their start.
        const std::string_view mapped = data.mapping ? data.mapped.substr(offset, length) : std::string_view();
        AssetData picture{data.name, data.bytes.substr(offset, length), data.mapping, mapped};
        offset += length;
        return picture;
    };
    std::vector<AssetData> encoded;
    for (const Json& page : index.at("pages"))
        encoded.push_back(cut(page.get<size_t>()));
    // One list for each page even when the index has no copies, so that the decoding loop can
    // index it freely.
    std::vector<std::vector<AssetData>> smaller(encoded.size());
    // With pages [100, 50] and smaller [[30, 10], []], the pages fill bytes 0 to 149 after the
    // index line, and the first page's copies 150 to 179 and 180 to 189.
    if (const auto copies = index.find("smaller"); copies != index.end()) {
        if (copies->size() != encoded.size())
            throw std::runtime_error("The atlas " + data.name + " has smaller copies for other pages");
        for (size_t page = 0; page < encoded.size(); ++page) {
            for (const Json& copy : copies->at(page))
                smaller[page].push_back(cut(copy.get<size_t>()));
        }
    }
    std::vector<std::shared_ptr<Texture>> pages;
    for (size_t page = 0; page < encoded.size(); ++page)
        pages.push_back(apart || leavingPages ? Texture::DecodeWhenNeeded(encoded[page], smaller[page])
                                              : Texture::Decode(encoded[page], smaller[page]));

    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->SetName(data.name);
    // Takes the stored flag alone: leavingPages puts off decoding for this one read and says
    // nothing about the atlas.
    atlas->m_pagesApart = apart;
    for (const Json& entry : index.at("sprites")) {
        // A sprite without a page number is on page 0, and a number outside the list throws
        // instead of reading past it.
        auto sprite = std::make_shared<Sprite>(pages.at(entry.value("page", 0)), ReadShape(entry));
        sprite->SetName(entry.at("name").get<std::string>());
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

std::string SpriteAtlas::Encode(std::span<const std::string> pages, std::span<const Entry> sprites, bool pagesApart,
                                std::span<const std::vector<std::string>> smaller) {
    // An empty span means that no page has copies. Otherwise each page needs a list, if only an
    // empty one, because Read matches lists to pages by position.
    if (!smaller.empty() && smaller.size() != pages.size())
        throw std::invalid_argument("An atlas's smaller copies are given page by page");
    Json index{{"pages", Json::array()}, {"sprites", Json::array()}};
    for (const std::string& page : pages)
        index["pages"].push_back(page.size());
    for (const Entry& sprite : sprites)
        index["sprites"].push_back(WriteEntry(sprite));
    if (pagesApart)
        index["pagesApart"] = true;
    if (!smaller.empty()) {
        index["smaller"] = Json::array();
        for (const std::vector<std::string>& copies : smaller) {
            Json& lengths = index["smaller"].emplace_back(Json::array());
            for (const std::string& copy : copies)
                lengths.push_back(copy.size());
        }
    }

    // Without indentation dump puts everything on one line and escapes line feeds within names, so
    // the first line feed in the result is the one added here, which Read looks for.
    std::string stored = index.dump() + '\n';
    for (const std::string& page : pages)
        stored += page;
    for (const std::vector<std::string>& copies : smaller) {
        for (const std::string& copy : copies)
            stored += copy;
    }
    return stored;
}

std::vector<const Texture*> SpriteAtlas::Pages() const {
    std::vector<const Texture*> pages;
    for (const auto& [name, sprite] : m_sprites) {
        const Texture* page = sprite ? sprite->GetTexture().get() : nullptr;
        // The linear search keeps the pages in the order of their first sprite.
        if (page && std::ranges::find(pages, page) == pages.end())
            pages.push_back(page);
    }
    return pages;
}

std::shared_ptr<Sprite> SpriteAtlas::Find(const std::string& name) const {
    const auto found = m_sprites.find(name);
    return found == m_sprites.end() ? nullptr : found->second;
}

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    const std::string name = sprite->Name();
    // A later sprite of the same name replaces the earlier one, so Find returns the last that was
    // added.
    m_sprites[name] = std::move(sprite);
}

} // namespace engine
