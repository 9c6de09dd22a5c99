// The level editor's piece edits: placing plain pieces, obstacles, multi-cell pieces and specials, deleting a piece
// with its partner cells, reordering collection sequences, and counting a target's elements on the board.

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/bigcolourbomb/Match3BigEatAColor2Logic.h"
#include "board/elements/bottle/Match3BottleLogic.h"
#include "board/elements/catpaw/Match3CatPawCandyLogic.h"
#include "board/elements/foldingpaper/Match3FoldingPaperLogic.h"
#include "board/elements/itemcreator/Match3ItemCreatorLogic.h"
#include "board/elements/multicolour/Match3MultipleColorLogic.h"
#include "board/elements/treasurebox/Match3TreasureBoxLogic.h"
#include "board/elements/underice/Match3UnderIceLayerLogic.h"
#include "board/elements/verticalcover/Match3VerticalCoverLogic.h"
#include "board/families/Families.h"
#include "board/rules/StartingBoard.h"
#include "board/targeting/GamePlane.h"
#include "core/GlobalVars.h"
#include "devtools/editor/LevelEditOverlays.h"
#include "devtools/editor/UIStageEditor.h"
#include "level/layers/Match3BoxLayer.h"
#include "level/layers/Match3PuzzleLayer.h"
#include "level/layers/Match3TableClothLayer.h"
#include "level/layers/Match3UnderIceLayer.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"
#include "level/stage/Match3GameMain.h"

namespace level {

using board::BlockState;
using board::TStageDataStruct;
using core::GlobalVars;
using devtools::UIStageEditor;
using Kind = board::TBlockColor;

namespace {

// Every edit tests a cell with this before touching it, because partner cells are found by adding
// to x or y and can fall past an edge.
bool OnBoard(board::Position p) {
    return board::AllCells.Contains(p);
}

// Relies on the bottle kinds standing together in the enum, from Bottle1 to BottleRand.
// BottleEmpty is tested by name wherever the other half matters.
bool IsBottleKind(Kind kind) {
    return board::InRange(kind, Kind::Bottle1, Kind::BottleRand);
}

// The first neighbour, up, right, down and then left, that holds a bottle's empty half.
std::optional<board::Position> BottlePartner(const Match3GameMain& game, board::Position p) {
    for (const board::TDirection d : board::StraightDirections) {
        const board::Position q = board::Position(p).GoOneStep(d);
        // A bottle at the edge has neighbours outside the board, and these are passed over before
        // any block is looked up.
        if (!OnBoard(q))
            continue;
        const board::BlockPtr block = game.Match3Logic::GetBlock(q);
        if (block && block->color == Kind::BottleEmpty)
            return q;
    }
    return std::nullopt;
}

} // namespace

// Turns a family's first kind into the member for one base colour by plain enum arithmetic, so the
// members must follow the order of the colours. A base colour numbered 3 lands two places after
// specialColor, and RandColor lands six places after it. Any other base gives None.
Kind Match3GameMain::CalSpecialColor(Kind baseColor, Kind specialColor) {
    if (board::IsPlainColor(baseColor))
        return specialColor + (engine::ToInt(baseColor) - 1);
    if (baseColor == Kind::RandColor)
        return specialColor + 6;
    return Kind::None;
}

// Reuses the block already in the cell and creates one only when the cell is empty, so callers
// need not know whether something stood there.
void Match3GameMain::EditorChangeBlockColor(int x, int y, Kind color, int hp) {
    if (const std::shared_ptr<GameBlock> block = GetBlock(x, y))
        block->ChangeColor(color, hp);
    else
        CreateBlock(x, y, color, hp);
}

// True means the multi-colour logic took the colour for the piece in this cell, and
// EditorChangeColor then leaves that piece as it is. Without that logic the answer is false and
// the usual placement goes on.
bool Match3GameMain::TryAddColor(Position pos, Kind color) {
    return m_multipleColor && m_multipleColor->AddColor(pos, color);
}

void Match3GameMain::ClearSpecialData(Position p) {
    if (m_catPawCandy)
        m_catPawCandy->OnEditorRemoveBlock(p);
}

// Places the kind chosen in the panel. The cell is first made ready, the switch then places the
// piece, and the shared steps after it register the piece with its logic, record it as static and
// redraw it. A cell off the board or with grid value 0 is left untouched.
void Match3GameMain::EditorChangeColor(Position p) {
    if (!OnBoard(p) || PlayingStageData->GridData[p] == 0)
        return;
    board::StageData& data = *PlayingStageData;
    // The two flags are opposites, so setting one goes with removing the other.
    data.AddFlag(p.x, p.y, board::GridFlag::GenerateCap);
    data.RemoveFlag(p.x, p.y, board::GridFlag::NotGenerateCap);
    if (!GetBlock(p))
        CreateBlockWithDropConfig(p.x, p.y, -1);

    const Kind kind = GlobalVars::Instance().EditingColor;
    // Must run before the switch, which turns the block into a nut. Painting a nut over a nut
    // leaves the count as it was, since only a cell that held something else adds one.
    if (kind == Kind::Nut) {
        const std::shared_ptr<GameBlock> block = GetBlock(p);
        if (!block || block->color != Kind::Nut)
            ++nutCreateState.currentNum;
    }
    const int colorHp = UIStageEditor::Tools().EditingColorHp;
    // On a fixed board SpecialStaticBlocksMap is not written at all, neither in the None case nor
    // in the shared steps at the end.
    const bool fixedBoard = data.FixupStageInit == 1;

    auto setLocked = [this](Position cell) {
        if (const std::shared_ptr<GameBlock> block = GetBlock(cell))
            block->SetCurState(BlockState::Locked);
    };

    switch (kind) {
    case Kind::None:
        // None is offered to the multi-colour logic first. If it is taken there, the piece stays
        // and nothing is deleted.
        if (TryAddColor(p, Kind::None))
            break;
        // Deletion comes before the new colour so that partner cells, records and layers of the
        // old piece go too. The cell may be empty afterwards, which EditorChangeBlockColor handles
        // by creating a block.
        DeleteSpecialBlock(p);
        EditorChangeBlockColor(p.x, p.y, Kind::Block1 + Match3Logic::GetRandom(4), 1);
        // Outside a fixed board the cell is marked as not static and its block shows that the
        // colour is random. The shared step further down skips None so that this mark is not
        // turned back to true.
        if (!fixedBoard) {
            data.SpecialStaticBlocksMap[p] = false;
            if (const std::shared_ptr<GameBlock> block = GetBlock(p))
                block->ShowRandomColorState(true);
        }
        break;
    case Kind::Block1:
    case Kind::Block2:
    case Kind::Block3:
    case Kind::Block4:
    case Kind::Block5:
    case Kind::Block6:
        if (TryAddColor(p, kind))
            break;
        EditorChangeBlockColor(p.x, p.y, kind, 0);
        ClearSpecialData(p);
        break;
    case Kind::Nest:
        EditorChangeBlockColor(p.x, p.y, kind, 3);
        break;
    case Kind::HardBlock7:
        EditorChangeBlockColor(p.x, p.y, kind, 2);
        break;
    case Kind::Link:
        EditorChangeBlockColor(p.x, p.y, kind, colorHp);
        // The group is stored before the two refreshes, so they run with the new link already in
        // the map. The return skips the shared steps below, so a link is neither marked static nor
        // redrawn there.
        runtimeStageData->linkMap[p] = UIStageEditor::Tools().EditingGroup;
        runtimeStageData->RefreshLinkGroupData(*this);
        RefreshLinkBlocks();
        return;
    case Kind::CollectBoard:
    case Kind::CollectBoardH: {
        // The second half lies at y + 1 for CollectBoard and at x + 1 for CollectBoardH. Placed at
        // (3, 4), the first also takes (3, 5) and the second (4, 4). DeleteSpecialBlock uses the
        // same offsets and must change along with these.
        const Position partner = kind == Kind::CollectBoard ? Position(p.x, p.y + 1) : Position(p.x + 1, p.y);
        // A board whose other half would lie off the board is refused, as big chocolate is.
        if (!OnBoard(partner))
            break;
        // Looked up before Add runs, so it tells whether the sequence held this cell beforehand.
        // Painting a board again over itself then adds no second runtime entry.
        const bool known = std::ranges::find(data.CollectBoardSeq, p.ToInt()) != data.CollectBoardSeq.end();
        data.Add(TStageDataStruct::CollectBoard, p);
        if (!known)
            runtimeStageData->collectBoard.emplace_back(p.ToInt());
        EditorChangeBlockColor(p.x, p.y, kind, 4);
        // The second half gets its own kind, which DeleteSpecialBlock ignores when it is picked
        // directly. The piece is therefore removed through p.
        EditorChangeBlockColor(partner.x, partner.y, Kind::CollectBoardEmpty, 4);
        setLocked(p);
        setLocked(partner);
        break;
    }
    case Kind::BigChocolate:
    case Kind::BigChocolateV: {
        const bool across = kind == Kind::BigChocolate;
        // The piece is centred on p and covers three cells in a line. Across at (4, 2) it takes
        // (3, 2), (4, 2) and (5, 2). If either end is off the board, none of the three is changed.
        const Position before = across ? Position(p.x - 1, p.y) : Position(p.x, p.y - 1);
        const Position after = across ? Position(p.x + 1, p.y) : Position(p.x, p.y + 1);
        if (!OnBoard(before) || !OnBoard(after))
            break;
        // Only the centre carries the panel's hit points, while the two ends get 0.
        EditorChangeBlockColor(p.x, p.y, kind, colorHp);
        EditorChangeBlockColor(before.x, before.y, Kind::BigChocolateEmpty, 0);
        EditorChangeBlockColor(after.x, after.y, Kind::BigChocolateEmpty, 0);
        for (const Position cell : {p, before, after})
            setLocked(cell);
        break;
    }
    case Kind::TreasureBox:
        if (m_treasureBox)
            m_treasureBox->OnEditorChangeColor(p, colorHp);
        ClearSpecialData(p);
        break;
    case Kind::ItemCreator:
        if (m_itemCreator)
            m_itemCreator->OnEditorChangeColor(p);
        break;
    default:
        // A family whose logic lays out its own pieces says so; every other kind is one piece, with the panel's hit
        // points when its family takes them.
        if (board::HasTrait(kind, board::Trait::EditorAsksLogic)) {
            if (board::ElementLogic* logic = GetElementLogic(kind))
                logic->OnEditorChangeColor(p);
        } else {
            EditorChangeBlockColor(p.x, p.y, kind,
                                   board::HasTrait(kind, board::Trait::EditorTakesHitPoints) ? colorHp : 0);
        }
        break;
    }

    // A kind whose logic learns of its pieces from the starting board is handed the new one too, so that hits and
    // deletes reach it before the level is saved and started again.
    if (board::StartingBoard::AdoptsFromBoard(kind)) {
        board::ElementLogic* logic = GetElementLogic(kind);
        // The colour test keeps out a placement that was refused or taken elsewhere. A negative
        // data id means the logic has no entry for the cell yet, so painting the same kind again
        // does not register it twice.
        if (logic && GetBlock(p) && GetBlock(p)->color == kind && logic->GetDataId(p) < 0)
            logic->AddData(p);
    }
    // A chosen piece is marked static, which takes the cell out of the random state that None
    // gives it.
    if (!fixedBoard && kind != Kind::None) {
        data.SpecialStaticBlocksMap[p] = true;
        if (const std::shared_ptr<GameBlock> block = GetBlock(p))
            block->ShowRandomColorState(false);
    }
    if (const std::shared_ptr<GameBlock> block = GetBlock(p))
        block->RefreshBlock();
}

// Places a special made from two panel choices, a family and a base colour. It works only on an
// empty cell or over a normal block, so another special has to be deleted first.
void Match3GameMain::EditorChangeSpecial(Position p) {
    if (!OnBoard(p) || PlayingStageData->GridData[p] == 0)
        return;
    if (const std::shared_ptr<GameBlock> block = GetBlock(p); block && !block->IsNormalBlock())
        return;
    const Kind family = GlobalVars::Instance().EditingSpecialColor;
    const Kind kind = CalSpecialColor(UIStageEditor::Tools().EditingBaseColor, family);
    const int hp = UIStageEditor::Tools().EditingHp;
    // The switch runs on the family, not on the computed kind, because the kind differs with the
    // base colour. HardBlock1 with a base colour numbered 2 gives the kind one place further on,
    // yet still takes the HardBlock1 case.
    switch (family) {
    case Kind::Bottle1:
        if (m_bottleLogic)
            m_bottleLogic->CreateBottleBlock(p, kind, hp, UIStageEditor::Tools().EditingDir);
        // The level's own record gets the same kind, direction and hit points as the piece on the
        // board, so that both agree. DeleteSpecialBlock removes this record again by its position.
        PlayingStageData->AddBottle(
            {.color = kind, .dir = UIStageEditor::Tools().EditingDir, .pos = p.ToInt(), .hp = hp});
        if (const std::shared_ptr<GameBlock> block = GetBlock(p))
            block->ForceSetDepth(p.x, p.y);
        break;
    case Kind::HardBlock1:
        // The hit points are fixed at 2 here, as for HardBlock7 in EditorChangeColor, and the
        // panel's value is not used.
        EditorChangeBlockColor(p.x, p.y, kind, 2);
        break;
    case Kind::HoneyCreator1:
    case Kind::Plane1:
        EditorChangeBlockColor(p.x, p.y, kind, hp);
        break;
    case Kind::FoldingPaper1:
        if (m_foldingPaper)
            m_foldingPaper->OnEditorChangeColor(p, kind, hp, UIStageEditor::Tools().EditingFoldingPaper);
        break;
    case Kind::CatPawCandy:
        if (m_catPawCandy)
            m_catPawCandy->OnEditorChangeColor(p, Kind::CatPawCandy, UIStageEditor::Tools().EditingBaseColor, hp);
        break;
    default:
        EditorChangeBlockColor(p.x, p.y, kind, 1);
        break;
    }
    // A base colour that is neither plain nor random gives None, and such a cell is not marked
    // static.
    if (kind != Kind::None && PlayingStageData->FixupStageInit != 1) {
        PlayingStageData->SpecialStaticBlocksMap[p] = true;
        if (const std::shared_ptr<GameBlock> block = GetBlock(p))
            block->ShowRandomColorState(false);
    }
    if (const std::shared_ptr<GameBlock> block = GetBlock(p))
        block->RefreshBlock();
}

// Removes the piece in a cell together with its other cells, its records and its special layers,
// then redraws. The kind of the main cell tells where the other cells lie, so it is read before
// anything is freed.
void Match3GameMain::DeleteSpecialBlock(Position p) {
    if (!OnBoard(p))
        return;
    // Cells outside the board are ignored, so the branches below can pass a neighbour without
    // testing it.
    auto freeCell = [this](Position cell) {
        if (OnBoard(cell))
            MakeSpriteFree(cell);
    };
    if (const std::shared_ptr<GameBlock> block = GetBlock(p)) {
        const Kind kind = block->color;
        // Picking a second half ends the whole call, so the layers in that cell stay as well.
        if (board::IsOneOf(kind, Kind::BottleEmpty, Kind::CollectBoardEmpty, Kind::BigChocolateEmpty))
            return;
        if (IsBottleKind(kind)) {
            // The bottle's direction is not read from its record. The neighbour holding the empty
            // half is searched for instead, and the bottle's own cell is freed further down.
            if (const std::optional<Position> partner = BottlePartner(*this, p))
                freeCell(*partner);
            PlayingStageData->DelBottle(p);
        } else if (kind == Kind::CollectBoardH || kind == Kind::CollectBoard) {
            freeCell(p);
            freeCell(kind == Kind::CollectBoardH ? Position(p.x + 1, p.y) : Position(p.x, p.y + 1));
            runtimeStageData->EditorDeleteCollectBoard(p);
        } else if (kind == Kind::BigChocolate) {
            freeCell(p);
            freeCell({p.x - 1, p.y});
            freeCell({p.x + 1, p.y});
        } else if (kind == Kind::BigChocolateV) {
            freeCell(p);
            freeCell({p.x, p.y - 1});
            freeCell({p.x, p.y + 1});
        }
    }
    // Asked again because the branches for boards and chocolate have already freed this cell.
    // Bottles and pieces of one cell are freed here.
    if (GetBlock(p))
        MakeSpriteFree(p);
    // The layers leave both the level data and the runtime data, even when the cell held no block.
    // The redraws come last so that they follow the changed data.
    PlayingStageData->DelSpecialLayers(p);
    runtimeStageData->DelSpecialLayers(p);
    OnDelRuntimeData(p);
    RefreshBackImageEditor(p.x, p.y);
    if (m_boxLayer)
        m_boxLayer->RefreshElem(p.x, p.y);
}

// ---- Collection order

void Match3GameMain::SwapCollectBoardSeq(Position p, int step) {
    // Moves the board at p by step places in the sequence by exchanging it with the entry there.
    // With the order A, B, C, moving B by 1 gives A, C, B. A cell that is not in the sequence
    // changes nothing.
    std::vector<int>& seq = PlayingStageData->CollectBoardSeq;
    const auto found = std::ranges::find(seq, p.ToInt());
    if (found == seq.end())
        return;
    const auto index = static_cast<int>(found - seq.begin());
    const int other = index + step;
    // The order does not wrap round, so the first entry cannot move earlier and the last cannot
    // move later.
    if (other < 0 || other >= static_cast<int>(seq.size()))
        return;
    std::swap(seq[index], seq[other]);
    // Both exchanged boards are told their new index, counted from 0. Entries whose cell holds no
    // collection board are skipped.
    for (const int i : {index, other}) {
        const std::shared_ptr<GameBlock> block = GetBlock(Position(seq[i]));
        if (block && board::IsOneOf(block->color, Kind::CollectBoard, Kind::CollectBoardH))
            block->BlockEvent(i);
    }
}

// No check of the kind is needed for the collection boards, since SwapCollectBoardSeq ignores a
// cell outside its sequence. A step of 1 moves the board towards the end.
void Match3GameMain::EditorBlockSeqAdd(Position p) {
    if (m_bottleLogic)
        m_bottleLogic->EditorSeqAdd(p);
    SwapCollectBoardSeq(p, 1);
}

void Match3GameMain::EditorBlockSeqMinus(Position p) {
    if (m_bottleLogic)
        m_bottleLogic->EditorSeqMinus(p);
    SwapCollectBoardSeq(p, -1);
}

// ---- Counts for the targets

int Match3GameMain::_GetColorNum(Kind color, board::TSpecialBlock special) const {
    int count = 0;
    for (const Position p : board::AllCells) {
        const board::BlockPtr block = Match3Logic::GetBlock(p);
        // Both the colour and the special must match exactly, so the second half of a larger piece
        // is not counted under the main kind.
        if (block && block->color == color && block->special == special)
            ++count;
    }
    return count;
}

// Adds up hit points instead of pieces. Two matching blocks with 3 and 1 give 4.
int Match3GameMain::_GetColorNumHp(Kind color, board::TSpecialBlock special) const {
    int sum = 0;
    for (const Position p : board::AllCells) {
        const board::BlockPtr block = Match3Logic::GetBlock(p);
        if (block && block->color == color && block->special == special)
            sum += block->Hp;
    }
    return sum;
}

// Counts both end kinds and everything numbered between them, so a kind inserted into that stretch
// of the enum changes the result.
int Match3GameMain::_GetColorNum(Kind from, Kind to) const {
    int count = 0;
    for (int kind = engine::ToInt(from); kind <= engine::ToInt(to); ++kind)
        count += _GetColorNum(board::ToKind(kind));
    return count;
}

int Match3GameMain::_GetBoxNum(Kind color) const {
    int count = 0;
    for (const Position p : board::AllCells) {
        const int box = runtimeStageData->boxMap[p];
        if (!runtimeStageData->boxCollectMap[p])
            continue;
        // Values above 9 belong to ColorBox and 1 to 9 to the other box target. A marked cell with
        // 12 counts for ColorBox, one with 3 for Box, and one with 0 for neither.
        if (color == Kind::ColorBox ? box > 9 : (box >= 1 && box <= 9))
            ++count;
    }
    return count;
}

int Match3GameMain::_GetSelfGrowNum() const {
    int count = 0;
    // Each covered cell counts once, whatever its positive value.
    for (const Position p : board::AllCells)
        count += runtimeStageData->creamMap[p] > 0 ? 1 : 0;
    return count;
}

int Match3GameMain::_GetBubbleCollectNum() const {
    int count = 0;
    for (const Position p : board::AllCells)
        count += runtimeStageData->bubbleCoverMap[p] > 0 && runtimeStageData->bubbleCollectMap[p] ? 1 : 0;
    return count;
}

int Match3GameMain::_GetPizzaSoftBoxNumHp() const {
    int sum = 0;
    for (const Position p : board::AllCells) {
        const board::BlockPtr block = Match3Logic::GetBlock(p);
        // Hit points of 9 count as 8, and other values count as they are. Soft boxes with 9 and 3
        // give 11.
        if (block && block->color == Kind::PizzaSoftBox && block->special == board::TSpecialBlock::Normal)
            sum += block->Hp == 9 ? 8 : block->Hp;
    }
    return sum;
}

// Gives the number a target of this kind needs from the present level. Some kinds are counted on
// the board, others come from the size of a level list or from their logic, which gives 0 when it
// is absent.
int Match3GameMain::GetColorNum(Kind color) {
    const board::StageData& data = *PlayingStageData;
    switch (color) {
    case Kind::SelfGrow:
        return _GetSelfGrowNum();
    case Kind::Randbox:
        return _GetColorNum(Kind::Randbox1, Kind::RandboxRand);
    case Kind::Fish:
        // When random areas exist, their number replaces the count of fish on the board.
        return runtimeStageData->breadRandArea.empty() ? _GetColorNum(Kind::Fish)
                                                       : static_cast<int>(runtimeStageData->breadRandArea.size());
    case Kind::Statue:
        return static_cast<int>(data.Statue.size());
    case Kind::BubbleCollect:
        return _GetBubbleCollectNum();
    case Kind::Chips:
        return _GetColorNumHp(Kind::Chips, board::TSpecialBlock::Normal);
    case Kind::SelfGrowIce:
        return static_cast<int>(data.SelfGrowIce.size());
    case Kind::ColorBox:
    case Kind::Box:
        return _GetBoxNum(color);
    case Kind::HardBlock:
        return _GetColorNum(Kind::HardBlock1, Kind::HardBlockRand) + _GetColorNum(Kind::HardBlock7);
    case Kind::CollectBoard:
        return _GetColorNum(Kind::CollectBoard, Kind::CollectBoardH);
    case Kind::Chocolate:
        // The range includes the empty ends, so one big chocolate lying across counts 3, one for
        // each cell.
        return _GetColorNum(Kind::BigChocolate, Kind::BigChocolateEmpty);
    case Kind::BigStagedCollectBlock:
        // Each block of this kind counts as three, so two of them give 6.
        return 3 * _GetColorNum(Kind::BigStagedCollectV);
    case Kind::RotateColors:
        return _GetColorNum(Kind::RotateColors1, Kind::RotateColors2);
    case Kind::StrengthIce:
        return static_cast<int>(data.StrengthIce.size());
    case Kind::SlicedSalmon:
        return (m_underIcelogic ? m_underIcelogic->GetSlicedSalmonNum() : 0) + _GetColorNum(Kind::SlicedSalmon);
    case Kind::MultipleCollect:
        return m_multipleColor ? m_multipleColor->GetColorNum() : 0;
    case Kind::Pizza:
        // A whole pizza counts 8 and the soft boxes add their own sum. One pizza and one soft box
        // with 9 hit points give 8 + 8 = 16.
        return 8 * _GetColorNum(Kind::Pizza) + _GetPizzaSoftBoxNumHp();
    case Kind::JamJarCollect:
        return _GetColorNum(Kind::JamJarEmpty);
    case Kind::TreasureBox:
        return m_treasureBox ? m_treasureBox->GetColorNum() : 0;
    case Kind::CatPawCandyCollect:
        return _GetColorNum(Kind::CatPawCandy);
    case Kind::BubbleCoverCollect:
        return static_cast<int>(data.BubbleCover.size());
    default:
        return _GetColorNum(color);
    }
}

// ---- The panel's overlays and layer refreshes

void Match3GameMain::OnShowPlaneScore() {
    // Works as a switch: the first call loads the overlay, and later calls clear it or show it
    // again. The values are calculated anew whenever it is shown.
    if (!match3Root || !m_gamePlane)
        return;
    devtools::Match3LevelEditPlaneScore* overlay = devtools::Match3LevelEditPlaneScore::FindIn(match3Root);
    if (!overlay) {
        devtools::Match3LevelEditPlaneScore::Load(match3Root, *this, m_gamePlane->CalcValues(false));
        return;
    }
    if (overlay->IsShown())
        overlay->Clear();
    else
        overlay->Show(*this, m_gamePlane->CalcValues(false));
}

void Match3GameMain::EditorRefreshUnderIceLayer() {
    // The logic is set up again before the layer is refreshed, so the layer does not draw from the
    // earlier state.
    if (m_underIcelogic)
        m_underIcelogic->InitData(*m_random);
    if (m_underIceLayer)
        m_underIceLayer->RefreshAll();
}

void Match3GameMain::EditorAddBlockBigEatAColor2(const board::StageBigEatAColor2& data) {
    const Position p(data.pos);
    // Clears the 2 by 2 square whose lowest x and y are at p. For (2, 3) that is (2, 3), (3, 3),
    // (2, 4) and (3, 4). Only p then receives the new block.
    for (const Position cell : {p, Position(p.x + 1, p.y), Position(p.x, p.y + 1), Position(p.x + 1, p.y + 1)}) {
        if (OnBoard(cell))
            MakeSpriteFree(cell);
    }
    CreateBlock(p.x, p.y, Kind::BigEatAColor2, 0);
    if (const std::shared_ptr<GameBlock> block = GetBlock(p)) {
        // CreateBlock takes just a kind and hit points, so the colours reach the block afterwards
        // through an event.
        board::BigEatAColor2Block record;
        record.colors = data.colors;
        block->BlockEvent(record);
    }
}

void Match3GameMain::EditorRefreshVerticalCover() {
    if (m_verticalCoverLogic)
        m_verticalCoverLogic->EditorRefresh(*this, Geometry().BlockScaleX, Geometry().BlockScaleY);
}

void Match3GameMain::EditorRefreshTableCloth() {
    // The layer is made only once the level has cloths. An existing layer is refreshed even when
    // the list is empty, so that it can follow the removal of the last cloth.
    const bool hasCloths = PlayingStageData->TableCloth && !PlayingStageData->TableCloth->empty();
    if (hasCloths && !m_tableClothLayer)
        GetTableClothLayer();
    if (m_tableClothLayer)
        m_tableClothLayer->EditorRefresh(*this);
}

void Match3GameMain::EditorRefreshPuzzle() {
    if (m_puzzleLayer)
        m_puzzleLayer->EditorRefresh(*this);
}

} // namespace level
