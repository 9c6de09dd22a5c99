#pragma once

#include "board/model/Grid.h"

namespace board {

// Counted locks on cells: a cell is locked until it has been released as often as it was locked.
class Match3LockMap {
public:
    void AddLock(int x, int y) { ++m_map(x, y); }
    void AddLock(Position p) { AddLock(p.x, p.y); }
    void ReleaseLock(int x, int y) { Release(m_map(x, y)); }
    void ReleaseLock(Position p) { ReleaseLock(p.x, p.y); }
    bool IsLock(int x, int y) const { return m_map(x, y) > 0; }
    bool IsLock(Position p) const { return IsLock(p.x, p.y); }

    // Releases every cell once; a cell that was locked twice stays locked.
    void Clear() {
        for (int& count : m_map)
            Release(count);
    }

    const Grid<int>& GetLockMap() const { return m_map; }

private:
    static void Release(int& count) {
        if (count > 0)
            --count;
    }

    Grid<int> m_map;
};

} // namespace board
