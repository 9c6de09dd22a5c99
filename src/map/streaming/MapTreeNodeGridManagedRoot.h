#pragma once

#include "map/streaming/MapTreeNode.h"

namespace map {

// A leaf on any set of cells, which is visible while one of them is in view.
class MapGridManagedNode : public MapTreeNode {
public:
    void SetVisible(bool shown);
    void ChangeVisibleGridNum(int change);

    void Describe(engine::Fields& fields) override;

    std::vector<engine::Vec2Int> gridList;

private:
    void OnTreeNodeInited() override { SetRefObjectVisble(visible); }
    void ProcessVisibilitySubNodes(engine::Vec2Int, const GridView&) override {}
    void OnSwitchedOff() override { m_visibleGridsNum = 0; }

    int m_visibleGridsNum = 0;
};

// Drives MapGridManagedNode children from a table of cells, centred on the map's origin. A pass touches only the cells
// that entered or left the view.
class MapTreeNodeGridManagedRoot : public MapTreeNode {
public:
    void InitGrids();
    // Cells outside the table are left out.
    void AddNodeToGrid(engine::Handle<MapGridManagedNode> node);

private:
    using Grid = std::vector<engine::Handle<MapGridManagedNode>>;

    void Awake() override { InitGrids(); }
    void ProcessVisibilitySubNodes(engine::Vec2Int origin, const GridView& view) override;
    void OnSwitchedOff() override { m_lastView = {}; }
    void NotifyGridNodesVisibleChanged(const GridView& cells, const GridView& except, int change);
    Grid& GridAt(int cellX, int cellY);

    GridView m_table;
    std::vector<Grid> m_gridMap;
    GridView m_lastView;
};

} // namespace map
