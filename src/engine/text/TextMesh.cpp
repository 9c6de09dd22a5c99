/*
 * Turns a laid-out text into textured quads and adds them to a draw list. Draw has BuildQuads make
 * the quads again when the density or the outline width changes, and otherwise reuses them.
 * Colour, fade, grey and shadow are worked out on each call, so animating them costs no rebuild.
 * The layout itself is not compared, so another layout at the same density would show the old
 * quads.
 */
#include "engine/text/TextMesh.h"

#include "engine/render/DrawList.h"

namespace engine {

namespace {

constexpr float ItalicSlant = 0.2f;
// Glyphs do not sit on whole pixels, so small ones are rasterised finer than they show.
constexpr float Oversampling = 1.5f;
constexpr float LargestOversampled = 96;
constexpr float SizesPerOctave = 4;
constexpr float SmallestPixelSize = 8;

// Only a few sizes are ever rasterised, so that texts share their glyphs.
int RasterSize(float shownPixels) {
    // A glyph shown at 20 pixels wants 30, which rounds to step 20 and so to size 32. One shown at
    // 80 wants 96 instead of 120 and gets 91.
    const float wanted = std::max(shownPixels, std::min(shownPixels * Oversampling, LargestOversampled));
    const float step = std::round(std::log2(std::max(wanted, SmallestPixelSize)) * SizesPerOctave);
    const float size = std::round(std::exp2(step / SizesPerOctave));
    // BuildQuads stretches a capped glyph through unitsPerPixel, so it keeps its size and loses
    // only sharpness.
    return static_cast<int>(std::min(size, static_cast<float>(GlyphAtlas::LargestPixelSize)));
}

Color Toned(Color color, const TextMesh::Look& look) {
    const float alpha = color.a * look.alpha;
    if (!look.grey)
        return color.WithAlpha(alpha);
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {luma, luma, luma, alpha};
}

} // namespace

void TextMesh::Draw(DrawList& list, const TextLayout& layout, Vec2 topLeft, float density, const Look& look) {
    const TextEffects& effects = look.effects;
    if (density != m_density || effects.outline != m_outlineWidth) {
        m_density = density;
        m_outlineWidth = effects.outline;
        m_fill = BuildQuads(layout, density, 0);
        m_outline = effects.outline > 0 ? BuildQuads(layout, density, effects.outline) : std::vector<Quad>();
    }

    // What lies behind the letters fades faster than they do, or it would show through them.
    const Color behind = Color::White().WithAlpha(look.alpha);
    if (effects.shadow != Vec2(0)) {
        // With an outline the shadow takes the outline's wider shape. Shadows go in first, then
        // outlines, then letters, so that no glyph's surroundings cover its neighbour.
        for (const Quad& quad : m_outline.empty() ? m_fill : m_outline)
            Emit(list, quad, topLeft + effects.shadow, Toned(effects.shadowColor * behind, look));
    }
    for (const Quad& quad : m_outline)
        Emit(list, quad, topLeft, Toned(effects.outlineColor * behind, look));
    for (const Quad& quad : m_fill)
        Emit(list, quad, topLeft, Toned(quad.color.value_or(look.color), look));
}

std::vector<TextMesh::Quad> TextMesh::BuildQuads(const TextLayout& layout, float density, float growth) {
    std::vector<Quad> quads;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const int pixels = RasterSize(glyph.size * density);
        const float unitsPerPixel = glyph.size / static_cast<float>(pixels);
        // From layout units to raster pixels: size 40 at density 1 is rastered at 64, so an
        // outline of 2 is 3.2 pixels before GrowthPerPixel scales it.
        const int steps = static_cast<int>(std::round(growth / unitsPerPixel * GlyphAtlas::GrowthPerPixel));
        GlyphAtlas::Picture picture = GlyphAtlas::Instance().Find({glyph.font, glyph.index, pixels, steps});
        if (!picture.texture)
            continue;
        const Vec2 min = picture.rect.Min();
        const Vec2 max = picture.rect.Max();
        std::array<Vec2, 4> corners{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
        // The slant pivots on the baseline: a corner 10 pixels above it moves 2 pixels right, one
        // below it moves left.
        for (Vec2& corner : corners)
            corner = glyph.position + (corner + Vec2(glyph.italic ? corner.y * ItalicSlant : 0, 0)) * unitsPerPixel;
        quads.push_back({std::move(picture), corners, glyph.color});
    }
    return quads;
}

void TextMesh::Emit(DrawList& list, const Quad& quad, Vec2 origin, Color color) {
    const Vec2 min = quad.picture.uv.Min();
    const Vec2 max = quad.picture.uv.Max();
    const PackedColor packed = Pack(color);
    list.AddQuad(quad.picture.texture.get(), {Vertex{origin + quad.corners[0], min, packed},
                                              Vertex{origin + quad.corners[1], {max.x, min.y}, packed},
                                              Vertex{origin + quad.corners[2], max, packed},
                                              Vertex{origin + quad.corners[3], {min.x, max.y}, packed}});
}

} // namespace engine
