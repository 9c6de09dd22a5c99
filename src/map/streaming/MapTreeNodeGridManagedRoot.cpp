/*
 * Shows and hides nodes by counting how many of their cells lie in the view. InitGrids builds the
 * table and lists each managed child in its cells; each pass then compares the old view with the
 * new one and passes +1 or -1 to the nodes of every cell that flipped. A node switches when its
 * count leaves zero or comes back to it. The previous view, the cells' flags and the nodes' counts
 * have to agree, which is why switching off resets them together.
 */
#include "map/streaming/MapTreeNodeGridManagedRoot.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "map/streaming/DynamicLoadManager.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapGridManagedNode);
REGISTER_COMPONENT(MapTreeNodeGridManagedRoot);

namespace {

// All four edges are inclusive. Ranges that do not meet come out reversed, which IsEmpty detects:
// columns 8..12 against a table of -5..4 give 8..4.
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
    visibleGridsNum += change;
    // A node on several cells stays shown until the last one leaves: going from 2 to 1 changes
    // nothing, going from 1 to 0 hides it.
    const bool shown = visibleGridsNum > 0;
    if (shown != visible)
        SetVisible(shown);
}

GridView MapTreeNodeGridManagedRoot::Table() const {
    return {_mapStartX, _mapStartX + gridSizeX - 1, _mapStartY, _mapStartY + gridSizeY - 1};
}

void MapTreeNodeGridManagedRoot::SetLastView(const GridView& view) {
    _lastGridLeft = view.left;
    _lastGridRight = view.right;
    _lastGridTop = view.top;
    _lastGridBottom = view.bottom;
}

void MapTreeNodeGridManagedRoot::InitGrids() {
    // The minus binds before the division, which rounds toward zero: a size of 10 covers -5..4, a
    // size of 5 covers -2..2.
    _mapStartX = -gridSizeX / 2;
    _mapStartY = -gridSizeY / 2;
    // Assigning replaces the old cells, so a second call does not list a node twice. A negative
    // size gives an empty table.
    gridMap.assign(static_cast<size_t>(std::max(0, gridSizeX)),
                   std::vector<Grid>(static_cast<size_t>(std::max(0, gridSizeY))));
    for (const Handle<MapTreeNode>& sub : subNodes) {
        if (const Handle<MapGridManagedNode> node = sub.As<MapGridManagedNode>())
            AddNodeToGrid(node);
    }
    // No cell is in view before the first pass, so that every count starts right.
    SetLastView({});
}

void MapTreeNodeGridManagedRoot::AddNodeToGrid(Handle<MapGridManagedNode> node) {
    for (const MapGridManagedNode::GridInfo& cell : node->gridList) {
        if (Grid* grid = GridAt(cell.x, cell.y))
            grid->list.push_back(node);
    }
}

MapTreeNodeGridManagedRoot::Grid* MapTreeNodeGridManagedRoot::GridAt(int cellX, int cellY) {
    if (!Table().Contains(cellX, cellY))
        return nullptr;
    const auto column = static_cast<size_t>(cellX - _mapStartX);
    const auto row = static_cast<size_t>(cellY - _mapStartY);
    // The vectors can be smaller than the sizes say, for example before InitGrids has run.
    if (column >= gridMap.size() || row >= gridMap[column].size())
        return nullptr;
    return &gridMap[column][row];
}

void MapTreeNodeGridManagedRoot::ProcessVisibilitySubNodes(Vec2Int, const GridView& view) {
    // A view that overhangs the table sees only the cells that the table has.
    const GridView clamped = Clamp(view, Table());
    // Every empty result becomes the same value, so moving about outside the table compares equal
    // below and ends the pass early.
    const GridView cells = IsEmpty(clamped) ? GridView{} : clamped;
    const GridView last = LastView();
    if (cells == last)
        return;
    const auto mark = [this](const GridView& area, bool inView) {
        for (int cellX = area.left; cellX <= area.right; ++cellX) {
            for (int cellY = area.top; cellY <= area.bottom; ++cellY) {
                if (Grid* grid = GridAt(cellX, cellY))
                    grid->changeVisible = inView;
            }
        }
    };
    // The old view is cleared before the new one is set, so that shared cells end up true. From
    // columns 0..3 to 2..5, columns 0 and 1 flip off, 4 and 5 flip on, and 2 and 3 stay as they
    // are.
    mark(last, false);
    mark(cells, true);
    // This box encloses both views. An empty view is left out, since its edges would distort the
    // result. Cells of the box in neither view have both flags false and are skipped.
    const GridView both = IsEmpty(last) ? cells
                          : IsEmpty(cells)
                              ? last
                              : GridView{std::min(last.left, cells.left), std::max(last.right, cells.right),
                                         std::min(last.top, cells.top), std::max(last.bottom, cells.bottom)};
    // A node changes only when its count of cells in view crosses zero.
    for (int cellX = both.left; cellX <= both.right; ++cellX) {
        for (int cellY = both.top; cellY <= both.bottom; ++cellY) {
            Grid* grid = GridAt(cellX, cellY);
            if (!grid || grid->changeVisible == grid->isVisible)
                continue;
            // Set before the call, which reads it to choose between +1 and -1.
            grid->isVisible = grid->changeVisible;
            NotifyGridNodesVisibleChanged(*grid);
        }
    }
    SetLastView(cells);
}

void MapTreeNodeGridManagedRoot::NotifyGridNodesVisibleChanged(const Grid& grid) {
    // A copy, since a node's objects may change the scene as they switch.
    const std::vector<Handle<MapGridManagedNode>> nodes = grid.list;
    const int change = grid.isVisible ? 1 : -1;
    for (const Handle<MapGridManagedNode>& node : nodes) {
        if (node)
            node->ChangeVisibleGridNum(change);
    }
}

void MapTreeNodeGridManagedRoot::OnSwitchedOff() {
    // Its nodes' counts were cleared with them, so the cells start again from none in view.
    const GridView last = LastView();
    for (int cellX = last.left; cellX <= last.right; ++cellX) {
        for (int cellY = last.top; cellY <= last.bottom; ++cellY) {
            if (Grid* grid = GridAt(cellX, cellY))
                grid->isVisible = grid->changeVisible = false;
        }
    }
    // Without this, returning to the same view would look like no change, and the nodes would stay
    // at zero.
    SetLastView({});
}

} // namespace map
