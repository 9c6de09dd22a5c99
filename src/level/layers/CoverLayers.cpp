// The table cloths and puzzles: covers of several cells that lift once enough pieces have flown onto them.
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/puzzle/Match3PuzzleLogic.h"
#include "board/elements/tablecloth/Match3TableClothLogic.h"
#include "board/model/GameSound.h"
#include "content/GameBundleManager.h"
#include "core/config/CustomConfig.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/board_play/Match3Game.h"
#include "level/flights/Match3CollectEffect.h"
#include "level/layers/Match3PuzzleLayer.h"
#include "level/layers/Match3TableClothLayer.h"
#include "level/layers/views/CoverViews.h"
#include "level/scene/BlockAreaGame.h"

#include <cmath>

namespace level {

// Builds the cloth and puzzle views from the playing stage's data and handles the pieces that fly
// to them. In both layers AddCollect asks the rules whether a piece is wanted, books it there and
// starts the flight; the landing callback then applies it in the rules and refreshes the views.
// Once the rules report a cover complete, its view is told at once, and a timer later clears it in
// the rules and lets the board drop. m_flyCount holds the flights still under way. Init must run
// first, since it hands over the logic that landings rely on.
REGISTER_COMPONENT(Match3TableClothLayer);
REGISTER_COMPONENT(Match3PuzzleLayer);

using namespace engine;
using board::Position;
using board::TBlockColor;

namespace {

// One cloth covers a rectangle; it is stored at the last cell of its list and answers for all of them.
class TableClothLayerElem : public LayerElem {
public:
    bool Contains(int x, int y) const override {
        return m_tableCloth && m_tableCloth->left <= x && x <= m_tableCloth->right && m_tableCloth->top <= y &&
               y <= m_tableCloth->bottom;
    }

    // Cloths are never given a sprite through InitSpriteRenderer here, so the base call returns
    // early and the view's own depth does the raising.
    void SetHighLightState(bool bHighLight) override {
        LayerElem::SetHighLightState(bHighLight);
        if (m_tableCloth)
            m_tableCloth->SetDepth(bHighLight ? Match3TableCloth::RaisedDepth : Match3TableCloth::Depth);
    }

    void SetAlphaEditor(float alpha) override {
        if (m_tableCloth)
            m_tableCloth->SetAlphaEditor(alpha);
    }

    // Replaces the base version, which knows only the plain sprite. The view's whole object goes,
    // not just the component.
    void Destory() override {
        if (m_tableCloth)
            m_tableCloth->Owner().Destroy();
        m_tableCloth = nullptr;
    }

    Handle<Match3TableCloth> m_tableCloth;
};

class PuzzleLayerElem : public LayerElem {
public:
    // The layer finds an element by its cell before it asks this, and a tile stands on one cell,
    // so nothing is left to test.
    bool Contains(int /*x*/, int /*y*/) const override { return true; }

    void SetHighLightState(bool bHighLight) override {
        LayerElem::SetHighLightState(bHighLight);
        if (m_puzzle)
            m_puzzle->SetDepth(bHighLight ? Match3Puzzle::RaisedDepth : Match3Puzzle::Depth);
    }

    void Destory() override {
        if (m_puzzle)
            m_puzzle->Owner().Destroy();
        m_puzzle = nullptr;
    }

    Handle<Match3Puzzle> m_puzzle;
};

// Clones a bundle template under the parent, in the parent's layer throughout its tree. A missing
// template gives null, which callers must handle.
NodeHandle Copy(const std::string& templateName, Node& parent) {
    const std::shared_ptr<Template> prefab = content::GameBundleManager::GetGameObject(templateName);
    if (!prefab)
        return nullptr;
    const NodeHandle copy = prefab->Instantiate(NodeHandle(&parent));
    copy->SetLayerRecursively(parent.Layer());
    copy->SetActive(true);
    return copy;
}

} // namespace

void Match3TableClothLayer::Init(Match3Game& game, board::Match3TableClothLogic& logic) {
    // The base Init removes the cloths of an earlier level, so it has to come before the new ones
    // are created. RefreshAll comes last because it replaces the counts from the stage data with
    // those held by the logic.
    Match3Layer::Init(game, {});
    m_tableClothLogic = &logic;
    CreateAllTableCloth(game);
    m_flyCount = 0;
    RefreshAll();
}

void Match3TableClothLayer::CreateAllTableCloth(Match3Game& game) {
    if (!game.PlayingStageData || !game.PlayingStageData->TableCloth)
        return;
    for (const board::StageTableClothData& data : *game.PlayingStageData->TableCloth)
        CreateTableCloth(data);
}

void Match3TableClothLayer::CreateTableCloth(const board::StageTableClothData& data) {
    if (data.position.empty())
        return;
    // The extremes start crossed so that the first cell settles all four. Cells (2,3), (3,3),
    // (2,4) and (3,4) give left 2, right 3, top 3 and bottom 4, hence two columns by two rows.
    int left = board::BoardSize;
    int top = board::BoardSize;
    int right = 0;
    int bottom = 0;
    for (const int packed : data.position) {
        const Position p(packed);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const NodeHandle copy = Copy("Match3Layer_TableCloth", Owner());
    const Handle<Match3TableCloth> cloth = copy ? copy->Get<Match3TableCloth>() : nullptr;
    if (!cloth) {
        if (copy)
            copy->Destroy();
        return;
    }
    const BlockAreaGame& geometry = Geometry();
    const float w = geometry.CurBlockWidth;
    const float h = geometry.CurBlockHeight;
    cloth->left = left;
    cloth->right = right;
    cloth->top = top;
    cloth->bottom = bottom;
    cloth->SetDepth(Match3TableCloth::Depth);
    // Whole units per cell, so that neighbouring cloths meet without a seam.
    cloth->SetSize(static_cast<int>(std::trunc(w)) * (right - left + 1),
                   static_cast<int>(std::trunc(h)) * (bottom - top + 1));
    // With cells 70.5 wide, two columns make a size of 140 above, while the sprite size keeps the
    // full 70.5.
    cloth->SetSpriteSize(w, h);
    copy->SetLocalPosition(geometry.GetPos(left, top) + Vec3(-w / 2, h / 2, 0));
    cloth->SetCollectColor(data.collectData.BlockColor);
    cloth->SetCollectNum(data.collectData.CollectCount);
    const Position last(data.position.back());
    // CreateLayerElem removes an element already on the cell, so of two cloths whose lists end on
    // the same cell only the later one would stay.
    CreateLayerElem<TableClothLayerElem>(last.x, last.y).m_tableCloth = cloth;
}

void Match3TableClothLayer::RefreshElem(int x, int y) {
    const auto* elem = ElemAt<TableClothLayerElem>(x, y);
    if (!elem || !elem->m_tableCloth || !m_tableClothLogic)
        return;
    // The count is looked up by colour, not by cell; a colour without data shows 0.
    const auto& data = m_tableClothLogic->data[elem->m_tableCloth->collectColor];
    elem->m_tableCloth->SetCollectNum(data ? data->rest : 0);
}

// Scans column by column, so of two cloths with one colour it finds the one stored at the lower x,
// then at the lower y.
Handle<Match3TableCloth> Match3TableClothLayer::GetByColor(TBlockColor color) const {
    for (int x = 0; x < board::BoardSize; ++x) {
        for (int y = 0; y < board::BoardSize; ++y) {
            const auto* elem = ElemAt<TableClothLayerElem>(x, y);
            if (elem && elem->m_tableCloth && elem->m_tableCloth->collectColor == color)
                return elem->m_tableCloth;
        }
    }
    return nullptr;
}

bool Match3TableClothLayer::AddCollect(Match3Game& game, Match3CollectEffect& flyEffect, int x, int y,
                                       TBlockColor color) {
    if (!m_tableClothLogic || m_tableClothLogic->IsClear(color))
        return false;
    const Handle<Match3TableCloth> cloth = GetByColor(color);
    if (!cloth)
        return false;
    game.m_tableClothOpening = true;
    // The refusals above come before any change, so false means that nothing was booked. From here
    // the piece is only reserved; ApplyCollect makes it count on landing.
    m_tableClothLogic->AddCollectTemp(color);
    ++m_flyCount;
    flyEffect.CollectAnimToMatch3RootNormal(color, x, y, cloth->collect ? cloth->collect : cloth->GetNode(),
                                            Bind([this, &game, cloth](int) {
                                                // The view can be destroyed while the piece is in
                                                // the air, for example by EditorRefresh. The flight
                                                // must be counted down even then.
                                                if (cloth)
                                                    OnPieceLanded(game, *cloth);
                                                else
                                                    --m_flyCount;
                                            }));
    return true;
}

void Match3TableClothLayer::OnPieceLanded(Match3Game& game, Match3TableCloth& cloth) {
    game.m_tableClothOpening = false;
    const TBlockColor color = cloth.collectColor;
    // Has to precede RefreshAll, because RefreshElem reads the remaining number from the logic.
    m_tableClothLogic->ApplyCollect(color);
    cloth.OnCollect();
    RefreshAll();
    if (m_tableClothLogic->IsClearFlying(color)) {
        cloth.OnAllCollect();
        board::GameSound::PlaySoundNextFrame("Game_TableClothRemove");
        // The timer keeps the colour and not the cloth reference, as the view may be gone when it
        // fires. The rules drop the cloth before DropDown, so that the fall is worked out without
        // it.
        game.timer1.AddDelayFunc(core::CustomConfig::Instance().TableClothDelayTime, Bind([this, &game, color] {
                                     m_tableClothLogic->ClearTableCloth(game, color);
                                     game.DropDown();
                                 }));
    }
    board::GameSound::PlaySoundNextFrame("Game_TableClothCollect");
    --m_flyCount;
}

void Match3TableClothLayer::EditorRefresh(Match3Game& game) {
    // No RefreshAll follows here, so the rebuilt cloths show CollectCount from the stage data and
    // not the logic's remaining number.
    DestoryAll();
    CreateAllTableCloth(game);
}

void Match3TableClothLayer::SetTransparentEditor(bool transparent) {
    for (int x = 0; x < board::BoardSize; ++x) {
        for (int y = 0; y < board::BoardSize; ++y) {
            if (const auto* elem = ElemAt<TableClothLayerElem>(x, y); elem && elem->m_tableCloth)
                elem->m_tableCloth->SetTransparentEditor(transparent);
        }
    }
}

void Match3PuzzleLayer::Init(Match3Game& game, board::Match3PuzzleLogic& logic) {
    Match3Layer::Init(game, {});
    m_puzzleLogic = &logic;
    CreateAllPuzzle(game);
    m_flyCount = 0;
    RefreshAll();
}

void Match3PuzzleLayer::CreateAllPuzzle(Match3Game& game) {
    if (!game.PlayingStageData || !game.PlayingStageData->Puzzle)
        return;
    for (const board::StagePuzzleData& data : *game.PlayingStageData->Puzzle)
        CreatePuzzle(data);
}

void Match3PuzzleLayer::CreatePuzzle(const board::StagePuzzleData& data) {
    // Unlike a cloth, a puzzle gets one view for each of its cells. A cell whose view can't be
    // made is skipped, and the others are still built.
    for (const int packed : data.position) {
        const Position cell(packed);
        const NodeHandle copy = Copy("Match3Layer_Puzzle", Owner());
        const Handle<Match3Puzzle> tile = copy ? copy->Get<Match3Puzzle>() : nullptr;
        if (!tile) {
            if (copy)
                copy->Destroy();
            continue;
        }
        tile->SetDepth(Match3Puzzle::Depth);
        copy->SetLocalPosition(Geometry().GetPos(cell));
        CreateLayerElem<PuzzleLayerElem>(cell.x, cell.y).m_puzzle = tile;
        tile->Init(Game(), data, cell);
    }
}

Handle<Match3Puzzle> Match3PuzzleLayer::TileAt(Position p) const {
    const auto* elem = ElemAt<PuzzleLayerElem>(p.x, p.y);
    return elem ? elem->m_puzzle : nullptr;
}

// Marks p unavailable first, so that a refused colour leaves no cell behind. The colour only
// decides whether the piece counts: the range test relies on PuzzlePiece1 to PuzzlePiece6 being
// adjacent in the enum, and the logic picks the cell without being told the colour. Null can still
// come with an available p, when that cell has no tile.
Handle<Match3Puzzle> Match3PuzzleLayer::GetPuzzlePiece(TBlockColor color, Position& p) const {
    p.MakeItUnAvailable();
    if (!m_puzzleLogic || color < TBlockColor::PuzzlePiece1 || color > TBlockColor::PuzzlePiece6)
        return nullptr;
    p = m_puzzleLogic->GetPiecePos();
    if (!p.IsAvailable())
        return nullptr;
    return TileAt(p);
}

bool Match3PuzzleLayer::AddCollect(Match3Game& game, Match3CollectEffect& flyEffect, int x, int y, TBlockColor color) {
    Position p;
    const Handle<Match3Puzzle> tile = GetPuzzlePiece(color, p);
    if (!tile)
        return false;
    game.m_puzzleOpening = true;
    m_puzzleLogic->AddCollectFlying();
    ++m_flyCount;
    // The piece flies as Puzzle and not in its collected colour, with the tile's sub-name passed
    // along. The callback keeps the cell instead of the tile, and OnPieceLanded looks the tile up
    // again.
    flyEffect.CollectAnimToMatch3RootNormal(TBlockColor::Puzzle, x, y, tile->GetNode(),
                                            Bind([this, &game, p](int) { OnPieceLanded(game, p); }),
                                            tile->GetPuzzleSubName());
    return true;
}

void Match3PuzzleLayer::OnPieceLanded(Match3Game& game, Position p) {
    game.m_puzzleOpening = false;
    m_puzzleLogic->ApplyCollect(p);
    if (const Handle<Match3Puzzle> tile = TileAt(p))
        tile->OnCollect();
    RefreshAll();
    if (m_puzzleLogic->IsClearFlying(p)) {
        // Reads the puzzle's cells from the logic, so it has to run before the timer removes the
        // puzzle there.
        ClearPuzzle(p);
        game.timer1.AddDelayFunc(core::CustomConfig::PuzzleDelayTime, Bind([this, &game, p] {
                                     m_puzzleLogic->ClearPuzzle(game, p);
                                     game.DropDown();
                                 }));
    }
    --m_flyCount;
}

// Only tells the tiles that the puzzle is complete; their elements stay in the layer. The sound is
// requested once for the whole puzzle, and not at all when the logic has no cell list for p.
void Match3PuzzleLayer::ClearPuzzle(Position p) {
    const std::vector<Position>* cells = m_puzzleLogic ? m_puzzleLogic->GetPuzzlePositions(p) : nullptr;
    if (!cells)
        return;
    for (const Position cell : *cells) {
        if (!cell.IsAvailable())
            continue;
        if (const Handle<Match3Puzzle> tile = TileAt(cell))
            tile->OnAllCollect();
    }
    board::GameSound::PlaySoundNextFrame("Game_PuzzleClear");
}

void Match3PuzzleLayer::EditorRefresh(Match3Game& game) {
    DestoryAll();
    CreateAllPuzzle(game);
}

void Match3PuzzleLayer::SetTransparentEditor(bool transparent) {
    for (int x = 0; x < board::BoardSize; ++x) {
        for (int y = 0; y < board::BoardSize; ++y) {
            if (const Handle<Match3Puzzle> tile = TileAt({x, y}))
                tile->SetTransparentEditor(transparent);
        }
    }
}

// The kind made here must match the one CreateTableCloth asks for, or CreateLayerElem throws
// logic_error. ElemAt casts without a check and relies on the same match.
std::unique_ptr<LayerElem> Match3TableClothLayer::DoCreateLayerElem() {
    return std::make_unique<TableClothLayerElem>();
}

std::unique_ptr<LayerElem> Match3PuzzleLayer::DoCreateLayerElem() {
    return std::make_unique<PuzzleLayerElem>();
}

} // namespace level
