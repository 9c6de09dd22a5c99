#pragma once

#include "board/model/Position.h"
#include "engine/util/Math.h"

#include <vector>

namespace level {

// Something whose elements ride on the conveyors.
class IMatch3TransporterMoveLayer {
public:
    virtual ~IMatch3TransporterMoveLayer() = default;

    // While a shift runs. The scale is a factor on the element's size at rest.
    virtual void UpdatePositionTransporter(int x, int y, engine::Vec3 pos) = 0;
    virtual void UpdateScaleTransporter(int x, int y, engine::Vec3 scale) = 0;
    // The shift has ended: the elements now belong to the next cell.
    virtual void MoveBlock(const std::vector<std::vector<board::Position>>& transporter) = 0;
};

} // namespace level
