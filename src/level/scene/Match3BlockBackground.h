#pragma once

#include "board/model/Grid.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace board {
class StageData;
}

namespace engine {
class SpriteAtlas;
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

    static constexpr std::string_view ZoneAtlasName = "Match3Atlas_GameZone";

    // The sprite of the left or right (m) and upper or lower (n) quarter of a cell; empty for none.
    static std::string_view QuarterSprite(const board::StageData& stage, int i, int j, int m, int n);

private:
    void DestroyPieces();

    const BlockAreaGame* m_blockArea = nullptr;
    const board::StageData* m_stageData = nullptr;
    // The level's cell grid as the last refresh read it.
    board::Grid<int> m_grids;
    std::shared_ptr<engine::SpriteAtlas> m_atlas;
    // The quarters and the darker cells of the last refresh.
    std::vector<engine::NodeHandle> m_gridAngles;
    std::vector<engine::NodeHandle> m_gridAddSprites;
    bool m_isReleased = false;
};

} // namespace level
