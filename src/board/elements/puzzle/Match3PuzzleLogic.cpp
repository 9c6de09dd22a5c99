/*
 * Counts puzzle pieces from take-off to landing and uncovers the cells once told to. For each
 * piece the caller reads GetPiecePos, then calls AddCollectFlying, and on landing ApplyCollect
 * with the same cell. IsClearFlying then tells whether ClearPuzzle is due.
 */
#include "board/elements/puzzle/Match3PuzzleLogic.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/CoveredBlocks.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"

namespace board {

void Match3PuzzleLogic::RefreshData(const Match3Logic& logic) {
    data.clear();
    if (!logic.PlayingStageData->Puzzle)
        return;
    for (const StagePuzzleData& record : *logic.PlayingStageData->Puzzle) {
        CollectData& puzzle = data.emplace_back();
        for (const int cell : record.position)
            puzzle.postions.emplace_back(cell);
        // One piece per cell, so a new puzzle waits for as many pieces as it has cells.
        puzzle.rest = engine::Count(puzzle.postions);
    }
}

void Match3PuzzleLogic::InitBlockState(Match3Logic& logic) {
    HideCoveredBlocks(logic, logic.runtimeStageData->PuzzleMap);
}

// Finds the first puzzle with a cell that no piece is heading for. One whose missing pieces are
// all in the air is passed over, so the next piece goes to the next puzzle.
int Match3PuzzleLogic::FirstUnfinished() const {
    for (int i = 0; i < engine::Count(data); ++i) {
        if (data[i].rest > data[i].flying)
            return i;
    }
    return -1;
}

int Match3PuzzleLogic::PuzzleAt(Position pos) const {
    for (int i = 0; i < engine::Count(data); ++i) {
        if (engine::Contains(data[i].postions, pos))
            return i;
    }
    return -1;
}

Position Match3PuzzleLogic::GetPiecePos() const {
    const int index = FirstUnfinished();
    if (index < 0)
        return Position::UnAvailablePos;
    const CollectData& puzzle = data[index];
    // Skips the cells filled or already aimed at. With 6 cells, 3 still to land and 1 of those
    // flying, the index is 6 - (3 - 1) = 4, the fifth cell.
    return puzzle.postions.at(engine::Count(puzzle.postions) - (puzzle.rest - puzzle.flying));
}

void Match3PuzzleLogic::AddCollectFlying() {
    if (const int index = FirstUnfinished(); index >= 0)
        ++data[index].flying;
    GameSound::PlaySoundNextFrame("Game_PuzzleCollet");
}

// Both counts fall together, so their difference, and with it the next piece's target, doesn't
// move on landing.
void Match3PuzzleLogic::ApplyCollect(Position pos) {
    if (const int index = PuzzleAt(pos); index >= 0 && data[index].flying > 0) {
        --data[index].flying;
        --data[index].rest;
    }
}

// Also true for a cell that no puzzle holds.
bool Match3PuzzleLogic::IsClearFlying(Position pos) const {
    const int index = PuzzleAt(pos);
    return index < 0 || data[index].rest <= 0;
}

const std::vector<Position>* Match3PuzzleLogic::GetPuzzlePositions(Position pos) const {
    const int index = PuzzleAt(pos);
    return index < 0 ? nullptr : &data[index].postions;
}

// The cell must belong to a puzzle, as the list of positions is required here.
void Match3PuzzleLogic::ClearPuzzle(Match3Logic& logic, Position pos) {
    for (const Position cell : engine::Require(GetPuzzlePositions(pos)))
        UncoverCell(logic, logic.runtimeStageData->PuzzleMap, cell);
}

} // namespace board
