#pragma once

#include "board/model/Grid.h"

#include <vector>

namespace board {

// A rectangle somewhere inside which a bread or a salmon lies under the ice.
struct RandArea {
    // Level files hold three packed numbers an area. Any other length gives no areas.
    static std::vector<RandArea> ParseData(const std::vector<int>& data);
    static std::vector<int> ParseData(const std::vector<RandArea>& areas);

    bool Contains(int x, int y) const { return CellRange(leftTop, size.x, size.y).Contains({x, y}); }

    Position leftTop;
    Position size;
    // The size of the item.
    Position collectSize;
};

} // namespace board
