/*
 * Raises the exception for a cell outside the grid, naming its coordinates.
 */
#include "board/model/Grid.h"

#include <fmt/format.h>

#include <stdexcept>

namespace board {

void ThrowOffGrid(int x, int y) {
    throw std::out_of_range(fmt::format("Cell ({}, {}) is off the board", x, y));
}

} // namespace board
