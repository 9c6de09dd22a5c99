#pragma once

#include "board/model/Position.h"

#include <vector>

namespace board {

class Match3Logic;

// A puzzle hides some cells until a puzzle piece has been collected for each. Puzzles and their cells fill in the
// level's order. Level play flies the pieces and lifts the puzzle; this keeps the counts.
class Match3PuzzleLogic {
public:
    struct CollectData {
        std::vector<Position> postions;
        // Still to land, and of those, the ones in the air.
        int rest = 0;
        int flying = 0;
    };

    explicit Match3PuzzleLogic(Match3Logic& logic) { RefreshData(logic); }

    void RefreshData(const Match3Logic& logic);
    void InitBlockState(Match3Logic& logic);

    // Where the next piece goes, or the unavailable position.
    Position GetPiecePos() const;
    // A piece has taken off for that cell.
    void AddCollectFlying();
    // A piece has landed.
    void ApplyCollect(Position pos);
    // All that the puzzle on a cell needs have landed.
    bool IsClearFlying(Position pos) const;
    // Null when no puzzle holds the cell.
    const std::vector<Position>* GetPuzzlePositions(Position pos) const;
    void ClearPuzzle(Match3Logic& logic, Position pos);

    std::vector<CollectData> data;

private:
    int FirstUnfinished() const;
    int PuzzleAt(Position pos) const;
};

} // namespace board
