#pragma once

#include <iterator>
#include <stdexcept>
#include <vector>

namespace core {

class GameExtension {
public:
    // A copy of one row of an array of arrays.
    template <class Grid>
    static auto GetRow(const Grid* grid, int row) {
        if (!grid)
            throw std::invalid_argument("Not supported for managed types.");
        const auto& cells = grid->at(row);
        return std::vector(std::begin(cells), std::end(cells));
    }
};

} // namespace core
