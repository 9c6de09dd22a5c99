#pragma once

#include "board/model/TBlockColor.h"

#include <functional>

namespace board {

// Flies a collected piece to the element that takes it. Level play implements it. The element changes only when the
// flight lands, so flights have to run without a screen too.
class CollectFlights {
public:
    // Gets the flight's collect index, which the elements ignore.
    using Landed = std::function<void(int)>;

    virtual ~CollectFlights() = default;

    virtual void CollectAnimToGameAreaNormal(TBlockColor color, int x, int y, int toX, int toY, Landed landed) = 0;
    virtual void FlowerToFlowerCollector(TBlockColor flower, int x, int y, int toX, int toY, Landed landed) = 0;
};

} // namespace board
