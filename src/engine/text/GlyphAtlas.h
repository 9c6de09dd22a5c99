#pragma once

#include "engine/util/Math.h"

#include <compare>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Texture;
struct Font;

// Glyphs rasterised at the size at which they show, on demand, into a few shared textures. When those fill up it starts
// afresh; whoever holds a picture keeps its texture alive.
class GlyphAtlas {
public:
    struct Key {
        const Font* font;
        uint32_t index;
        int pixels;
        // How far the shape is grown all round, with round corners, in quarters of a pixel.
        int growth;

        // The check misreads the zero that the defaulted comparison is measured against.
        auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr)
    };

    struct Picture {
        // Null for a glyph without ink.
        std::shared_ptr<Texture> texture;
        // In pixels, from the glyph's origin.
        Rect rect;
        Rect uv;
    };

    static constexpr int GrowthPerPixel = 4;
    static constexpr int LargestPixelSize = 400;

    static GlyphAtlas& Instance();

    Picture Find(const Key& key);

private:
    Picture Rasterise(const Key& key);
    Vec2Int Allocate(Vec2Int size);
    void StartPage();

    // A row of the page that holds glyphs of about one height.
    struct Shelf {
        int top;
        int height;
        int used;
    };

    std::map<Key, Picture> m_pictures;
    std::shared_ptr<Texture> m_page;
    std::vector<Shelf> m_shelves;
    int m_pageCount = 0;
};

} // namespace engine
