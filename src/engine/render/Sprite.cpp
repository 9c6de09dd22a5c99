/*
 * Works out a sprite's logical size, content fractions and texture coordinates once, in the
 * constructor, so that the getters only read them.
 */
#include "engine/render/Sprite.h"

#include "engine/util/Checked.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, const SpriteShape& shape)
    : m_texture(std::move(texture)), m_shape(shape) {
    // Written as a negated whole so that a NaN, which fails every comparison, is refused too.
    if (!(shape.rasterScale > 0 && shape.pixelsPerUnit > 0 && shape.texels.width >= 0 && shape.texels.height >= 0))
        throw std::invalid_argument("A sprite's size and scales must be positive");

    // Texels 200 wide at a rasterScale of 2 hold 100 logical pixels; with 10 trimmed on each side,
    // the width is 120.
    const Vec2 held = shape.texels.Size() / shape.rasterScale;
    const Vec2 margin(shape.trim.left, shape.trim.bottom);
    m_size = margin + held + Vec2(shape.trim.right, shape.trim.top);
    // A zero side would mean dividing by zero, so such a sprite keeps the default m_content.
    if (m_size.x > 0 && m_size.y > 0)
        m_content = Rect::FromCorners(margin / m_size, (margin + held) / m_size);

    const Vec2 page = Require(m_texture).Size();
    m_uv = Rect::FromCorners(Vec2(shape.texels.x, shape.texels.Max().y) / page,
                             Vec2(shape.texels.Max().x, shape.texels.y) / page);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    const Rect all = Rect::FromCorners(Vec2(0), Require(texture).Size());
    auto sprite = std::make_shared<Sprite>(std::move(texture),
                                           SpriteShape{.texels = all, .pivot = pivot, .pixelsPerUnit = pixelsPerUnit});
    // The name is read through the sprite because the texture pointer has been moved into it.
    sprite->SetName(sprite->GetTexture()->Name());
    return sprite;
}

Rect Sprite::Bounds() const {
    const Vec2 size = m_size / m_shape.pixelsPerUnit;
    return {-m_shape.pivot.x * size.x, -m_shape.pivot.y * size.y, size.x, size.y};
}

} // namespace engine
