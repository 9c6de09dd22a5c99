/*
 * Converts areas from and to the flat number lists of level files, in the order corner, area size,
 * item size.
 */
#include "board/data/RandArea.h"

namespace board {

std::vector<RandArea> RandArea::ParseData(const std::vector<int>& data) {
    std::vector<RandArea> areas;
    if (data.size() % 3 != 0)
        return areas;
    // Six numbers give two areas, from entries 0 to 2 and 3 to 5.
    for (size_t i = 0; i < data.size(); i += 3)
        areas.push_back({Position(data[i]), Position(data[i + 1]), Position(data[i + 2])});
    return areas;
}

std::vector<int> RandArea::ParseData(const std::vector<RandArea>& areas) {
    std::vector<int> data;
    for (const RandArea& area : areas)
        data.insert(data.end(), {area.leftTop.ToInt(), area.size.ToInt(), area.collectSize.ToInt()});
    return data;
}

} // namespace board
