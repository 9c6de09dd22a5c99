/*
 * Draws a sprite, or the material's texture in its place, over a rectangle found from the draw
 * mode, size and pivot. UnflippedBounds gives that rectangle; LocalBounds mirrors it into an
 * ordinary box for WorldBounds, while Draw mirrors it by negating its sides.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

Vec2 SpriteRenderer::Size() const {
    if (m_size != Vec2(Unset))
        return m_size;
    return m_sprite ? m_sprite->Bounds().Size() : Vec2(1);
}

Rect SpriteRenderer::UnflippedBounds() const {
    // A simple sprite ignores m_size; without a sprite, the size counts in every mode.
    if (m_sprite && m_drawMode == SpriteDrawMode::Simple)
        return m_sprite->Bounds();
    const Vec2 size = Size();
    const Vec2 corner = -size * (m_sprite ? m_sprite->Pivot() : Vec2(0.5f));
    return Rect::FromCorners(corner, corner + size);
}

Rect SpriteRenderer::LocalBounds() const {
    Rect bounds = UnflippedBounds();
    // A span from -1 to 3 becomes -3 to 1: the old far edge, negated, is the new near one.
    if (m_flipX)
        bounds.x = -bounds.Max().x;
    if (m_flipY)
        bounds.y = -bounds.Max().y;
    return bounds;
}

std::optional<Rect> SpriteRenderer::WorldBounds() {
    return TransformedBox(Owner().LocalToWorld(), LocalBounds());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (m_color.a <= 0)
        return;
    Rect rect = UnflippedBounds();
    if (m_flipX)
        rect = {-rect.x, rect.y, -rect.width, rect.height};
    if (m_flipY)
        rect = {rect.x, -rect.y, rect.width, -rect.height};

    if (const std::shared_ptr<Texture> texture =
            SharedMaterial() ? SharedMaterial()->GetTexture("_Texture") : nullptr) {
        // This takes precedence over the sprite and the draw mode. The whole texture is used, with
        // a negative height as in Sprite::Uv, since its rows count from the top.
        list.AddQuad(texture.get(), rect, {0, 1, 1, -1}, m_color);
        return;
    }
    if (!m_sprite)
        return;
    switch (m_drawMode) {
    case SpriteDrawMode::Simple:
        list.AddSprite(*m_sprite, rect, m_color);
        break;
    case SpriteDrawMode::Sliced:
        // Units to a logical pixel: at 100 pixels per unit, a border of 10 is 0.1 units.
        list.AddSliced(*m_sprite, rect, m_color, 1 / m_sprite->PixelsPerUnit());
        break;
    case SpriteDrawMode::Tiled:
        list.AddTiled(*m_sprite, rect, m_color, 1 / m_sprite->PixelsPerUnit());
        break;
    }
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", m_sprite);
    fields("color", m_color);
    fields("flipX", m_flipX);
    fields("flipY", m_flipY);
    fields("drawMode", m_drawMode);
    fields("size", m_size);
}

} // namespace engine
