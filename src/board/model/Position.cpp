/*
 * Steps a position in place through the direction table and measures straight-line distance in
 * cells.
 */
#include "board/model/Position.h"

#include <cmath>

namespace board {

Position Position::GoOneStep(TDirection dir) {
    return *this = *this + direction.at(engine::ToInt(dir));
}

float Position::Distance(Position other) const {
    return std::sqrt(static_cast<float>(GetSqrtDistance(*this, other)));
}

} // namespace board
