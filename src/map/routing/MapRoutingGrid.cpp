/*
 * Registers the component, exposes its four fields by name, and gives it a fully open pattern
 * where needed.
 */
#include "map/routing/MapRoutingGrid.h"

#include "engine/scene/Fields.h"
#include "map/routing/AreaData.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapRoutingGrid);

void MapRoutingGrid::CheckInitDetail() {
    constexpr size_t DetailCells = std::tuple_size_v<DetailPattern>;
    // A list of any other length than 25 is replaced whole, not padded.
    if (detail.size() != DetailCells)
        detail.assign(DetailCells, true);
}

void MapRoutingGrid::Describe(Fields& fields) {
    fields("isRouting", isRouting);
    fields("x", x);
    fields("y", y);
    fields("detail", detail);
}

} // namespace map
