#pragma once

#include "engine/scene/Component.h"

namespace board {
class StageData;
}

namespace level {

class BlockAreaGame;

// Draws the playing field: a chequered fill, and around it a closed rim that is pieced together from quarter cells.
class Match3BlockBackground : public engine::Component {
public:
    void Init(const BlockAreaGame& blockArea);
    // Draws it again from the level's grid.
    void Refresh();
    void Release();

    // The sprite of the left or right (m) and upper or lower (n) quarter of a cell; empty for none.
    static std::string_view QuarterSprite(const board::StageData& stage, int i, int j, int m, int n);

private:
    // Null once released.
    const BlockAreaGame* m_blockArea = nullptr;
};

} // namespace level
