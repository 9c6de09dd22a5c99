#pragma once

#include "board/model/TBlockColor.h"
#include "level/layers/Match3Layer.h"

namespace board {
class Match3PuzzleLogic;
struct StagePuzzleData;
} // namespace board

namespace level {

class Match3CollectEffect;
class Match3Puzzle;

// The puzzles. It flies collected puzzle pieces to their tiles, and has the rules open a puzzle that is complete.
class Match3PuzzleLayer : public Match3Layer {
public:
    using Match3Layer::Init;

    void Init(Match3Game& game, board::Match3PuzzleLogic& logic);

    // False when the piece is no puzzle piece, or no tile is open.
    bool AddCollect(Match3Game& game, Match3CollectEffect& flyEffect, int x, int y, board::TBlockColor color);
    // The tile that would take the piece, and its cell.
    engine::Handle<Match3Puzzle> GetPuzzlePiece(board::TBlockColor color, Position& p) const;
    void ClearPuzzle(Position p);
    bool HasFlying() const { return m_flyCount > 0; }

    void EditorRefresh(Match3Game& game);
    void SetTransparentEditor(bool transparent);

private:
    void CreateAllPuzzle(Match3Game& game);
    void CreatePuzzle(const board::StagePuzzleData& data);
    void OnPieceLanded(Match3Game& game, Position p);
    engine::Handle<Match3Puzzle> TileAt(Position p) const;

    board::Match3PuzzleLogic* m_puzzleLogic = nullptr;
    int m_flyCount = 0;

protected:
    std::unique_ptr<LayerElem> DoCreateLayerElem() override;
};

} // namespace level
