#pragma once

#include "board/model/Grid.h"

#include <vector>

namespace board {

// A rectangle of cells: the shape of an element that covers several, or the place of an item under the ice.
class Area {
public:
    // Which cells of the rectangle belong to the shape, as [x][y].
    using Shape = std::vector<std::vector<bool>>;

    explicit Area(int edge) : Area(edge, edge) {}
    Area(int columns, int rows) : Area({0, 0}, columns, rows) {}
    Area(Position leftTop, int columns, int rows) : pos(leftTop), width(columns), height(rows) {}
    explicit Area(Shape map);

    bool Greater(int edge) const { return width > edge || height > edge; }

    // The cells of a rectangle of this size whose top-left cell is `leftTop`.
    CellRange CellsAt(Position leftTop) const { return {leftTop, width, height}; }

    // Full until SetActive says otherwise.
    const Shape& Map();
    void SetActive(int x, int y, bool active);
    // Draws the shape in the log.
    void Show();

    Position pos;
    int width = 0;
    int height = 0;

private:
    Shape m_map;
};

} // namespace board
