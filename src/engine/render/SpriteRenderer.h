#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

NAMED_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);

// Draws a sprite around its object. Without a sprite it draws nothing, unless its material has a "_Texture", which then
// covers `size`. Fields: sprite, color, flipX, flipY, drawMode, size, and those of Renderer.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    SpriteDrawMode DrawMode() const { return m_drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_drawMode = mode; }
    // In units; a simple sprite is drawn at its own size instead. Until one is set it is the sprite's.
    Vec2 Size() const;
    void SetSize(Vec2 size) { m_size = size; }

    // What it covers in its object's space.
    Rect LocalBounds() const;

    std::optional<Rect> WorldBounds() override;
    void Draw(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    static constexpr float Unset = -1;

    Rect UnflippedBounds() const;

    std::shared_ptr<Sprite> m_sprite;
    Color m_color;
    Vec2 m_size{Unset};
    SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
