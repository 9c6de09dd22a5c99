#pragma once

#include "engine/util/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace map {

using Cell = engine::Vec2Int;

// Which cells of a rectangle can be walked on. It lies in one array with a blocked rim, so that a search can step to
// any neighbour without a bounds test.
class WalkGrid {
public:
    WalkGrid() : WalkGrid(0, 0) {}
    // All blocked.
    WalkGrid(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < m_width && cell.y < m_height; }
    // False outside.
    bool IsWalkable(Cell cell) const { return Contains(cell) && m_cells[IndexOf(cell)] != 0; }
    // Ignored outside.
    void Set(Cell cell, bool walkable);

private:
    friend class MapRouting;

    int Stride() const { return m_height + 2; }
    int IndexOf(Cell cell) const { return (cell.x + 1) * Stride() + cell.y + 1; }
    Cell CellAt(int index) const { return {index / Stride() - 1, index % Stride() - 1}; }

    int m_width;
    int m_height;
    std::vector<uint8_t> m_cells;
};

// One search for a walking route, in eight directions. Turning costs twice a step, so routes run straight. Costs are
// flooded from the start until they reach the target; the cells that lead there are marked backwards; and of the ways
// forwards over the marks the one with the fewest cells wins. It only reads the grid, and may run on any thread.
class MapRouting {
public:
    // The corners of the route with both its ends; empty when there is none or the ends are the same.
    static std::vector<Cell> Routing(const std::string& roleName, const WalkGrid& routing, Cell from, Cell to);
    // Keeps the ends and every cell at which the direction changes.
    static std::vector<Cell> CalcDirectPath(const std::vector<Cell>& list);

private:
    static constexpr int DirectionCount = 8;
    static constexpr int NoDirection = -1;

    // The candidates of the forward walk share their beginnings, so each is only its last step.
    struct Step {
        int cell;
        // Of the step that led here.
        int currentDir;
        int previous;
        int length;
    };

    MapRouting(const std::string& roleName, const WalkGrid& routing, Cell from, Cell to);

    bool BFS();
    // True when any cost fell. Stops at the target, and says so.
    bool Expand(int bound, bool& findDest);
    void Prune();
    void BackSearch();
    // The last steps of those that arrive, in the order of their arrival.
    std::vector<int> FinalDFS(bool secondPass);
    void AdvancePaths(std::vector<int>& paths, std::vector<int>& arrived, bool secondPass);
    // A bit for each direction.
    unsigned Continuations(const Step& step, bool secondPass) const;
    unsigned AllMarked(int cell) const;
    int Extend(int path, int direction);
    std::vector<Cell> CellsOf(int path) const;

    const std::string& m_roleName;
    const WalkGrid& m_grid;
    int m_from;
    int m_to;
    int m_offsets[DirectionCount];

    // One more than the cost of getting there; 0 where the flood has not been.
    std::vector<int> bfsMap;
    // Cells that the flood expanded.
    int circleNum = 0;
    // A bit for each direction from which a cell was entered.
    std::vector<uint8_t> m_arrivals;
    std::vector<bool> backMap;
    static constexpr uint16_t Unknown = 0xFFFF;
    // Worked out as the forward walk first reaches each cell.
    mutable std::vector<uint16_t> m_neighbours;
    std::vector<int> m_open;
    std::vector<Step> m_steps;
};

} // namespace map
