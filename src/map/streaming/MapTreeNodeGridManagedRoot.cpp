#include "map/streaming/MapTreeNodeGridManagedRoot.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "map/streaming/DynamicLoadManager.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapGridManagedNode);
REGISTER_COMPONENT(MapTreeNodeGridManagedRoot);

namespace {

GridView Clamp(const GridView& view, const GridView& table) {
    return {std::max(view.left, table.left), std::min(view.right, table.right), std::max(view.top, table.top),
            std::min(view.bottom, table.bottom)};
}

bool IsEmpty(const GridView& view) {
    return view.left > view.right || view.top > view.bottom;
}

} // namespace

void MapGridManagedNode::Describe(Fields& fields) {
    MapTreeNode::Describe(fields);
    fields("gridList", gridList);
}

void MapGridManagedNode::SetVisible(bool shown) {
    if (shown == visible)
        return;
    SetRefObjectVisble(shown);
    visible = shown;
    if (shown)
        MarkSwitchedOn();
    DynamicLoadManager::Instance().NodeVisibilityChanged(*this);
}

void MapGridManagedNode::ChangeVisibleGridNum(int change) {
    m_visibleGridsNum += change;
    const bool shown = m_visibleGridsNum > 0;
    if (shown != visible)
        SetVisible(shown);
}

void MapTreeNodeGridManagedRoot::InitGrids() {
    m_table = {-gridSizeX / 2, -gridSizeX / 2 + gridSizeX - 1, -gridSizeY / 2, -gridSizeY / 2 + gridSizeY - 1};
    m_gridMap.assign(static_cast<size_t>(std::max(0, gridSizeX) * std::max(0, gridSizeY)), Grid());
    for (const Handle<MapTreeNode>& sub : subNodes) {
        if (const Handle<MapGridManagedNode> node = sub.As<MapGridManagedNode>())
            AddNodeToGrid(node);
    }
    // No cell is in view before the first pass, so every count starts right.
    m_lastView = {};
}

void MapTreeNodeGridManagedRoot::AddNodeToGrid(Handle<MapGridManagedNode> node) {
    for (const Vec2Int& cell : node->gridList) {
        if (m_table.Contains(cell.x, cell.y))
            GridAt(cell.x, cell.y).push_back(node);
    }
}

MapTreeNodeGridManagedRoot::Grid& MapTreeNodeGridManagedRoot::GridAt(int cellX, int cellY) {
    const int column = cellX - m_table.left;
    const int row = cellY - m_table.top;
    return m_gridMap.at(static_cast<size_t>(column * gridSizeY + row));
}

void MapTreeNodeGridManagedRoot::ProcessVisibilitySubNodes(Vec2Int, const GridView& view) {
    // A view that overhangs the table sees only the cells that the table has.
    const GridView cells = Clamp(view, m_table);
    const GridView shown = IsEmpty(cells) ? GridView{} : cells;
    if (shown == m_lastView)
        return;
    // Only the cells that left or entered the view change; a node changes when its count crosses zero.
    NotifyGridNodesVisibleChanged(m_lastView, shown, -1);
    NotifyGridNodesVisibleChanged(shown, m_lastView, 1);
    m_lastView = shown;
}

void MapTreeNodeGridManagedRoot::NotifyGridNodesVisibleChanged(const GridView& cells, const GridView& except,
                                                               int change) {
    for (int cellX = cells.left; cellX <= cells.right; ++cellX) {
        for (int cellY = cells.top; cellY <= cells.bottom; ++cellY) {
            if (except.Contains(cellX, cellY))
                continue;
            // A snapshot, since a node's objects may change the scene as they switch.
            const Grid nodes = GridAt(cellX, cellY);
            for (const Handle<MapGridManagedNode>& node : nodes) {
                if (node)
                    node->ChangeVisibleGridNum(change);
            }
        }
    }
}

} // namespace map
