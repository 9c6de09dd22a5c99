// The level editor on the running level: edit mode, the routing of clicks to the panel's tool, and the edits of
// terrain, grid flags, portals, conveyors, ropes and cell layers. Every edit changes the level data, its runtime maps
// and the views together; the level goes on running underneath.

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/bottle/Match3BottleLogic.h"
#include "board/elements/flowercollector/Match3FlowerCollectorLogic.h"
#include "board/elements/multicolour/Match3MultipleColorLogic.h"
#include "board/elements/puzzle/Match3PuzzleLogic.h"
#include "board/elements/tablecloth/Match3TableClothLogic.h"
#include "board/rules/random/Match3ColorRandom.h"
#include "core/GlobalVars.h"
#include "devtools/editor/BlockAreaEditLayer.h"
#include "devtools/editor/LevelEditOverlays.h"
#include "devtools/editor/Match3InLevelEditor.h"
#include "devtools/editor/UIStageEditor.h"
#include "engine/input/Gestures.h"
#include "level/layers/Match3BoxLayer.h"
#include "level/layers/Match3BubbleCoverLayer.h"
#include "level/layers/Match3FruitExistLayer.h"
#include "level/layers/Match3IceLayer.h"
#include "level/layers/Match3PortalLayer.h"
#include "level/layers/Match3PuzzleLayer.h"
#include "level/layers/Match3RopeLayer.h"
#include "level/layers/Match3SelfGrowLayer.h"
#include "level/layers/Match3TableClothLayer.h"
#include "level/layers/Match3TransporterLayer.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/AutoEdgeAreaBoard.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3BlockBackground.h"
#include "level/scene/Match3Root.h"
#include "level/stage/Match3GameMain.h"
#include "levelui/ingame/UIGameItem.h"
#include "levelui/ingame/UIGameMenu.h"

namespace level {

using board::GridFlag;
using board::TStageDataStruct;
using core::GlobalVars;
using devtools::GameEditState;
using devtools::UIStageEditor;

namespace {

// Grids are indexed directly by Position, so this test must come before a lookup for a position
// that may lie outside the board, such as a translated touch or a neighbour at p.x + 1.
bool OnBoard(board::Position p) {
    return board::AllCells.Contains(p);
}

// The click and gesture handlers below ask this before acting. The Editor... methods that change a
// cell test only the position, so a new input path has to make this check itself.
bool Editing() {
    return GlobalVars::Instance().EditStageMode;
}

// The flags that say what a birth cell may create; with nothing chosen the grid tool clears these.
constexpr int BirthFlags =
    engine::ToInt(GridFlag::Birth) | engine::ToInt(GridFlag::GiftExit) | engine::ToInt(GridFlag::GiftBirth) |
    engine::ToInt(GridFlag::NutBirth) | engine::ToInt(GridFlag::PlaneBless) | engine::ToInt(GridFlag::HardBlock) |
    engine::ToInt(GridFlag::CollectBlock) | engine::ToInt(GridFlag::Randbox) | engine::ToInt(GridFlag::HardBlock7) |
    engine::ToInt(GridFlag::HoneyCreator) | engine::ToInt(GridFlag::Flower) | engine::ToInt(GridFlag::JamJar) |
    engine::ToInt(GridFlag::Key) | engine::ToInt(GridFlag::CatPawCandy) | engine::ToInt(GridFlag::PuzzlePiece) |
    engine::ToInt(GridFlag::Step);

// A cell's collect mark, in the level data and in the running copy alike.
void SetCollectMark(board::StageData& level, board::Grid<bool>& marks, TStageDataStruct kind, board::Position p,
                    bool marked) {
    if (marked)
        level.Add(kind, p);
    else
        level.Del(kind, p);
    marks[p] = marked;
}

// The tools that a control-click may apply to a rectangle.
bool IsRectangleTool(GameEditState tool) {
    using enum GameEditState;
    // A tool listed here must also go through EditorAction in OnLeftClick, because only that call
    // looks at the batch flag. Without it the second control-click would edit one cell and leave
    // the rectangle pending.
    switch (tool) {
    case ChangeColor:
    case ChangeSpecialColor:
    case EditIce:
    case EditSpecialLayerStrengthIce:
    case DeleteIce:
    case DeleteNormalBlockLayer:
    case EditSpecialLayerBox:
    case EditSpecialLayerCage:
    case EditSpecialLayerCream:
    case EditSpecialLayerCreamEmpty:
    case EditSpecialLayerColorBox:
    case DeleteSpecialLayerCream:
    case DeleteSpecialLayerBox:
    case EditSpecialLayerSelfGrowIce:
    case EditSpecialLayerCageMove:
    case EditSpecialLayerBubbleCover:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- Edit mode

void Match3GameMain::EnsureEditLayer() {
    // Creates the layer on the first call only, so callers may ask as often as they like. The
    // parent is the one known at that moment, or null when there is no match3Root. The lambda
    // keeps a reference to the geometry object, which therefore has to outlive the layer.
    if (m_editLayer)
        return;
    const engine::NodeHandle parent = match3Root ? match3Root->layerEditParent : nullptr;
    BlockAreaGame& geometry = Geometry();
    m_editLayer = std::make_unique<devtools::BlockAreaEditLayer>(
        *this, parent, [&geometry](Position p) { return geometry.GetPos(p); });
}

// Works as a toggle for the editor window: a visible window is hidden, a hidden one shown.
// EditStageMode and the edit look of the pieces are switched on in both cases, so hiding the
// window this way does not end edit mode.
void Match3GameMain::OnEditMode() {
    GlobalVars::Instance().EditStageMode = true;
    EnsureEditLayer();
    devtools::Match3LevelEditBirthFlag::Find(*this).ShowFlag(*this);
    // Drops a half-finished rectangle, so a corner chosen earlier cannot pair with the next
    // control-click.
    UIStageEditor::Tools().BatchEditState = GameEditState::None;
    if (devtools::Match3InLevelEditor::IsVisible())
        HideEditorWindow();
    else
        ShowEditorWindow();
    BlockColorEditState(true);
}

// Swaps the in-game panels for the editor window and makes covering layers see-through, so that
// the pieces beneath can be seen and edited. CloseEditState puts these layer settings back;
// HideEditorWindow only swaps the panels.
void Match3GameMain::ShowEditorWindow() {
    EnsureEditLayer();
    if (m_uiGameItem)
        m_uiGameItem->GetNode()->SetActive(false);
    if (m_uiGameMenu)
        m_uiGameMenu->GetNode()->SetActive(false);
    devtools::Match3InLevelEditor::LoadAndShow(*this, *m_editLayer, PlayingStageData);
    // Boxes drop to 0.8 alpha and bubble covers turn transparent, while the pieces are made
    // visible explicitly, because a see-through cover would otherwise show nothing where its piece
    // is hidden.
    for (const Position p : board::AllCells) {
        if (m_boxLayer)
            m_boxLayer->SetAlphaEditor(p.x, p.y, 0.8f);
        if (m_bubbleCoverLayer)
            m_bubbleCoverLayer->SetTransparentEditor(p.x, p.y, true);
        if (const std::shared_ptr<GameBlock> block = GetBlock(p))
            block->SetVisible(true);
    }
    devtools::Match3LevelEditPlaneExtraScore::Refresh(*this, match3Root);
    m_editLayer->ShowBigIceCreatorIceRange(true);
    if (m_tableClothLayer)
        m_tableClothLayer->SetTransparentEditor(true);
    if (m_puzzleLayer)
        m_puzzleLayer->SetTransparentEditor(true);
}

void Match3GameMain::HideEditorWindow() {
    devtools::Match3InLevelEditor::Hide();
    if (m_uiGameMenu)
        m_uiGameMenu->GetNode()->SetActive(true);
    if (m_uiGameItem)
        m_uiGameItem->GetNode()->SetActive(true);
}

// Undoes the view changes of ShowEditorWindow and then rebuilds what the edits may have changed.
// Each layer and logic object is optional, so a level without puzzles or tablecloths simply skips
// those parts.
void Match3GameMain::CloseEditState() {
    for (const Position p : board::AllCells) {
        if (m_boxLayer) {
            m_boxLayer->SetAlphaEditor(p.x, p.y, 1);
            m_boxLayer->RefreshStateEditor(p.x, p.y);
        }
        if (m_bubbleCoverLayer)
            m_bubbleCoverLayer->SetTransparentEditor(p.x, p.y, false);
    }
    RefreshLinkBlocks();
    // The layer's transparency is restored before the logic sets the block states again, since
    // those states have to match the level as edited. The puzzle part below follows the same
    // order.
    if (m_tableClothLayer) {
        m_tableClothLayer->SetTransparentEditor(false);
        if (m_tableClothLogic)
            m_tableClothLogic->InitBlockState(*this);
    }
    if (m_puzzleLayer) {
        m_puzzleLayer->SetTransparentEditor(false);
        if (m_puzzleLogic)
            m_puzzleLogic->InitBlockState(*this);
    }
    BlockColorEditState(false);
    devtools::Match3LevelEditBirthFlag::Find(*this).CloseFlag();
    devtools::Match3LevelEditPlaneScore::ClearIn(match3Root);
    devtools::Match3LevelEditPlaneExtraScore::ClearIn(match3Root);
    if (m_uiGameMenu)
        m_uiGameMenu->GetNode()->SetActive(true);
    if (m_uiGameItem)
        m_uiGameItem->GetNode()->SetActive(true);
}

// Sets the general state of the pieces first and then corrects particular kinds, so the order
// matters: the loop at the end overrides what the Show or Hide call has just set.
void Match3GameMain::BlockColorEditState(bool isOn) {
    if (isOn)
        ShowBlockColorEditStateDynamicStage();
    else
        HideBlockColorEditState();
    if (m_bottleLogic)
        m_bottleLogic->BlockColorEditState(isOn);
    if (m_multipleColor)
        m_multipleColor->OnEditMode(isOn);
    if (m_flowerCollector)
        m_flowerCollector->OnEditMode(isOn);
    for (const Position p : board::AllCells) {
        const std::shared_ptr<GameBlock> block = GetBlock(p);
        if (!block)
            continue;
        // Hard blocks follow isOn alone. When switching on, this overrides the dynamic-stage pass,
        // which turns the random colour state off for cells marked in SpecialStaticBlocksMap.
        if (board::InRange(block->color, TBlockColor::HardBlock1, TBlockColor::HardBlockRand))
            block->ShowRandomColorState(isOn);
        // A collect board's piece is sent the index of its entry in the runtime list, matched by
        // position. If the entry at index 2 has this cell's position, the piece receives event 2.
        // This happens on switching off as well as on.
        if (board::IsOneOf(block->color, TBlockColor::CollectBoard, TBlockColor::CollectBoardH)) {
            const std::vector<board::CollectBoardRuntime>& boards = runtimeStageData->collectBoard;
            for (size_t i = 0; i < boards.size(); ++i) {
                if (boards[i].pos == p)
                    block->BlockEvent(static_cast<int>(i));
            }
        }
    }
}

void Match3GameMain::ShowBlockColorEditStateDynamicStage() {
    for (const Position p : board::AllCells) {
        // Pieces on cells marked in SpecialStaticBlocksMap are fixed by the level, so they keep
        // their own look; the others show the random colour state.
        if (const std::shared_ptr<GameBlock> block = GetBlock(p))
            block->ShowRandomColorState(!PlayingStageData->SpecialStaticBlocksMap[p]);
    }
}

void Match3GameMain::HideBlockColorEditState() {
    for (const Position p : board::AllCells) {
        if (const std::shared_ptr<GameBlock> block = GetBlock(p))
            block->ShowRandomColorState(false);
    }
}

// ---- Input

bool Match3GameMain::CellExists(Position p) const {
    // A grid value of 0 means that the board has no cell there. The bounds test comes first
    // because GridData must not be indexed with a position off the board.
    return OnBoard(p) && PlayingStageData->GridData[p] != 0;
}

// Turns a click into one edit: find the cell, settle whether a rectangle is complete, then run the
// selected tool. Clicks on absent cells are dropped here, so this path cannot bring back erased
// terrain; that is done by the terrain gestures.
void Match3GameMain::OnLeftClick(engine::Vec2 screenPoint, bool control) {
    if (!Editing())
        return;
    const Position p = Geometry().TranslateTouch(screenPoint);
    if (!CellExists(p))
        return;
    // The portal cases and the final OnTapEditor call use m_editLayer without a null test and rely
    // on this line.
    EnsureEditLayer();

    const GameEditState tool = UIStageEditor::Tools().EditState;
    bool batch = false;
    // The first control-click stores the tool and a corner, and still edits its own cell, as batch
    // stays false. The second one with the same tool completes the rectangle. A control-click with
    // a different rectangle tool edits its one cell and leaves the stored corner waiting.
    if (control && IsRectangleTool(tool)) {
        if (UIStageEditor::Tools().BatchEditState == GameEditState::None) {
            UIStageEditor::Tools().BatchEditState = tool;
            UIStageEditor::Tools().BatchStart = p;
        } else if (UIStageEditor::Tools().BatchEditState == tool) {
            batch = true;
        }
    } else {
        // A plain click, or a tool that cannot fill rectangles, cancels the pending corner.
        UIStageEditor::Tools().BatchEditState = GameEditState::None;
    }

    using enum GameEditState;
    switch (tool) {
    case ChangeColor:
        EditorAction(&Match3GameMain::EditorChangeColor, p, batch);
        break;
    case ChangeSpecialColor:
        EditorAction(&Match3GameMain::EditorChangeSpecial, p, batch);
        break;
    case EditStageGrid:
        EditorChangeGrid(p);
        break;
    case EditPortal:
    case EditPortalInvisible: {
        const board::PortalFlag flag = tool == EditPortal ? board::PortalFlag::Normal : board::PortalFlag::Invisible;
        // SetPortal's result decides whether the views are rebuilt, so a call that returns false
        // costs no redraw. The conveyor and delete cases below work alike, and deleting refreshes
        // both kinds of view.
        if (m_editLayer->SetPortal(p.x, p.y, flag))
            ShowPortalEdits(true, false);
        break;
    }
    case EditPortalTransporter:
        if (m_editLayer->SetTransporter(p.x, p.y))
            ShowPortalEdits(false, true);
        break;
    case DeleteTransporter:
        if (m_editLayer->DelPortal(p.x, p.y))
            ShowPortalEdits(true, true);
        break;
    case EditIce:
        EditorAction(&Match3GameMain::EditorChangeIce, p, batch);
        break;
    case EditSpecialLayerStrengthIce:
        EditorAction(&Match3GameMain::EditorSpecialLayerStrengthIce, p, batch);
        break;
    case DeleteIce:
        EditorAction(&Match3GameMain::EditorRemoveAllIce, p, batch);
        break;
    case EditRope:
        for (const TDirection d : board::StraightDirections) {
            const int side = engine::ToInt(d);
            if (!UIStageEditor::Tools().EditingRopeDir[side] || runtimeStageData->ropeMap[side][p])
                continue;
            // Ropes are stored on the top and left sides: the right and bottom ones belong to the neighbour.
            Position cell = p;
            TDirection stored = d;
            // For example, the right side of cell (3,4) is stored as the left side of (4,4), and
            // its bottom side as the top of (3,5).
            if (d == TDirection::EDir_Right) {
                cell = {p.x + 1, p.y};
                stored = TDirection::EDir_Left;
            } else if (d == TDirection::EDir_Down) {
                cell = {p.x, p.y + 1};
                stored = TDirection::EDir_Up;
            }
            // On the last column or row the neighbour does not exist, so there is no cell to hold
            // a right or bottom rope and that side is skipped.
            if (!OnBoard(cell))
                continue;
            PlayingStageData->AddRope(cell.x, cell.y, stored);
            runtimeStageData->ropeMap[engine::ToInt(stored)][cell] = true;
            // The refresh goes to the cell that stores the rope, which may be the neighbour and
            // not the clicked cell.
            RefreshBackImageEditor(cell.x, cell.y);
        }
        break;
    case DeleteRope:
        EditorDeleteRop(p);
        break;
    case DeleteNormalBlockLayer:
        EditorAction(&Match3GameMain::EditorDeleteNormalBlockLayer, p, batch);
        break;
    // Both box tools share one action, but they remain different tools for the rectangle: a corner
    // set with one is not completed by the other.
    case EditSpecialLayerBox:
    case EditSpecialLayerColorBox:
        EditorAction(&Match3GameMain::EditorSpecialLayerBox, p, batch);
        break;
    case EditSpecialLayerCage:
        EditorAction(&Match3GameMain::EditorSpecialLayerCage, p, batch);
        break;
    case EditSpecialLayerCream:
        EditorAction(&Match3GameMain::EditorSpecialLayerCream, p, batch);
        break;
    case EditSpecialLayerCreamEmpty:
        EditorAction(&Match3GameMain::EditorSpecialLayerCreamEmpty, p, batch);
        break;
    case EditSpecialLayerColorBoxCollect:
        EditorSpecialLayerBoxCollect(p);
        break;
    case DeleteSpecialLayerCream:
        EditorAction(&Match3GameMain::EditorDeleteSpecialLayerCream, p, batch);
        break;
    case DeleteSpecialLayerBox:
        EditorAction(&Match3GameMain::EditorDeleteSpecialLayerBox, p, batch);
        break;
    case EditPlaneExtraScore:
        EditorPlaneExtraScore(p);
        break;
    case EditUnResort:
        EditorUnResort(p);
        break;
    case EditBlockSeqAdd:
        EditorBlockSeqAdd(p);
        break;
    case EditBlockSeqMinus:
        EditorBlockSeqMinus(p);
        break;
    case EditSpecialLayerSelfGrowIce:
        EditorAction(&Match3GameMain::EditorSpecialLayerSelfGrowIce, p, batch);
        break;
    case EditSpecialLayerCageMove:
        EditorAction(&Match3GameMain::EditorSpecialLayerCageMove, p, batch);
        break;
    case EditSpecialLayerBubbleCover:
        EditorAction(&Match3GameMain::EditorSpecialLayerBubbleCover, p, batch);
        break;
    case GameEditState::EditSpecialLayerBubbleCollect:
        this->EditSpecialLayerBubbleCollect(p);
        break;
    case GameEditState::EditSpecialLayerDeleteBubbleCollect:
        this->EditSpecialLayerDeleteBubbleCollect(p);
        break;
    default:
        break;
    }
    // Runs after the switch for whatever tool is selected, including those that have no case
    // above.
    m_editLayer->OnTapEditor(p);
}

// The portal and conveyor views are made again from the level data once an edit has changed them.
void Match3GameMain::ShowPortalEdits(bool portals, bool transporters) {
    if (portals && m_portalLayer) {
        // The old portal views are destroyed before new ones are made, so that views of removed or
        // moved portals do not stay behind.
        m_portalLayer->DestoryAll();
        m_portalLayer->RefreshAll();
    }
    if (transporters) {
        // The runtime conveyor data is rebuilt even when no conveyor layer exists, because other
        // code reads it too: EditorChangeIce checks transporterMap. It precedes the layer's
        // refresh so that the view follows the new data.
        runtimeStageData->InitTransporterData();
        if (m_transporterLayer)
            m_transporterLayer->RefreshAll();
    }
}

// With control the whole cell is removed from the board; without it only the piece is deleted and
// the terrain stays.
void Match3GameMain::OnRightClickEditor(engine::Vec2 screenPoint, bool control) {
    if (!Editing())
        return;
    const Position p = Geometry().TranslateTouch(screenPoint);
    if (!CellExists(p))
        return;
    if (control)
        RightClickDeleteTerrain(p);
    else
        RightClickDeleteBlock(p);
}

void Match3GameMain::RightClickDeleteBlock(Position p) {
    if (Editing())
        DeleteSpecialBlock(p);
}

void Match3GameMain::OnTapEditor(const engine::Gesture& gesture) {
    if (Editing() && UIStageEditor::Tools().EditState == GameEditState::EditTerrain)
        OnEditorTerrain(gesture);
}

// Handled like a tap, so dragging with the terrain tool paints each cell that the move events
// report.
void Match3GameMain::OnTouchMoveEditor(const engine::Gesture& gesture) {
    if (Editing() && UIStageEditor::Tools().EditState == GameEditState::EditTerrain)
        OnEditorTerrain(gesture);
}

// The action is a pointer to a member function taking one Position, which lets the same edit serve
// a single cell and a rectangle.
void Match3GameMain::EditorAction(CellAction action, Position p, bool batch) {
    if (batch)
        EditorBatch(p, action);
    else
        (this->*action)(p);
}

// The corners may come in any order. With a start of (5,2) and a click on (3,4), x runs from 3 to
// 5 and y from 2 to 4, nine cells in all. The rectangle may span absent cells, so an action used
// here has to check its position itself.
void Match3GameMain::EditorBatch(Position p, CellAction action) {
    const Position start = UIStageEditor::Tools().BatchStart;
    for (int x = std::min(start.x, p.x); x <= std::max(start.x, p.x); ++x) {
        for (int y = std::min(start.y, p.y); y <= std::max(start.y, p.y); ++y)
            (this->*action)(Position(x, y));
    }
    // Clearing the state makes the next control-click a new first corner instead of stretching
    // this rectangle.
    UIStageEditor::Tools().BatchEditState = GameEditState::None;
}

// ---- Terrain

void Match3GameMain::OnEditorTerrain(const engine::Gesture& gesture) {
    // Touches on a widget belong to the panel, and only the first finger paints. IsMovable must
    // also agree, so terrain is left alone while the level reports that it cannot be moved.
    if (gesture.isOverWidget || gesture.fingerIndex != 0 || !IsMovable())
        return;
    const Position p = Geometry().TranslateTouch(gesture.position);
    // Tests only the bounds, not CellExists, because painting must be able to reach absent cells
    // to create them.
    if (!OnBoard(p) || UIStageEditor::Tools().EditState != GameEditState::EditTerrain)
        return;
    EditTerrainAt(p);
}

// EditingGrid selects one of three edits: 0 erases the cell, NotGenerateCap empties it and keeps
// it empty, and another value is added to the cell's flags. The shared view refresh follows in
// each case.
void Match3GameMain::EditTerrainAt(Position p) {
    EnsureEditLayer();
    const int grid = GlobalVars::Instance().EditingGrid;
    if (grid == 0) {
        EraseTerrain(p);
    } else if (grid == engine::ToInt(GridFlag::NotGenerateCap)) {
        MakeSpriteFree(p);
        // GenerateCap and NotGenerateCap exclude each other, so one is removed whenever the other
        // is set. The cream edits keep the same rule.
        PlayingStageData->RemoveFlag(p.x, p.y, GridFlag::GenerateCap);
        PlayingStageData->AddFlag(p.x, p.y, GridFlag::NotGenerateCap);
        m_editLayer->ShowBigIceCreatorIceRange(true);
    } else {
        PlayingStageData->AddFlag(p.x, p.y, grid);
        // The added flag can turn an absent cell into a present one, so the geometry's area is set
        // up again before a piece is created there.
        Geometry().InitAreaStartEnd();
        // A piece already on the cell is kept, so dragging over the same cell repeatedly does not
        // replace it.
        if (!GetBlock(p)) {
            CreateBlockWithDropConfig(p.x, p.y, -1);
            if (const std::shared_ptr<GameBlock> block = GetBlock(p))
                block->ShowRandomColorState(true);
        }
    }
    AfterTerrainEdit(p);
}

// Call this after the grid data has changed, since the flag markers and the background are redrawn
// from the present state.
void Match3GameMain::AfterTerrainEdit(Position p) {
    RefreshBackImageEditor(p.x, p.y);
    // An erased cell takes its birth and exit marks with it.
    devtools::Match3LevelEditBirthFlag::Find(*this).RefreshFlag(*this, p.x, p.y);
    if (match3Root && match3Root->layerBottom.blockBackground)
        match3Root->layerBottom.blockBackground->Refresh();
}

// Special layers live both in the saved level data and in the running copy. Both must be cleared,
// or the layer would still act in this session or return when the level data is used again.
void Match3GameMain::RemoveCellLayers(Position p) {
    PlayingStageData->DelSpecialLayers(p);
    runtimeStageData->DelSpecialLayers(p);
    OnDelRuntimeData(p);
}

// Makes the cell absent and removes what stood on it: piece, static block entry and special
// layers. It does not redraw the background, so callers follow it with AfterTerrainEdit.
void Match3GameMain::EraseTerrain(Position p) {
    PlayingStageData->GridData[p] = 0;
    MakeSpriteFree(p);
    PlayingStageData->DelStaticBlockMap(p.ToInt());
    RemoveCellLayers(p);
    if (m_editLayer)
        m_editLayer->ShowBigIceCreatorIceRange(true);
}

// Erases whatever grid value the panel has selected, unlike the terrain tool, which erases only
// when EditingGrid is 0.
void Match3GameMain::RightClickDeleteTerrain(Position p) {
    EnsureEditLayer();
    EraseTerrain(p);
    AfterTerrainEdit(p);
}

// ---- Grid flags

void Match3GameMain::EditorChangeGrid(Position p) {
    if (!CellExists(p))
        return;
    const GlobalVars& vars = GlobalVars::Instance();
    if (vars.EditingGrid != 0)
        PlayingStageData->AddFlag(p.x, p.y, vars.EditingGrid);
    else
        PlayingStageData->GridData[p] &= ~BirthFlags;
    RefreshBackImageEditor(p.x, p.y);
    // An empty cell gets a piece only if the chosen colour is no higher than Block6. The drop
    // configuration creates the piece, and ChangeColor then replaces its colour with the chosen
    // one.
    if (!GetBlock(p) && engine::ToInt(vars.EditingColor) <= engine::ToInt(TBlockColor::Block6)) {
        CreateBlockWithDropConfig(p.x, p.y, -1);
        if (const std::shared_ptr<GameBlock> block = GetBlock(p))
            block->ChangeColor(vars.EditingColor, 0);
        RefreshBlockAreaPos(p.x, p.y);
    }
    // A new gift exit also needs its view, so the exit layer is set up again.
    if (vars.EditingGrid == engine::ToInt(GridFlag::GiftExit) && match3Root && match3Root->layerTop.layerFruitExist)
        match3Root->layerTop.layerFruitExist->Init(*this, "");
    devtools::Match3LevelEditBirthFlag::Find(*this).RefreshFlag(*this, p.x, p.y);
}

// ---- Ropes

void Match3GameMain::EditorDeleteRop(Position p) {
    struct Edge {
        Position cell;
        TDirection side;
    };
    const std::array<Edge, 4> edges{Edge{p, TDirection::EDir_Up}, Edge{p, TDirection::EDir_Left},
                                    Edge{{p.x + 1, p.y}, TDirection::EDir_Left},
                                    Edge{{p.x, p.y + 1}, TDirection::EDir_Up}};
    // The running map is cleared for all four edges before the second loop redraws, so no refresh
    // sees a half-removed set of ropes. Cells are redrawn only where DelRope reports a removal.
    for (const Edge& edge : edges) {
        if (OnBoard(edge.cell))
            runtimeStageData->ropeMap[engine::ToInt(edge.side)][edge.cell] = false;
    }
    for (const Edge& edge : edges) {
        if (OnBoard(edge.cell) && PlayingStageData->DelRope(edge.cell.x, edge.cell.y, edge.side))
            RefreshBackImageEditor(edge.cell.x, edge.cell.y);
    }
}

// ---- Ice

void Match3GameMain::EditorChangeIce(Position p) {
    if (!CellExists(p) || runtimeStageData->transporterMap[p])
        return;
    EditorRemoveAllIce(p);
    PlayingStageData->AddOrModifyIce(p, UIStageEditor::Tools().EditingHp);
    runtimeStageData->iceMap[p] = UIStageEditor::Tools().EditingHp;
    RefreshBackImageEditor(p.x, p.y);
}

void Match3GameMain::EditorSpecialLayerStrengthIce(Position p) {
    if (!CellExists(p))
        return;
    EditorRemoveAllIce(p);
    PlayingStageData->Add(TStageDataStruct::StrengthIce, p);
    // The level data records only the position, while the running map starts at full strength.
    runtimeStageData->StrengthIceMap[p] = strengthIceMaxHp;
    RefreshBackImageEditor(p.x, p.y);
}

void Match3GameMain::EditorSpecialLayerSelfGrowIce(Position p) {
    if (!CellExists(p))
        return;
    EditorRemoveAllIce(p);
    PlayingStageData->Add(TStageDataStruct::SelfGrowIce, p);
    runtimeStageData->SelfGrowIceMap[p] = true;
    RefreshBackImageEditor(p.x, p.y);
}

// Checks only the bounds, so it also works on an absent cell. Each kind is cleared in the level
// data and in its running map, where 0 or false stands for no ice.
void Match3GameMain::EditorRemoveAllIce(Position p) {
    if (!OnBoard(p))
        return;
    PlayingStageData->RemoveIce(p);
    PlayingStageData->Del(TStageDataStruct::SelfGrowIce, p);
    PlayingStageData->Del(TStageDataStruct::StrengthIce, p);
    runtimeStageData->iceMap[p] = 0;
    runtimeStageData->SelfGrowIceMap[p] = false;
    runtimeStageData->StrengthIceMap[p] = 0;
    RefreshBackImageEditor(p.x, p.y);
}

// ---- Boxes

void Match3GameMain::EditorSpecialLayerBox(Position p) {
    if (!CellExists(p))
        return;
    const int value = UIStageEditor::Tools().EditingHp;
    PlayingStageData->Add(TStageDataStruct::Box, p, value);
    runtimeStageData->boxMap[p] = value;
    RefreshBackImageEditor(p.x, p.y);
    if (const std::shared_ptr<GameBlock> block = GetBlock(p)) {
        block->SetCurState(board::BlockState::Locked);
        block->SetVisible(true);
    }
    if (m_boxLayer) {
        m_boxLayer->RefreshEditor(p.x, p.y);
        m_boxLayer->SetAlphaEditor(p.x, p.y, 0.8f);
    }
}

// Toggles the mark, so a second click removes it. A cell whose box value is 0 or less cannot be
// marked.
void Match3GameMain::EditorSpecialLayerBoxCollect(Position p) {
    if (!OnBoard(p) || runtimeStageData->boxMap[p] <= 0)
        return;
    const bool marked = !runtimeStageData->boxCollectMap[p];
    SetCollectMark(*PlayingStageData, runtimeStageData->boxCollectMap, TStageDataStruct::BoxCollect, p, marked);
    if (m_boxLayer)
        m_boxLayer->RefreshEditor(p.x, p.y);
}

void Match3GameMain::EditorDeleteSpecialLayerBox(Position p) {
    if (!OnBoard(p))
        return;
    PlayingStageData->Del(TStageDataStruct::Box, p);
    runtimeStageData->boxMap[p] = 0;
    // Cream also holds the piece, so its state is changed only when no cream remains. With
    // creamMap at 1, removing the box leaves the piece as it was.
    if (runtimeStageData->creamMap[p] == 0)
        SetBlockBoxOrCreamState(p.x, p.y, true);
    RefreshBackImageEditor(p.x, p.y);
    // A collect mark makes sense only on a box, so it goes together with the box.
    SetCollectMark(*PlayingStageData, runtimeStageData->boxCollectMap, TStageDataStruct::BoxCollect, p, false);
    if (m_boxLayer)
        m_boxLayer->RefreshEditor(p.x, p.y);
}

// ---- Cages

void Match3GameMain::EditorSpecialLayerCage(Position p) {
    if (!CellExists(p))
        return;
    PlayingStageData->Add(TStageDataStruct::Cage, p, UIStageEditor::Tools().EditingHp);
    if (const std::shared_ptr<GameBlock> block = GetBlock(p)) {
        // The clamp keeps the cast within 0 to 2: a strength of 5 gives cage value 2, and -1 gives
        // 0.
        block->ChangeCage(static_cast<board::TCage>(std::clamp(UIStageEditor::Tools().EditingHp, 0, 2)));
        block->SetCurState(board::BlockState::Locked);
        block->RefreshBlock();
    }
}

void Match3GameMain::EditorSpecialLayerCageMove(Position p) {
    if (!CellExists(p))
        return;
    PlayingStageData->Add(TStageDataStruct::CageMove, p, UIStageEditor::Tools().EditingHp);
    if (const std::shared_ptr<GameBlock> block = GetBlock(p)) {
        block->ChangeCageMove(UIStageEditor::Tools().EditingHp);
        block->RefreshBlock();
    }
}

void Match3GameMain::EditorDeleteNormalBlockLayer(Position p) {
    if (!OnBoard(p))
        return;
    const std::shared_ptr<GameBlock> block = GetBlock(p);
    if (!block)
        return;
    block->ChangeCage(board::TCage::None);
    block->ChangeCageMove(0);
    block->RefreshBlock();
    PlayingStageData->Del(TStageDataStruct::Cage, p);
    PlayingStageData->Del(TStageDataStruct::CageMove, p);
}

// ---- Cream

bool Match3GameMain::PlaceCream(Position p) {
    if (!CellExists(p))
        return false;
    PlayingStageData->Add(TStageDataStruct::Cream, p, 1);
    runtimeStageData->SetCreamMap(p, 1);
    if (m_selfGrowLayer)
        m_selfGrowLayer->RefreshElem(p.x, p.y);
    return true;
}

void Match3GameMain::EditorSpecialLayerCream(Position p) {
    if (!PlaceCream(p))
        return;
    if (const std::shared_ptr<GameBlock> block = GetBlock(p))
        block->SetCurState(board::BlockState::Locked);
}

// Cream under which no piece is made.
void Match3GameMain::EditorSpecialLayerCreamEmpty(Position p) {
    if (!PlaceCream(p))
        return;
    // The piece is removed and the flags are switched so that the cell stays empty.
    // EditorDeleteSpecialLayerCream reverses this when it finds no piece under the cream.
    MakeSpriteFree(p);
    PlayingStageData->RemoveFlag(p.x, p.y, GridFlag::GenerateCap);
    PlayingStageData->AddFlag(p.x, p.y, GridFlag::NotGenerateCap);
}

void Match3GameMain::EditorDeleteSpecialLayerCream(Position p) {
    if (!OnBoard(p))
        return;
    PlayingStageData->Del(TStageDataStruct::Cream, p);
    runtimeStageData->SetCreamMap(p, 0);
    SetBlockBoxOrCreamState(p.x, p.y, true);
    // Reached after cream without a piece: the cell is refilled and its flags return to
    // GenerateCap. A cell with a grid value of 0 stays empty.
    if (!GetBlock(p) && PlayingStageData->GridData[p] != 0) {
        CreateBlockWithDropConfig(p.x, p.y, -1);
        PlayingStageData->RemoveFlag(p.x, p.y, GridFlag::NotGenerateCap);
        PlayingStageData->AddFlag(p.x, p.y, GridFlag::GenerateCap);
    }
    if (m_selfGrowLayer)
        m_selfGrowLayer->RefreshElem(p.x, p.y);
}

// ---- Bubble covers

void Match3GameMain::EditorSpecialLayerBubbleCover(Position p) {
    if (!CellExists(p))
        return;
    const int hp = UIStageEditor::Tools().EditingHp;
    runtimeStageData->bubbleCoverMap[p] = hp;
    if (hp != 0) {
        PlayingStageData->AddBubbleCover(p, hp);
    } else {
        PlayingStageData->DelBubbleCover(p);
        SetCollectMark(*PlayingStageData, runtimeStageData->bubbleCollectMap, TStageDataStruct::BubbleCollect, p,
                       false);
    }
    if (m_bubbleCoverLayer)
        m_bubbleCoverLayer->RefreshBubble(p.x, p.y);
}

void Match3GameMain::EditSpecialLayerBubbleCollect(Position p) {
    EditBubbleCollect(p, true);
}

void Match3GameMain::EditSpecialLayerDeleteBubbleCollect(Position p) {
    EditBubbleCollect(p, false);
}

void Match3GameMain::EditBubbleCollect(Position p, bool marked) {
    if (!OnBoard(p))
        return;
    SetCollectMark(*PlayingStageData, runtimeStageData->bubbleCollectMap, TStageDataStruct::BubbleCollect, p, marked);
    if (m_bubbleCoverLayer)
        m_bubbleCoverLayer->RefreshBubble(p.x, p.y);
}

// ---- Plane scores and reshuffles

void Match3GameMain::EditorPlaneExtraScore(Position p) {
    if (!OnBoard(p))
        return;
    // This tool reads EditingColorHp, not the EditingHp used by the layer tools. A value of 0 or
    // below deletes the entry and the running map stores 0: -3 becomes 0, while 5 is kept as 5.
    const int value = UIStageEditor::Tools().EditingColorHp;
    if (value <= 0)
        PlayingStageData->Del(TStageDataStruct::PlaneExtraScore, p);
    else
        PlayingStageData->Add(TStageDataStruct::PlaneExtraScore, p, value);
    runtimeStageData->PlaneExtraScoreMap[p] = std::max(value, 0);
    devtools::Match3LevelEditPlaneExtraScore::Refresh(*this, match3Root);
}

void Match3GameMain::EditorUnResort(Position p) {
    if (!OnBoard(p))
        return;
    const std::shared_ptr<GameBlock> block = GetBlock(p);
    // The lock sits on the piece itself, so an empty cell is skipped and gets no entry in the
    // level data either.
    if (!block)
        return;
    block->SetResortLock(true);
    PlayingStageData->Add(TStageDataStruct::UnResort, p);
}

// ---- Clearing a cell

void Match3GameMain::EditorDeleteElement(Position p) {
    if (!OnBoard(p))
        return;
    EnsureEditLayer();
    EditorRemoveAllIce(p);
    RemoveCellLayers(p);
    if (m_editLayer->DelPortal(p.x, p.y))
        ShowPortalEdits(true, true);
    if (const std::shared_ptr<GameBlock> block = GetBlock(p)) {
        block->SetVisible(true);
        block->special = board::TSpecialBlock::Normal;
        block->ChangeCage(board::TCage::None);
        // An ordinary piece keeps its colour and is only redrawn; any other kind becomes a piece
        // of a random colour. An empty cell is refilled only if it carries GenerateCap, so cells
        // meant to stay empty do so.
        if (block->IsNormalBlock())
            block->RefreshBlock();
        else
            block->ChangeColor(m_colorRandom->Get(), 0);
    } else if (PlayingStageData->CheckGridFlag(p.x, p.y, GridFlag::GenerateCap)) {
        CreateBlockWithDropConfig(p.x, p.y, -1);
    }
    EditorDeleteRop(p);
    RefreshBackImageEditor(p.x, p.y);
    std::vector<board::NestRuntime>& nests = runtimeStageData->nestList;
    // Only the first nest found at this position is erased, and only from the running list.
    const auto nest = std::ranges::find_if(nests, [p](const board::NestRuntime& entry) { return entry.pos == p; });
    if (nest != nests.end())
        nests.erase(nest);
}

// ---- Views

void Match3GameMain::RefreshBackImageEditor(int x, int y) {
    if (!OnBoard({x, y}))
        return;
    if (m_iceLayer)
        m_iceLayer->RefreshElem(x, y);
    if (m_strongIceBoard)
        m_strongIceBoard->Refresh(x, y);
    if (m_ropeLayer)
        m_ropeLayer->RefreshElem(x, y);
    if (m_bubbleCoverLayer)
        m_bubbleCoverLayer->RefreshBubble(x, y);
}

} // namespace level
