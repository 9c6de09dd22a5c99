/*
 * Finds a route on a WalkGrid in three passes that share the arrays of one MapRouting object. BFS
 * spreads costs from the start in waves under a rising bound, BackSearch marks the cells whose
 * costs step down from the target, and FinalDFS walks forwards over those marks, keeping its paths
 * as linked steps. The order is fixed, as each pass reads what the one before it wrote. Inside,
 * cells are plain array indices, and the blocked rim keeps every pass within the arrays. A pass
 * that finds nothing is logged under the role's name and leads to an empty list.
 */
#include "map/routing/MapRouting.h"

#include "core/base/Debug.h"
#include "core/config/CustomConfig.h"

#include <array>
#include <bit>

namespace map {

namespace {

constexpr int STEP = 100;
constexpr int STEP_SQRT2 = 141;
// What a change of direction adds, so that routes run straight.
constexpr int DIR_COST = 200;
// The dearest step costs 141 + 200 = 341 and the bound rises by 100 a wave, so four raises afford
// every step from any open cell. Five waves in a row without progress therefore mean that the
// flood has run dry.
constexpr int IdleWavesLimit = 5;
// Wave n, from 0, has the bound 101 + 100 * n, and the last wave fails even if it finds the
// target. A route can thus cost at most 300000, or 3000 straight steps without a turn.
constexpr int WavesLimit = 3001;
constexpr int ForwardIterationsLimit = 10000;
constexpr uint8_t AllDirections = 0xFF;

// The bit of each direction in a mask of them.
constexpr std::array<uint8_t, 8> dirMask{1, 2, 4, 8, 16, 32, 64, 128};

// The order in which neighbours are visited everywhere.
constexpr std::array<Cell, 8> Directions{Cell{-1, 0},  Cell{1, 0}, Cell{0, 1},  Cell{0, -1},
                                         Cell{-1, -1}, Cell{1, 1}, Cell{-1, 1}, Cell{1, -1}};

// Relies on the four straight directions standing first in Directions.
constexpr int StepCost(int direction) {
    return direction < 4 ? STEP : STEP_SQRT2;
}

// The four possible costs of one step: 100, 141, 300 and 341. Only the number is tested, not
// whether it suits the direction between the two cells.
constexpr bool IsStepRise(int rise) {
    return rise == STEP || rise == STEP_SQRT2 || rise == STEP + DIR_COST || rise == STEP_SQRT2 + DIR_COST;
}

void RoleLog(const std::string& roleName, std::string_view text) {
    core::Debug::LogFormat("[{}] {}", roleName, text);
}

} // namespace

// The rim adds a row or column on each side, so even an empty grid has 2 * 2 cells. The sizes are
// clamped first, and m_cells, declared after them, is built from the clamped values.
WalkGrid::WalkGrid(int width, int height)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_cells(static_cast<size_t>((m_width + 2) * (m_height + 2)), 0) {}

// The test also keeps the rim blocked, on which the searches rely.
void WalkGrid::Set(Cell cell, bool walkable) {
    if (Contains(cell))
        m_cells[static_cast<size_t>(IndexOf(cell))] = walkable ? 1 : 0;
}

// Keeps references to the name and the grid, so both must outlive the search. A step in x moves by
// a whole stride and one in y by 1: with height 3 the stride is 5, and {1, -1} becomes +4.
MapRouting::MapRouting(const std::string& roleName, const WalkGrid& routing, Cell from, Cell to)
    : m_roleName(roleName), m_grid(routing), m_from(routing.IndexOf(from)), m_to(routing.IndexOf(to)) {
    for (int i = 0; i < DirectionCount; ++i)
        m_offsets[i] = Directions[static_cast<size_t>(i)].x * routing.Stride() + Directions[static_cast<size_t>(i)].y;
    const size_t size = routing.m_cells.size();
    bfsMap.assign(size, 0);
    m_arrivals.assign(size, 0);
    backMap.assign(size, false);
    m_neighbours.assign(size, Unknown);
}

std::vector<Cell> MapRouting::Routing(const std::string& roleName, const WalkGrid& routing, Cell from, Cell to) {
    if (from == to)
        return {};
    // Ends outside the grid have no route; inside, the rim keeps every step in the arrays.
    if (!routing.Contains(from) || !routing.Contains(to))
        return {};
    MapRouting search(roleName, routing, from, to);
    // The start itself is not tested, so a route may leave a blocked cell. A blocked target is
    // never entered, and the flood then ends without it.
    if (!search.BFS()) {
        RoleLog(roleName, "BFS error");
        return {};
    }
    search.BackSearch();
    // The strict pass holds each path to its own direction. Only if none arrives does the second
    // pass let a stuck path take any marked step.
    std::vector<int> arrived = search.FinalDFS(false);
    if (arrived.empty())
        arrived = search.FinalDFS(true);
    if (arrived.empty()) {
        RoleLog(roleName, "BackSearch error");
        return {};
    }
    int best = -1;
    int bestLength = 99999;
    for (const int path : arrived) {
        // Of equally short ones, the first to arrive.
        if (search.m_steps[static_cast<size_t>(path)].length < bestLength) {
            bestLength = search.m_steps[static_cast<size_t>(path)].length;
            best = path;
        }
    }
    std::vector<Cell> cells = search.CellsOf(best);
    // With the setting off, the list keeps every cell and not just the corners.
    return core::CustomConfig::DirectRoutingTest ? CalcDirectPath(cells) : cells;
}

std::vector<Cell> MapRouting::CalcDirectPath(const std::vector<Cell>& list) {
    if (list.size() < 2)
        return list;
    std::vector<Cell> corners{list.front()};
    Cell step = list[1] - list[0];
    // Compares the step into a cell with the step out of it. For (0,0), (1,0), (2,0), (2,1) the
    // step changes at (2,0), so the result is (0,0), (2,0), (2,1).
    for (size_t k = 1; k + 1 < list.size(); ++k) {
        const Cell next = list[k + 1] - list[k];
        if (next != step) {
            corners.push_back(list[k]);
            step = next;
        }
    }
    corners.push_back(list.back());
    return corners;
}

// The flood

bool MapRouting::BFS() {
    // Costs are stored one higher than they are, because 0 means not reached; the first bound has
    // the same 1 added.
    bfsMap[static_cast<size_t>(m_from)] = 1;
    // The first step from the start never pays for a turn.
    m_arrivals[static_cast<size_t>(m_from)] = AllDirections;
    m_open.assign(1, m_from);
    int bound = STEP + 1;
    int idleWaves = 0;
    circleNum = 0;
    bool findDest = false;
    for (int wave = 0;; ++wave) {
        const bool progress = Expand(bound, findDest);
        Prune();
        if (!progress) {
            if (++idleWaves == IdleWavesLimit) {
                RoleLog(m_roleName, "breakCount == 5");
                return false;
            }
        } else {
            idleWaves = 0;
        }
        if (wave + 1 == WavesLimit) {
            RoleLog(m_roleName, "forceBreakCount > 100");
            return false;
        }
        bound += STEP;
        if (findDest)
            return true;
    }
}

bool MapRouting::Expand(int bound, bool& findDest) {
    bool progress = false;
    // Cells appended during the wave are expanded in it too.
    for (size_t i = 0; i < m_open.size(); ++i) {
        const int cell = m_open[i];
        ++circleNum;
        const int cost = bfsMap[static_cast<size_t>(cell)];
        const uint8_t arrivals = m_arrivals[static_cast<size_t>(cell)];
        for (int direction = 0; direction < DirectionCount; ++direction) {
            const int next = cell + m_offsets[direction];
            // Only the end of a diagonal step is tested, so it may pass between two blocked cells.
            if (m_grid.m_cells[static_cast<size_t>(next)] == 0)
                continue;
            const unsigned bit = dirMask[static_cast<size_t>(direction)];
            // Leaving in a direction by which the cell was entered is free of the turn cost. Going
            // on straight costs 100, turning into a diagonal 341.
            const int newCost = cost + StepCost(direction) + ((arrivals & bit) != 0 ? 0 : DIR_COST);
            if (newCost > bound)
                continue;
            int& nextCost = bfsMap[static_cast<size_t>(next)];
            if (nextCost != 0 && newCost >= nextCost)
                continue;
            // Only a cell reached for the first time is appended. One whose cost merely falls is
            // expanded with the new cost when its turn next comes, if it is still open.
            const bool fresh = nextCost == 0;
            nextCost = newCost;
            // Bits add up and are not cleared when a cheaper way in is found, so a cell can have
            // several directions that count as straight.
            m_arrivals[static_cast<size_t>(next)] |= static_cast<uint8_t>(bit);
            progress = true;
            if (fresh)
                m_open.push_back(next);
            if (next == m_to) {
                // The wave ends at the first way into the target; other ways are not compared with
                // it.
                findDest = true;
                return true;
            }
        }
    }
    return progress;
}

void MapRouting::Prune() {
    // A cell whose walkable neighbours have all been reached has nothing more to give; the others keep their order.
    std::erase_if(m_open, [this](int cell) {
        for (int direction = 0; direction < DirectionCount; ++direction) {
            const int next = cell + m_offsets[direction];
            // A neighbour that was too dear for the present bound still has cost 0, which keeps
            // this cell open for a later wave.
            if (m_grid.m_cells[static_cast<size_t>(next)] != 0 && bfsMap[static_cast<size_t>(next)] == 0)
                return false;
        }
        return true;
    });
}

// Backwards from the target

void MapRouting::BackSearch() {
    backMap[static_cast<size_t>(m_to)] = true;
    std::vector<int> layer{m_to};
    std::vector<int> next;
    while (!layer.empty()) {
        next.clear();
        for (const int cell : layer) {
            const int cost = bfsMap[static_cast<size_t>(cell)];
            for (int direction = 0; direction < DirectionCount; ++direction) {
                const int before = cell + m_offsets[direction];
                const int beforeCost = bfsMap[static_cast<size_t>(before)];
                // Cost 0 covers the rim, blocked cells and those not reached. If a cell's cost
                // fell after a neighbour took its own from it, the difference may no longer be
                // that of a step, and the link is not followed. Costs fall with every link, so the
                // search ends.
                if (beforeCost == 0 || backMap[static_cast<size_t>(before)] || !IsStepRise(cost - beforeCost))
                    continue;
                backMap[static_cast<size_t>(before)] = true;
                next.push_back(before);
            }
        }
        layer.swap(next);
    }
}

// Forwards over the marks

unsigned MapRouting::Continuations(const Step& step, bool secondPass) const {
    // The marked neighbours of a cell, by what stepping there adds: a bit a direction, straight ones low, turns high.
    uint16_t& known = m_neighbours[static_cast<size_t>(step.cell)];
    // The result is kept for both forward passes, since costs and marks no longer change. Unknown
    // cannot be a real value: a direction sets its low bit or its high bit, never both. A rise of
    // 341 in direction 5 sets bit 13.
    if (known == Unknown) {
        const int cost = bfsMap[static_cast<size_t>(step.cell)];
        known = 0;
        for (int direction = 0; direction < DirectionCount; ++direction) {
            const int next = step.cell + m_offsets[direction];
            if (!backMap[static_cast<size_t>(next)])
                continue;
            const int rise = bfsMap[static_cast<size_t>(next)] - cost;
            if (rise == STEP || rise == STEP_SQRT2)
                known |= static_cast<uint16_t>(1u << direction);
            else if (rise == STEP + DIR_COST || rise == STEP_SQRT2 + DIR_COST)
                known |= static_cast<uint16_t>(1u << (direction + DirectionCount));
        }
    }
    const unsigned straight = known & 0xFFu;
    const unsigned turning = known >> DirectionCount;
    unsigned found = 0;
    if (step.currentDir == NoDirection) {
        // The first step from the start may go to any marked neighbour.
        if (backMap[static_cast<size_t>(step.cell)])
            found = AllMarked(step.cell);
    } else {
        // A path may go on in its own direction at the plain cost, or change to another at the
        // turning cost. With currentDir 1, straight 0b0110 and turning 0b1010, it keeps 0b0010 and
        // 0b1000, so directions 1 and 3.
        const unsigned own = 1u << step.currentDir;
        found = (straight & own) | (turning & ~own);
    }
    // The flood judges a turn by all the ways into a cell, but a path came by only one, so the
    // strict rule can leave it without a next step.
    return found == 0 && secondPass ? straight | turning : found;
}

unsigned MapRouting::AllMarked(int cell) const {
    unsigned marked = 0;
    for (int direction = 0; direction < DirectionCount; ++direction) {
        const int next = cell + m_offsets[direction];
        if (backMap[static_cast<size_t>(next)])
            marked |= 1u << direction;
    }
    return marked;
}

int MapRouting::Extend(int path, int direction) {
    // The reference is used up before push_back, which may move the array. Paths are indices for
    // the same reason.
    const Step& last = m_steps[static_cast<size_t>(path)];
    const Step step{last.cell + m_offsets[direction], direction, path, last.length + 1};
    m_steps.push_back(step);
    return static_cast<int>(m_steps.size()) - 1;
}

// Moves the paths on one step each, in order, and returns as soon as one arrives, dies or forks,
// as the list has then changed. The next call starts again at the first path.
void MapRouting::AdvancePaths(std::vector<int>& paths, std::vector<int>& arrived, bool secondPass) {
    for (size_t i = 0; i < paths.size();) {
        const int path = paths[i];
        const Step step = m_steps[static_cast<size_t>(path)];
        if (step.cell == m_to) {
            arrived.push_back(path);
            paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        unsigned candidates = Continuations(step, secondPass);
        if (candidates == 0) {
            paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        // The lowest direction bit stays with this path and the others become new ones. From
        // 0b1010 the path itself takes direction 1 and a fork takes 3.
        const int first = std::countr_zero(candidates);
        candidates &= candidates - 1;
        if (candidates == 0) {
            paths[i] = Extend(path, first);
            ++i;
            continue;
        }
        // Every further way forks off, to be followed after the others.
        while (candidates != 0) {
            const int direction = std::countr_zero(candidates);
            candidates &= candidates - 1;
            paths.push_back(Extend(path, direction));
        }
        paths[i] = Extend(path, first);
        return;
    }
}

std::vector<int> MapRouting::FinalDFS(bool secondPass) {
    // Path indices from an earlier pass are void from here on.
    m_steps.clear();
    m_steps.reserve(static_cast<size_t>(1) << 16);
    // Length counts cells, the start included, and the previous step of -1 is where CellsOf stops.
    m_steps.push_back({m_from, NoDirection, -1, 1});
    std::vector<int> paths{0};
    std::vector<int> arrived;
    int iterations = 0;
    while (!paths.empty()) {
        // At the limit the walk stops, but the paths that have arrived by then still count.
        if (iterations++ == ForwardIterationsLimit) {
            RoleLog(m_roleName, "FinalDFS n >= 1000");
            break;
        }
        AdvancePaths(paths, arrived, secondPass);
    }
    return arrived;
}

std::vector<Cell> MapRouting::CellsOf(int path) const {
    std::vector<Cell> cells;
    for (int at = path; at >= 0; at = m_steps[static_cast<size_t>(at)].previous)
        cells.push_back(m_grid.CellAt(m_steps[static_cast<size_t>(at)].cell));
    std::reverse(cells.begin(), cells.end());
    return cells;
}

} // namespace map
