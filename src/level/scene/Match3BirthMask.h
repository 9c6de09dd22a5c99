#pragma once

#include "engine/scene/Component.h"

namespace level {

class BlockAreaGame;

// Hides pieces while they slide onto the board, or off it through a portal.
class Match3BirthMask : public engine::Component {
public:
    void Init(const BlockAreaGame& blockArea);
    void Clear();
    void AddMask(const BlockAreaGame& blockArea, int x, int y);
};

} // namespace level
