#pragma once

#include "board/model/Grid.h"
#include "engine/util/Handle.h"
#include "engine/util/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SpriteAtlas;
}

namespace level {

class BlockAreaGame;

// Draws a region of cells as one sheet: a tile on each cell inside, and a border of quarter tiles on the cells around.
class AutoEdgeAreaBoard {
public:
    // The region is where `map` is not zero. The sprites are those of the atlas "Match3Atlas_" + `blockName`.
    AutoEdgeAreaBoard(const BlockAreaGame& blockArea, const board::Grid<int>& map, engine::NodeHandle objParent,
                      std::string blockName);

    void Refresh();
    // The cell and its eight neighbours.
    void Refresh(int x, int y);
    void Release();
    void Release(int x, int y);

    void SetHighLight(int x, int y);
    void HideHighLight(int x, int y);

    // False off the grid.
    bool Map(int x, int y) const;
    bool Map(board::Position p) const { return Map(p.x, p.y); }

private:
    struct Tile {
        board::Position cell;
        bool isCenter;
        engine::NodeHandle node;
    };

    void CalGrid(board::Position cell);
    engine::NodeHandle MakeTile(const std::string& name, const std::string& sprite);
    void CreateCenterObject(board::Position cell);
    engine::Vec3 CalQuarterPos(board::Position cell, board::TDirection corner) const;
    void CreateCornerObject(board::Position cell, board::TDirection corner);
    int GetCornerSpriteNameId(board::Position cell, board::TDirection corner) const;
    void SetCenterOrder(board::Position cell, int baseOrder);

    const BlockAreaGame& m_blockArea;
    const board::Grid<int>& m_map;
    engine::NodeHandle m_objParent;
    std::string m_blockName;
    std::shared_ptr<engine::SpriteAtlas> m_atlas;
    std::vector<Tile> m_obj;
};

} // namespace level
