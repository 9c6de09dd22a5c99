/*
 * Draws a texture, or a region of it, as one quad in the object's rectangle, tinted and faded by
 * its own colour and the painter's alpha.
 */
#include "engine/widgets/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Painter.h"

namespace engine {

REGISTER_COMPONENT(RawImage);

void RawImage::SetNativeSize() {
    if (m_texture)
        Box().SetSize(Vec2(m_texture->Size()) * m_region.Size());
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", m_texture);
    fields("region", m_region);
    fields("keepAspect", m_keepAspect);
}

void RawImage::Paint(Painter& painter) {
    if (!m_texture)
        return;
    const Rect room = Box().LocalRect();
    // The proportions are those of the region: the left half of a 200 by 100 texture is square.
    const Rect rect = m_keepAspect ? FitInside(room, Vec2(m_texture->Size()) * m_region.Size()) : room;
    // Flips v: a region with y 0.25 and height 0.5 runs from 0.75 to 0.25.
    const Rect uv{m_region.x, 1 - m_region.y, m_region.width, -m_region.height};
    painter.Begin(Owner(), IsGrey() || painter.IsGrey() ? Painter::Ink::Grey : Painter::Ink::Plain)
        .AddQuad(m_texture.get(), rect, uv, GetColor().WithAlpha(Alpha() * painter.Alpha()));
}

} // namespace engine
