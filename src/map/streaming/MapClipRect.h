#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <vector>

namespace map {

// The cells that the tools give a streamed object. The game reads the cells of its tree nodes instead.
class MapClipGrid : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<engine::Vec2Int> gridList;
};

// The rectangle within which an object draws, for the tools that work out its cells.
class MapClipRect : public engine::Component {
public:
    // Centred on the object, shifted by `center`, with no depth.
    engine::Rect GetBounds() const;

    void Describe(engine::Fields& fields) override;

    engine::Vec2 center{0};
    engine::Vec2 size{0};
    bool isCustomRect = false;
};

} // namespace map
