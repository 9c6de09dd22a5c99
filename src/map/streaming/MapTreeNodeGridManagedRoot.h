#pragma once

#include "map/streaming/MapTreeNode.h"

namespace map {

// A leaf on any set of cells, which is visible while one of them is in view.
class MapGridManagedNode : public MapTreeNode {
public:
    // A cell, x and y.
    using GridInfo = engine::Vec2Int;

    void SetVisible(bool shown);
    void ChangeVisibleGridNum(int change);

    void Describe(engine::Fields& fields) override;

    std::vector<GridInfo> gridList;
    // Of its cells, those in view.
    int visibleGridsNum = 0;

private:
    void OnTreeNodeInited() override { SetRefObjectVisble(visible); }
    void ProcessVisibilitySubNodes(engine::Vec2Int, const GridView&) override {}
    void OnSwitchedOff() override { visibleGridsNum = 0; }
};

// Drives MapGridManagedNode children from a table of cells, centred on the map's origin. A pass touches only the cells
// of the old and the new view.
class MapTreeNodeGridManagedRoot : public MapTreeNode {
public:
    struct Grid {
        std::vector<engine::Handle<MapGridManagedNode>> list;
        bool isVisible = false;
        // Scratch of the current pass.
        bool changeVisible = false;
    };

    void InitGrids();
    // Cells outside the table are left out.
    void AddNodeToGrid(engine::Handle<MapGridManagedNode> node);
    void NotifyGridNodesVisibleChanged(const Grid& grid);

    // The cell of gridMap[0][0].
    int _mapStartX = 0;
    int _mapStartY = 0;
    // By x, then y.
    std::vector<std::vector<Grid>> gridMap;
    // The view of the previous pass, within the table; empty before the first.
    int _lastGridLeft = 0;
    int _lastGridRight = -1;
    int _lastGridTop = 0;
    int _lastGridBottom = -1;

private:
    void Awake() override { InitGrids(); }
    void ProcessVisibilitySubNodes(engine::Vec2Int origin, const GridView& view) override;
    void OnSwitchedOff() override;
    GridView Table() const;
    GridView LastView() const { return {_lastGridLeft, _lastGridRight, _lastGridTop, _lastGridBottom}; }
    void SetLastView(const GridView& view);
    // Null outside the table.
    Grid* GridAt(int cellX, int cellY);
};

} // namespace map
