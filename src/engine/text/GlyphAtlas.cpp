/*
 * Turns glyph outlines into coverage pictures and packs them into square texture pages, so that
 * text can be drawn from few textures. Find answers from its cache or has Rasterise draw the glyph
 * into a buffer, reserve a place through Allocate and upload it. Allocate fills the current page
 * shelf by shelf and calls StartPage when there is no room, which can empty the cache. The page
 * and its shelves belong together and are replaced together.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"
#include "engine/util/Singletons.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {

namespace {

constexpr int PageSize = 1024;
constexpr int MostPages = 6;
constexpr int ShelfStep = 8;
// The empty rim that lets a picture's edge fade out when it is filtered.
constexpr int Rim = 1;
// FreeType gives outline coordinates in 64ths of a pixel.
constexpr int UnitsPerPixel = 64;
// In ems.
constexpr float Thickening = 0.03f;

// The pixels of one glyph, the top row first.
struct Coverage {
    // From the glyph's origin.
    Vec2Int bottomLeft;
    Vec2Int size;
    std::vector<uint8_t> values;
};

Coverage RoomFor(const FT_Outline& outline, int growth) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // Rounds outwards to whole pixels and then adds the rim. With no growth, an outline from x =
    // 70 to 600 spans pixels 1 to 10, and 0 to 11 with the rim.
    const Vec2Int min = Vec2Int(glm::floor(Vec2(box.xMin - growth, box.yMin - growth) / Vec2(UnitsPerPixel))) - Rim;
    const Vec2Int max = Vec2Int(glm::ceil(Vec2(box.xMax + growth, box.yMax + growth) / Vec2(UnitsPerPixel))) + Rim;
    const Vec2Int size = max - min;
    return {min, size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y)};
}

// Adds the shape to what is there.
void Fill(FT_Outline& outline, Coverage& coverage) {
    FT_Raster_Params parameters{};
    // In direct mode the spans arrive in the outline's own pixel coordinates, which may be
    // negative. The clip box keeps them inside the buffer, as the callback checks no bounds.
    parameters.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    const Vec2Int max = coverage.bottomLeft + coverage.size;
    parameters.clip_box = {coverage.bottomLeft.x, coverage.bottomLeft.y, max.x, max.y};
    parameters.user = &coverage;
    parameters.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        Coverage& target = *static_cast<Coverage*>(user);
        // FreeType counts y upwards but the buffer starts at the top. With a bottom of -3 and a
        // height of 20, y = -3 lands in row 19 and y = 16 in row 0.
        const int row = target.size.y - 1 - (y - target.bottomLeft.y);
        for (const FT_Span& span : std::span(spans, count)) {
            const int start = row * target.size.x + span.x - target.bottomLeft.x;
            // The sum stops at 255, since the stroke overlaps the filled shape: 200 + 100 must not
            // wrap round to 44.
            for (uint8_t& value : std::span(target.values).subspan(start, span.len))
                value = static_cast<uint8_t>(std::min(value + span.coverage, 255));
        }
    };
    FT_Outline_Render(Fonts::Instance().Library(), &outline, &parameters);
}

// Adds the track of a round pen along the shape's edge.
void Stroke(FT_Outline& outline, int radius, Coverage& coverage) {
    FT_Library library = Fonts::Instance().Library();
    FT_Stroker pen = nullptr;
    if (FT_Stroker_New(library, &pen) != 0)
        return;
    const std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)> owner(pen, FT_Stroker_Done);
    FT_Stroker_Set(pen, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_UInt points = 0;
    FT_UInt contours = 0;
    FT_Outline track{};
    if (FT_Stroker_ParseOutline(pen, &outline, false) != 0 || FT_Stroker_GetCounts(pen, &points, &contours) != 0 ||
        FT_Outline_New(library, points, static_cast<FT_Int>(contours), &track) != 0)
        return;
    // FT_Outline_New sets the counts to the full capacity, and the export appends after whatever
    // they say is there, so they have to start at zero.
    track.n_points = 0;
    track.n_contours = 0;
    FT_Stroker_Export(pen, &track);
    Fill(track, coverage);
    FT_Outline_Done(library, &track);
}

} // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    return Singletons::Get<GlyphAtlas>();
}

GlyphAtlas::Picture GlyphAtlas::Find(const Key& key) {
    if (const auto found = m_pictures.find(key); found != m_pictures.end())
        return found->second;
    // Rasterising may empty m_pictures, so the new picture goes in only afterwards. Empty pictures
    // are stored too, which saves loading a blank glyph again.
    Picture picture = Rasterise(key);
    m_pictures.emplace(key, picture);
    return picture;
}

GlyphAtlas::Picture GlyphAtlas::Rasterise(const Key& key) {
    FT_Face face = key.font->face;
    key.font->SetPixelSize(key.pixels);
    if (FT_Load_Glyph(face, key.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->outline.n_points == 0)
        return {};
    FT_Outline& outline = face->glyph->outline;
    if (key.font->thin) {
        const auto strength = static_cast<FT_Pos>(Thickening * static_cast<float>(key.pixels * UnitsPerPixel));
        FT_Outline_Embolden(&outline, strength);
        // Emboldening pushes the shape to the right and up, so half of it is taken back to keep
        // the glyph centred. At 32 pixels the strength is 61 units, a little under a pixel.
        FT_Outline_Translate(&outline, -strength / 2, -strength / 2);
    }

    // A growth of 6 quarters becomes 96 units, or 1.5 pixels.
    const int radius = key.growth * UnitsPerPixel / GrowthPerPixel;
    Coverage coverage = RoomFor(outline, radius);
    if (coverage.size.x > PageSize || coverage.size.y > PageSize)
        return {};
    Fill(outline, coverage);
    if (radius > 0)
        Stroke(outline, radius, coverage);

    // This may replace m_page, so it has to come before the write and before the page is put in
    // the picture.
    const Vec2Int topLeft = Allocate(coverage.size);
    m_page->Write(topLeft, coverage.size, coverage.values);
    // Texture rows run downwards, so the corner that goes with the rect's bottom left has the
    // larger v.
    const Vec2 uvMin = Vec2(topLeft.x, topLeft.y + coverage.size.y) / Vec2(PageSize);
    const Vec2 uvMax = Vec2(topLeft.x + coverage.size.x, topLeft.y) / Vec2(PageSize);
    return {m_page, Rect::FromCorners(coverage.bottomLeft, coverage.bottomLeft + coverage.size),
            Rect::FromCorners(uvMin, uvMax)};
}

Vec2Int GlyphAtlas::Allocate(Vec2Int size) {
    // Rounding up lets glyphs of similar height share a shelf: 17 to 24 all give 24. The page size
    // is a multiple of the step, so a glyph that fits the page still does once rounded.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + size.x <= PageSize)
            return {std::exchange(shelf.used, shelf.used + size.x), shelf.top};
    }
    int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (!m_page || top + height > PageSize) {
        StartPage();
        top = 0;
    }
    m_shelves.push_back({top, height, size.x});
    return {0, top};
}

void GlyphAtlas::StartPage() {
    // The page after the sixth drops every cached picture and counts as the first again. Dropped
    // glyphs are rasterised anew when next asked for.
    if (++m_pageCount > MostPages) {
        m_pictures.clear();
        m_pageCount = 1;
    }
    m_shelves.clear();
    m_page = Texture::CreateCoverage(Vec2Int(PageSize));
}

} // namespace engine
