#include "map/routing/MapRoutingGrid.h"

#include "engine/scene/Fields.h"
#include "map/routing/AreaData.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapRoutingGrid);

void MapRoutingGrid::CheckInitDetail() {
    if (detail.size() != static_cast<size_t>(SetDivide * SetDivide))
        detail.assign(SetDivide * SetDivide, true);
}

void MapRoutingGrid::Describe(Fields& fields) {
    fields("isRouting", isRouting);
    fields("x", x);
    fields("y", y);
    fields("detail", detail);
}

} // namespace map
