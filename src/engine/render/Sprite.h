#pragma once

#include "engine/render/Texture.h"

namespace engine {

// Distances in from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Insets&) const = default;
};

// Where a sprite lies in its texture and how it is measured. The game sees only logical pixels, the size at which the
// picture was authored; the texture may hold it finer or coarser, and without its empty margins.
struct SpriteShape {
    // In texture pixels, with x and y counted from the top left.
    Rect texels;
    // Texture pixels to a logical pixel.
    float rasterScale = 1;
    // The empty margins that were cut off, in logical pixels.
    Insets trim;
    // The edges that keep their size when the sprite is sliced, in logical pixels from its untrimmed edges.
    Insets border;
    // As fractions of the untrimmed size, from the bottom left.
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 1;
    // Every texel that drawing it may sample, those just around it included, has the same opaque colour, so that any
    // part of it draws as any other.
    bool plain = false;
};

// A named part of a texture.
class Sprite : public Asset {
public:
    static constexpr std::string_view Kind = "sprite";

    Sprite(std::shared_ptr<Texture> texture, const SpriteShape& shape);

    // The whole texture, under its name.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f),
                                               float pixelsPerUnit = 1);

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    const SpriteShape& Shape() const { return m_shape; }

    // In logical pixels, margins included.
    Vec2 Size() const { return m_size; }
    Vec2 Pivot() const { return m_shape.pivot; }
    const Insets& Border() const { return m_shape.border; }
    bool HasBorder() const { return m_shape.border != Insets(); }
    float PixelsPerUnit() const { return m_shape.pixelsPerUnit; }
    // In units, around the pivot.
    Rect Bounds() const;

    // The part that the texture holds, as fractions of Size from the bottom left.
    const Rect& Content() const { return m_content; }
    // The texture coordinates of that part, from its bottom left; so the height is negative.
    const Rect& Uv() const { return m_uv; }

private:
    std::shared_ptr<Texture> m_texture;
    SpriteShape m_shape;
    Vec2 m_size;
    Rect m_content;
    Rect m_uv;
};

} // namespace engine
