/*
 * Holds cell lists and draw rectangles from scene data, and works out such a rectangle from its
 * object's position.
 */
#include "map/streaming/MapClipRect.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapClipGrid);
REGISTER_COMPONENT(MapClipRect);

void MapClipGrid::Describe(Fields& fields) {
    fields("gridList", gridList);
}

void MapClipRect::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
    fields("isCustomRect", isCustomRect);
}

Rect MapClipRect::GetBounds() const {
    // At (100, 50), with center (10, 0) and size (40, 20), it spans (90, 40) to (130, 60).
    const Vec2 middle = Vec2(Owner().Position()) + center;
    return Rect::FromCorners(middle - size / 2.0f, middle + size / 2.0f);
}

} // namespace map
