#pragma once

#include "engine/render/Sprite.h"
#include "engine/util/OrderedMap.h"

namespace engine {

// Sprites that share a few textures, its pages. It is stored as one line of JSON, a line feed, and the pages' PNG or
// JPEG files one after another:
//
//     {"pages": [48213, 9120],                 the length of each file
//      "sprites": [{"name": "Lamp", "page": 0,
//                   "rect": [x, y, w, h],      texture pixels, from the top left
//                   "scale": 1,                texture pixels to a logical pixel
//                   "trim": [l, b, r, t], "border": [l, b, r, t], "pivot": [0.5, 0.5], "pixelsPerUnit": 1}],
//      "pagesApart": true,                      each page holds sprites that are drawn apart from the others'
//      "smaller": [[9120, 8311, 2048], [760]]}  the length of each band of each page's smaller copies
//
// After the pages come their smaller copies, page by page, as PackSmallerCopies stores them, so that a page first drawn
// smaller is neither decoded again nor read back for them. A page without them is decoded with its copies and uploaded
// with them, as adding them to a picture in the context later makes its storage again: so the packer stores none for a
// page that is most likely drawn smaller anyway. All but "name" and "rect" may be left out; see SpriteShape. The pages
// of an atlas whose pages are drawn apart are not decoded ahead as it is loaded, since a scene draws only some of them:
// each waits until it is asked for ahead (Graphics::PrepareAhead) or a frame draws it. Pages are sampled down to a
// quarter of their size, so sprites need four pixels between them, and one that should meet its neighbour on screen
// without a seam needs its edge pixels repeated into that gap.
class SpriteAtlas : public Asset {
public:
    static constexpr std::string_view Kind = "atlas";

    struct Entry {
        std::string name;
        int page = 0;
        SpriteShape shape;
    };

    static std::shared_ptr<SpriteAtlas> Decode(const AssetData& data);
    // The same, touching nothing but the bytes, so that it can be read on another thread ahead of need: no page is
    // handed on to be decoded, and each waits until it is asked for ahead or a frame draws it.
    static std::shared_ptr<Asset> DecodeLeavingPages(const AssetData& data);
    // A page with a sprite stored at more texels than units is most likely drawn smaller than its size (above).
    static bool ExpectsSmaller(float largestRasterScale) { return largestRasterScale > 1; }
    // The stored form, from encoded pages and, for each, the bands of its smaller copies or none.
    static std::string Encode(std::span<const std::string> pages, std::span<const Entry> sprites,
                              bool pagesApart = false, std::span<const std::vector<std::string>> smaller = {});

    // Case matters. Null on a miss.
    std::shared_ptr<Sprite> Find(const std::string& name) const;
    const OrderedMap<std::string, std::shared_ptr<Sprite>>& Sprites() const { return m_sprites; }
    // The textures that its sprites are cut from, each once, in the order of their first sprite.
    std::vector<const Texture*> Pages() const;

    void Add(std::shared_ptr<Sprite> sprite);

    bool PagesApart() const { return m_pagesApart; }

private:
    static std::shared_ptr<SpriteAtlas> Read(const AssetData& data, bool leavingPages);

    OrderedMap<std::string, std::shared_ptr<Sprite>> m_sprites;
    bool m_pagesApart = false;
};

} // namespace engine
