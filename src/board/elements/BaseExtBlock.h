#pragma once

#include "board/model/Position.h"

namespace board {

// What an element's logic remembers about one element. Kinds with more state derive from it.
struct BaseExtBlock {
    BaseExtBlock() = default;
    BaseExtBlock(const BaseExtBlock&) = default;
    BaseExtBlock& operator=(const BaseExtBlock&) = default;
    virtual ~BaseExtBlock() = default;

    // The top-left cell now, and where it was before any conveyor moved it.
    Position runtimePos;
    Position oriPos;
};

} // namespace board
