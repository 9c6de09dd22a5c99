#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// Cuts the widgets under an object to its rectangle or, with `useSprite`, to the shape of its Image. The pointer is
// kept out of what lies beyond the rectangle.
class Mask : public Widget {
public:
    // Whether the object's own graphic is drawn too.
    bool ShowsGraphic() const { return m_showGraphic; }
    void SetShowGraphic(bool show) { m_showGraphic = show; }
    bool UsesSprite() const { return m_useSprite; }

    void Describe(Fields& fields) override;
    bool LetsPointerIn(Vec3 world) override { return Box().ContainsWorldPoint(world); }

private:
    bool m_showGraphic = true;
    bool m_useSprite = false;
};

} // namespace engine
