/*
 * Keeps a mask's shape and the orders it reaches, and draws the shape in plain white on request.
 * DrawShape and WorldBounds both start from LocalBounds and the owner's transform, so the box
 * matches what is drawn.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/LiveSet.h"
#include "engine/scene/Node.h"

namespace engine {

REGISTER_COMPONENT(SpriteMask);

void SpriteMask::SetBackSortingOrder(int order) {
    m_backOrder = order;
    // Until this is set, Reaches accepts every order. An end that was never set stays 0: a back
    // order of -5 alone reaches -4 to 0.
    m_customRange = true;
}

void SpriteMask::SetFrontSortingOrder(int order) {
    m_frontOrder = order;
    m_customRange = true;
}

Rect SpriteMask::LocalBounds() const {
    // The sprite's own bounds win over m_size, which counts only for the box, centred on the
    // object.
    return m_sprite ? m_sprite->Bounds() : Rect::FromCorners(-m_size / 2.0f, m_size / 2.0f);
}

Rect SpriteMask::WorldBounds() const {
    return TransformedBox(Owner().LocalToWorld(), LocalBounds());
}

void SpriteMask::DrawShape(DrawList& list) const {
    list.SetTransform(Owner().LocalToWorld());
    if (m_sprite)
        list.AddSprite(*m_sprite, LocalBounds(), Color::White());
    else
        list.AddRect(LocalBounds(), Color::White());
}

void SpriteMask::Describe(Fields& fields) {
    fields("sprite", m_sprite);
    fields("size", m_size);
    fields("customRange", m_customRange);
    fields("backOrder", m_backOrder);
    fields("frontOrder", m_frontOrder);
}

void SpriteMask::OnEnable() {
    LiveSet<SpriteMask>::Add(this);
}

void SpriteMask::OnDisable() {
    LiveSet<SpriteMask>::Remove(this);
}

} // namespace engine
