#pragma once

#include "board/model/Grid.h"

#include <array>
#include <memory>
#include <vector>

namespace board {

class StageData;
class StageDataRuntime;

using ColumnFlags = std::array<bool, BoardSize>;

// The part of the grid that a level uses, and the size of its cells. Level play derives from it to place that part on
// the screen.
class BlockArea {
public:
    // Measures the level, and takes the nominal cell size.
    explicit BlockArea(std::shared_ptr<StageData> stage);
    virtual ~BlockArea() = default;

    // Measures again, after the editor has changed the grid.
    void InitAreaStartEnd();

    // The bounding rectangle, column by column.
    CellRange Cells() const { return {{BlockXStart, BlockYStart}, BlockAreaWidth, BlockAreaHeight}; }
    // The same order, but each column only from its own first cell to its last.
    const std::vector<Position>& ColumnCells() const { return m_columnCells; }

    int BlockAreaWidth = 0;
    int BlockAreaHeight = 0;
    int BlockXStart = 0;
    int BlockXEnd = 0;
    int BlockYStart = 0;
    int BlockYEnd = 0;
    // The first and last column of each row, and row of each column. An empty line spans the whole grid.
    std::array<int, BoardSize> BlockXStartLine{};
    std::array<int, BoardSize> BlockXEndLine{};
    std::array<int, BoardSize> BlockYStartLine{};
    std::array<int, BoardSize> BlockYEndLine{};

    // In the unit of the pieces' offsets.
    float CurBlockWidth;
    float CurBlockHeight;

    std::shared_ptr<StageData> stageData;
    // The board's own; null until that has made it.
    StageDataRuntime* runtimeStageData = nullptr;

private:
    std::vector<Position> m_columnCells;
};

} // namespace board
