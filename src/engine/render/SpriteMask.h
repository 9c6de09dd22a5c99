#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// An unseen shape, the opaque half of a sprite, that shows or hides the renderers which ask for it by their
// MaskInteraction. Inside a sorting group it reaches only that group. Without a sprite it is a box of `size`.
// Fields: sprite, size, customRange, backOrder, frontOrder.
class SpriteMask : public Component {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    void SetSize(Vec2 size) { m_size = size; }

    // With a custom range it reaches only the orders above the back one, up to the front one. Setting either end
    // turns the range on.
    int BackSortingOrder() const { return m_backOrder; }
    void SetBackSortingOrder(int order);
    int FrontSortingOrder() const { return m_frontOrder; }
    void SetFrontSortingOrder(int order);
    bool Reaches(int order) const { return !m_customRange || (order > m_backOrder && order <= m_frontOrder); }

    Rect WorldBounds() const;
    void DrawShape(DrawList& list) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Rect LocalBounds() const;

    std::shared_ptr<Sprite> m_sprite;
    Vec2 m_size{0};
    int m_backOrder = 0;
    int m_frontOrder = 0;
    bool m_customRange = false;
};

} // namespace engine
