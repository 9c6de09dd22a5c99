#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace map {

// One tile as the tools edit it: walkable or not, with its detail cells. The game reads the routing files instead.
class MapRoutingGrid : public engine::Component {
public:
    // Gives a tile without a pattern one that is walkable throughout.
    void CheckInitDetail();

    void Describe(engine::Fields& fields) override;

    bool isRouting = false;
    int x = 0;
    int y = 0;
    std::vector<bool> detail;
};

} // namespace map
