/*
 * Keeps a rectangle's cell mask, which the constructors taking sizes leave empty until Map fills
 * it, so reads and writes here go through Map first.
 */
#include "board/model/Area.h"

#include "core/base/Debug.h"
#include "engine/util/Checked.h"

#include <string>

namespace board {

// The sizes are initialised before m_map, so they are read before the move empties map.
Area::Area(Shape map)
    : width(engine::Count(map)), height(map.empty() ? 0 : engine::Count(map.front())), m_map(std::move(map)) {}

const Area::Shape& Area::Map() {
    if (m_map.empty())
        m_map.assign(width, std::vector<bool>(height, true));
    return m_map;
}

void Area::SetActive(int x, int y, bool active) {
    Map();
    m_map.at(x).at(y) = active;
}

void Area::Show() {
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += Map().at(x).at(y) ? " 1" : " 0";
        core::Debug::Log(row);
    }
}

} // namespace board
