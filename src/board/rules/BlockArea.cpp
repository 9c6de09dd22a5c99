/*
 * Scans the level's grid for the cells in use and derives from them the bounding rectangle, the
 * span of each row and column, and the cell list that column scans walk. The constructor measures
 * at once, so the stage must not be null. Later changes to the grid go unnoticed until
 * InitAreaStartEnd runs again, which rebuilds all of these together.
 */
#include "board/rules/BlockArea.h"

#include "board/data/StageData.h"
#include "board/model/GameUtil.h"

#include <algorithm>

namespace board {

namespace {

// The first and last of some indexes. Without any, the first lies beyond the last.
struct Extent {
    void Include(int index) {
        first = std::min(first, index);
        last = std::max(last, index);
    }

    Extent OrWholeGrid() const { return first <= last ? *this : Extent{0, BoardSize - 1}; }

    int first = 999;
    int last = -1;
};

} // namespace

BlockArea::BlockArea(std::shared_ptr<StageData> stage)
    : CurBlockWidth(GameUtil::BlockWidth()), CurBlockHeight(GameUtil::BlockHeight()), stageData(std::move(stage)) {
    InitAreaStartEnd();
}

void BlockArea::InitAreaStartEnd() {
    Extent usedColumns;
    Extent usedRows;
    std::array<Extent, BoardSize> inRow;
    std::array<Extent, BoardSize> inColumn;
    for (Position cell : AllCells) {
        if (stageData->GridData[cell] == 0)
            continue;
        usedColumns.Include(cell.x);
        usedRows.Include(cell.y);
        inRow[cell.y].Include(cell.x);
        inColumn[cell.x].Include(cell.y);
    }

    BlockXStart = usedColumns.first;
    BlockXEnd = usedColumns.last;
    BlockYStart = usedRows.first;
    BlockYEnd = usedRows.last;
    BlockAreaWidth = BlockXEnd - BlockXStart + 1;
    BlockAreaHeight = BlockYEnd - BlockYStart + 1;
    for (int line = 0; line < BoardSize; ++line) {
        // Without a used cell, a line gets 0 to BoardSize - 1 in place of 999 to -1, so the stored
        // bounds stay valid as indexes.
        BlockXStartLine[line] = inRow[line].OrWholeGrid().first;
        BlockXEndLine[line] = inRow[line].OrWholeGrid().last;
        BlockYStartLine[line] = inColumn[line].OrWholeGrid().first;
        BlockYEndLine[line] = inColumn[line].OrWholeGrid().last;
    }

    m_columnCells.clear();
    // An unused column between used ones adds all its BoardSize cells. On a grid without used
    // cells the loop never runs.
    for (int x = BlockXStart; x <= BlockXEnd; ++x) {
        for (int y = BlockYStartLine[x]; y <= BlockYEndLine[x]; ++y)
            m_columnCells.emplace_back(x, y);
    }
}

} // namespace board
