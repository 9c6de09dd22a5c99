/*
 * Writes two lists of grid points into the routing grid, closing one and opening the other, and on
 * destruction writes the opposite values if restoreChangeDestroy is set.
 */
#include "map/routing/RoutingChange.h"

#include "engine/scene/Fields.h"
#include "map/routing/MapRoutingManager.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(RoutingChange);

namespace {

// The casts cut towards zero, so (3.9, 7.2) changes tile (3, 7).
void Apply(const std::vector<Vec2>& points, bool walkable) {
    MapRoutingManager& routing = MapRoutingManager::Instance();
    for (const Vec2& point : points)
        routing.ChangeRouting(static_cast<int>(point.x), static_cast<int>(point.y), walkable);
}

} // namespace

void RoutingChange::Describe(Fields& fields) {
    fields("disableRouting", disableRouting);
    fields("enableRouting", enableRouting);
    fields("restoreChangeDestroy", restoreChangeDestroy);
}

// Opening comes last, so a tile in both lists ends up walkable.
void RoutingChange::DoRoutingChange() const {
    Apply(disableRouting, false);
    Apply(enableRouting, true);
}

void RoutingChange::OnDestroy() {
    if (!restoreChangeDestroy)
        return;
    // No earlier state is remembered: a listed tile gets the opposite value, whatever it was
    // before.
    Apply(enableRouting, false);
    Apply(disableRouting, true);
}

} // namespace map
