#pragma once

#include "board/model/Position.h"

namespace board {

constexpr int BoardSize = 20;

[[noreturn]] void ThrowOffGrid(int x, int y);

// A value for every cell of the board: grid(x, y) or grid[position]. A cell outside it throws.
// For cells that are not plain bytes, the compiler writes the copy assignment as a loop over the array, whose hidden
// index "__i0" it declares at the class.
template <class T, int Size = BoardSize>
class Grid { // NOLINT(bugprone-reserved-identifier)
public:
    T& operator()(int x, int y) { return m_cells[Index(x, y)]; }
    const T& operator()(int x, int y) const { return m_cells[Index(x, y)]; }
    T& operator[](Position p) { return m_cells[Index(p.x, p.y)]; }
    const T& operator[](Position p) const { return m_cells[Index(p.x, p.y)]; }

    void Fill(const T& value) {
        for (T& cell : m_cells)
            cell = value;
    }

    // Column by column.
    T* begin() { return m_cells; }
    T* end() { return m_cells + Size * Size; }
    const T* begin() const { return m_cells; }
    const T* end() const { return m_cells + Size * Size; }

    bool operator==(const Grid&) const = default;

private:
    static int Index(int x, int y) {
        if (x < 0 || x >= Size || y < 0 || y >= Size)
            ThrowOffGrid(x, y);
        return x * Size + y;
    }

    T m_cells[Size * Size]{};
};

// The cells of a rectangle, column by column and top to bottom, for use in a range-for.
class CellRange {
public:
    struct Iterator {
        constexpr Position operator*() const { return cell; }
        constexpr bool operator!=(const Iterator& other) const { return cell.x != other.cell.x; }

        constexpr void operator++() {
            if (++cell.y == endRow)
                cell = {cell.x + 1, firstRow};
        }

        Position cell;
        int firstRow;
        int endRow;
    };

    constexpr CellRange(Position leftTop, int width, int height)
        : m_leftTop(leftTop), m_width(width > 0 && height > 0 ? width : 0), m_height(height) {}

    constexpr Iterator begin() const { return {m_leftTop, m_leftTop.y, m_leftTop.y + m_height}; }
    constexpr Iterator end() const { return {{m_leftTop.x + m_width, m_leftTop.y}, 0, 0}; }

    constexpr bool Contains(Position p) const {
        return p.x >= m_leftTop.x && p.x < m_leftTop.x + m_width && p.y >= m_leftTop.y && p.y < m_leftTop.y + m_height;
    }

private:
    Position m_leftTop;
    int m_width;
    int m_height;
};

constexpr CellRange AllCells{{0, 0}, BoardSize, BoardSize};

} // namespace board
