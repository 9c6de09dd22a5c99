#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A ribbon through some points, with a sprite stretched along it from left to right. Its width is in world units.
// Fields: points, worldSpace, loop, width, endWidth, color, endColor (both as at the start unless given), sprite, and
// those of Renderer.
class LineRenderer : public Renderer {
public:
    const std::vector<Vec3>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec3> points) { m_points = std::move(points); }
    // Throws for a point that is not there. A new line has two.
    void SetPoint(int index, Vec3 point) { m_points.at(index) = point; }

    void SetWorldSpace(bool worldSpace) { m_worldSpace = worldSpace; }
    void SetLoop(bool loop) { m_loop = loop; }
    void SetWidth(float width) { m_width = width; }
    void SetColor(Color color) { m_color = color; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }

    void Draw(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    std::vector<Vec2> WorldPath() const;

    std::vector<Vec3> m_points{Vec3(0), Vec3(0)};
    std::shared_ptr<Sprite> m_sprite;
    float m_width = 4;
    std::optional<float> m_endWidth;
    Color m_color;
    std::optional<Color> m_endColor;
    bool m_worldSpace = true;
    bool m_loop = false;
};

} // namespace engine
