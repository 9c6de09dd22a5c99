/*
 * Runs a real level in edit mode and changes it as the editor's clicks and panel buttons would.
 * LevelEditorTest builds the level from rows of characters, starts it with Play and turns cells
 * into clicks on screen points; EditorPanelTest adds the panel and works its controls by path. The
 * chosen tool and its values sit in shared state, UIStageEditor::Tools and GlobalVars, so a test
 * sets them before it clicks. An edit can show in the level data, in the runtime maps and in the
 * pieces on the board, and many checks hold these against one another. Cells are packed as x + 100
 * * y.
 */
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "core/GlobalVars.h"
#include "core/helpers/Util.h"
#include "core/player/GameUserItemManager.h"
#include "devtools/editor/BlockAreaEditLayer.h"
#include "devtools/editor/LevelEditOverlays.h"
#include "devtools/editor/Match3InLevelEditor.h"
#include "devtools/editor/UIStageEditor.h"
#include "engine/input/Gestures.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "level/GameLogic.h"
#include "level/board_play/ControllerTest.h"
#include "level/layers/Match3PortalLayer.h"
#include "level/layers/Match3PuzzleLayer.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"
#include "level/stage/Match3GameMain.h"
#include "ui/windows/UIManager.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace devtools {
namespace {

using board::GridFlag;
using board::Position;
using board::TBlockColor;
using core::GlobalVars;
using level::GameLogic;
using level::Match3GameMain;
using testing::ElementsAre;

// A running level, edited as the editor's clicks edit it. Rows are drawn a character a cell: 1-6 plain pieces, '?' a
// random piece, '.' an empty cell, '#' a hole.
class LevelEditorTest : public test::ControllerTest {
protected:
    // The tools and settings outlive a single test, so editing is reset here and again at the end.
    // The developer build setting has to be in place before OnEditMode, since no panel is made
    // without it. The one collect target is the entry that the panel tests find in slot 0.
    LevelEditorTest() {
        core::GameUserItemManager::Create();
        engine::Settings::Set("DeveloperBuild", "true");
        UIStageEditor::ResetEditing();
        level.CollectTargets = {{TBlockColor::Block1, 30}};
    }

    // Edit mode is switched off before the running game is cleared, and the tools are reset last.
    // A test may stop before Play has created GameLogic, so it is looked up with Find and may be
    // null.
    ~LevelEditorTest() override {
        GlobalVars::Instance().EditStageMode = false;
        if (GameLogic* logic = GameLogic::Find(); logic && logic->IsAvailable())
            logic->ClearGame();
        UIStageEditor::ResetEditing();
    }

    // Writes the rows into the level, starts it and returns GameLogic's current game. The level
    // text and CurStageData are both set before GameLogic is created. Edit mode comes last, once
    // the game is in its playing state.
    Match3GameMain& Play(const test::Rows& rows) {
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
                // A hole gets no flag. An empty cell gets NotGenerateCap, so no piece is made
                // there, and '?' gets GenerateCap without a static block, so the game picks the
                // piece. A '3' adds Block1 + 2, which is Block3, with 1 hit point.
                const char symbol = rows[y][x];
                if (symbol == '#')
                    continue;
                level.AddFlag(x, y, symbol == '.' ? GridFlag::NotGenerateCap : GridFlag::GenerateCap);
                if (symbol >= '1' && symbol <= '6')
                    level.AddStaticBlock(Position(x, y).ToInt(),
                                         {.BlockColor = TBlockColor::Block1 + (symbol - '1'), .Hp = 1});
            }
        }
        // SavePreProcess works on a copy, so `level` stays as the test wrote it. It runs before
        // the text is made, so the text and CurStageData come from the same state.
        board::StageData packed = level;
        packed.SavePreProcess();
        context.SetLevelText(packed.ToJson().dump());
        GlobalVars::Instance().CurStageData = std::make_shared<board::StageData>(packed);
        Match3GameMain& game = GameLogic::Create().CurrentGame();
        game.SetGameFlow(board::TGameFlow::EGameState_Playing);
        GlobalVars::Instance().EditStageMode = true;
        return game;
    }

    // Asks the geometry at the moment of the click, so the point still lies on the cell after the
    // board has moved. The game turns the point back into a cell itself, which puts that
    // conversion under test too.
    static void Click(Match3GameMain& game, Position cell, bool control = false) {
        const engine::Vec3 point = game.Geometry().GetBlockScreenPosition(cell);
        game.OnLeftClick({point.x, point.y}, control);
    }

    // Sets the tool alone. Values such as EditingHp are set separately and otherwise stay as the
    // step before left them.
    static void Use(GameEditState tool) { UIStageEditor::Tools().EditState = tool; }

    static int IceAt(const Match3GameMain& game, Position p) { return game.runtimeStageData->iceMap[p]; }

    static const test::Rows& Board6() {
        static const test::Rows rows(6, "??????");
        return rows;
    }
};

// ---- Clicks and rectangles

TEST_F(LevelEditorTest, ControlClicksSpanARectangleOnlyForTheToolThatOpenedIt) {
    Match3GameMain& game = Play(Board6());
    Use(GameEditState::EditIce);
    UIStageEditor::Tools().EditingHp = 1;
    // The first control-click already edits its own cell, before the rectangle has a second
    // corner, and records EditIce as the tool that opened it.
    Click(game, {1, 1}, true);
    EXPECT_EQ(IceAt(game, {1, 1}), 1);
    EXPECT_EQ(IceAt(game, {2, 1}), 0);
    // Another tool's control-click acts on its own cell and leaves the rectangle open.
    Use(GameEditState::DeleteIce);
    Click(game, {1, 1}, true);
    EXPECT_EQ(IceAt(game, {1, 1}), 0);
    EXPECT_EQ(UIStageEditor::Tools().BatchEditState, GameEditState::EditIce);

    Use(GameEditState::EditIce);
    Click(game, {4, 3}, true);
    // Corners (1, 1) and (4, 3) span 4 columns by 3 rows, 12 cells. The delete click had taken the
    // ice from (1, 1), so finding it there again shows that the closing click fills the first
    // corner too.
    int iced = 0;
    for (const Position p : board::AllCells)
        iced += IceAt(game, p) > 0 ? 1 : 0;
    EXPECT_EQ(iced, 12);
    EXPECT_EQ(IceAt(game, {1, 1}), 1);
    EXPECT_EQ(IceAt(game, {4, 3}), 1);
    EXPECT_EQ(UIStageEditor::Tools().BatchEditState, GameEditState::None);
    EXPECT_TRUE(game.PlayingStageData->Ice.has_value());

    // A plain click drops a pending rectangle.
    Click(game, {0, 0}, true);
    Click(game, {5, 5});
    EXPECT_EQ(UIStageEditor::Tools().BatchEditState, GameEditState::None);
}

TEST_F(LevelEditorTest, ClicksOffTheBoardOrOnAHoleChangeNothing) {
    Match3GameMain& game = Play({"??#???", "??????", "??????"});
    Use(GameEditState::EditIce);
    Click(game, {2, 0});
    game.OnLeftClick({-500, -500}, false);
    // Two kinds of miss are covered, a hole inside the board and a point outside it. The ice list
    // may be absent or empty; either means that nothing was added.
    EXPECT_FALSE(game.PlayingStageData->Ice.has_value() && !game.PlayingStageData->Ice->empty());
    // Outside edit mode a click does nothing either.
    GlobalVars::Instance().EditStageMode = false;
    Click(game, {0, 0});
    EXPECT_EQ(IceAt(game, {0, 0}), 0);
}

// ---- Cell edits

TEST_F(LevelEditorTest, RopesGoOnTheTopAndLeftSidesOfTheCellOrItsNeighbour) {
    Match3GameMain& game = Play(Board6());
    Use(GameEditState::EditRope);
    UIStageEditor::Tools().EditingRopeDir = {true, true, true, true};
    Click(game, {3, 4});
    // Index 0 holds the top sides and index 3 the left sides. The right side of (3, 4) is
    // therefore stored as the left of (4, 4), and its bottom side as the top of (3, 5).
    const auto& ropes = game.runtimeStageData->ropeMap;
    EXPECT_TRUE(ropes[0][Position(3, 4)]);
    EXPECT_TRUE(ropes[3][Position(3, 4)]);
    EXPECT_TRUE(ropes[3][Position(4, 4)]);
    EXPECT_TRUE(ropes[0][Position(3, 5)]);
    EXPECT_FALSE(game.PlayingStageData->Ropes.empty());

    // Deleting at a cell clears its four edges, in the data too.
    game.EditorDeleteRop({3, 4});
    for (const Position p : {Position(3, 4), Position(4, 4), Position(3, 5)})
        EXPECT_FALSE(ropes[0][p] || ropes[3][p]) << p.x << "," << p.y;
    EXPECT_TRUE(game.PlayingStageData->Ropes.empty());
    // On the last column of the grid the edge beyond it is skipped.
    game.EditorDeleteRop({19, 0});
}

TEST_F(LevelEditorTest, LayerToolsKeepTheDataAndTheRuntimeMapsTogether) {
    // A layer is held twice, as entries in the level data and as a map by cell at runtime. An edit
    // has to change both, or the level data would differ from what is being played. The editor
    // methods are called directly here, so no tool has to be chosen, only its values.
    Match3GameMain& game = Play(Board6());
    board::StageData& data = *game.PlayingStageData;
    board::StageDataRuntime& maps = *game.runtimeStageData;

    // The box-collect mark needs a box, and then alternates.
    game.EditorSpecialLayerBoxCollect({1, 1});
    EXPECT_FALSE(maps.boxCollectMap[Position(1, 1)]);
    UIStageEditor::Tools().EditingHp = 2;
    game.EditorSpecialLayerBox({1, 1});
    EXPECT_EQ(maps.boxMap[Position(1, 1)], 2);
    game.EditorSpecialLayerBoxCollect({1, 1});
    EXPECT_TRUE(maps.boxCollectMap[Position(1, 1)]);
    // Cell (1, 1) packs to 1 + 100 * 1 = 101.
    EXPECT_THAT(data.BoxCollect, ElementsAre(101));
    game.EditorSpecialLayerBoxCollect({1, 1});
    EXPECT_FALSE(maps.boxCollectMap[Position(1, 1)]);
    EXPECT_TRUE(data.BoxCollect.empty());

    // A bubble cover of 0 hit points removes the cover and its collect mark.
    UIStageEditor::Tools().EditingHp = 2;
    game.EditorSpecialLayerBubbleCover({2, 2});
    game.EditSpecialLayerBubbleCollect({2, 2});
    EXPECT_EQ(game.GetColorNum(TBlockColor::BubbleCollect), 1);
    // The mark is removed by its own delete first and then set again, so that the cover of 0 hit
    // points has a mark to take along.
    game.EditSpecialLayerDeleteBubbleCollect({2, 2});
    EXPECT_FALSE(maps.bubbleCollectMap[Position(2, 2)]);
    EXPECT_TRUE(data.BubbleCollect.empty());
    game.EditSpecialLayerBubbleCollect({2, 2});
    EXPECT_THAT(data.BubbleCollect, ElementsAre(202));
    UIStageEditor::Tools().EditingHp = 0;
    game.EditorSpecialLayerBubbleCover({2, 2});
    EXPECT_EQ(maps.bubbleCoverMap[Position(2, 2)], 0);
    EXPECT_FALSE(maps.bubbleCollectMap[Position(2, 2)]);
    EXPECT_TRUE(data.BubbleCover.empty());
    EXPECT_TRUE(data.BubbleCollect.empty());

    // Cream locks the piece under it; empty cream takes the piece away, and the cell makes no other.
    game.EditorSpecialLayerCream({4, 1});
    EXPECT_EQ(maps.creamMap[Position(4, 1)], 1);
    ASSERT_TRUE(game.GetBlock({4, 1}));
    EXPECT_EQ(game.GetBlock({4, 1})->CurState(), board::BlockState::Locked);
    game.EditorSpecialLayerCreamEmpty({4, 2});
    EXPECT_EQ(maps.creamMap[Position(4, 2)], 1);
    EXPECT_FALSE(game.GetBlock({4, 2}));
    // The flag is swapped, not added: a cell that kept GenerateCap would still be one that makes
    // pieces.
    EXPECT_TRUE(data.CheckGridFlag(4, 2, GridFlag::NotGenerateCap));
    EXPECT_FALSE(data.CheckGridFlag(4, 2, GridFlag::GenerateCap));

    // A plane extra score of 0 deletes the entry.
    UIStageEditor::Tools().EditingColorHp = 3;
    game.EditorPlaneExtraScore({3, 3});
    EXPECT_EQ(maps.PlaneExtraScoreMap[Position(3, 3)], 3);
    UIStageEditor::Tools().EditingColorHp = 0;
    game.EditorPlaneExtraScore({3, 3});
    EXPECT_EQ(maps.PlaneExtraScoreMap[Position(3, 3)], 0);
    EXPECT_TRUE(data.PlaneExtraScore.empty());
}

TEST_F(LevelEditorTest, IceIsRefusedOnAConveyorAndAPortalViewIsBuiltAgain) {
    Match3GameMain& game = Play(Board6());
    game.OnEditMode();
    BlockAreaEditLayer& overlay = *game.EditLayer();
    Use(GameEditState::EditPortalTransporter);
    // A conveyor is clicked cell by cell and closed by clicking its first cell again, so a ring of
    // four cells takes five clicks.
    for (const Position p : {Position(0, 0), Position(1, 0), Position(1, 1), Position(0, 1), Position(0, 0)})
        Click(game, p);
    ASSERT_TRUE(game.runtimeStageData->transporterMap[Position(1, 0)]);
    UIStageEditor::Tools().EditingHp = 1;
    game.EditorChangeIce({1, 0});
    EXPECT_EQ(IceAt(game, {1, 0}), 0);

    Use(GameEditState::EditPortal);
    Click(game, {4, 0});
    // The first portal click marks the start and this one sets the end. The marked point is then
    // given up, so the next click would begin another portal.
    Click(game, {4, 5});
    EXPECT_TRUE(game.PlayingStageData->CheckGridFlag(4, 0, GridFlag::PortalStart));
    EXPECT_EQ(overlay.PortalEditingPoint(), Position::UnAvailablePos);

    // The portal views are drawn again from the level data, not only taken down.
    RunFrames(1);
    const engine::NodeHandle portals = game.GetPortalLayer()->GetNode();
    // The number of views is not fixed here. The test needs only that there are some, and that
    // fewer are left after the delete.
    const size_t drawn = portals->Children().size();
    EXPECT_GT(drawn, 0u);

    // Clearing the cell removes the portal from both maps and its flags, and its views.
    game.EditorDeleteElement({4, 5});
    RunFrames(1);
    EXPECT_LT(portals->Children().size(), drawn);
    // Only the end at (4, 5) was cleared, yet the start at (4, 0) must lose its flag as well, or
    // half a portal would stay behind.
    EXPECT_TRUE(game.PlayingStageData->PortalFromMap.empty());
    EXPECT_FALSE(game.PlayingStageData->CheckGridFlag(4, 0, GridFlag::Portal));
}

TEST_F(LevelEditorTest, ErasedTerrainFreesThePieceAndTheCellIsGone) {
    Match3GameMain& game = Play(Board6());
    game.PlayingStageData->AddFlag(2, 2, GridFlag::Birth);
    // The birth flag was written straight into the data, so ShowFlag has to be called for its mark
    // to be drawn.
    Match3LevelEditBirthFlag& flags = Match3LevelEditBirthFlag::Find(game);
    flags.ShowFlag(game);
    ASSERT_EQ(flags.FlagCount(2, 2), 1);
    // With EditingGrid at 0 the terrain tool erases the cell. This tool is tried through
    // OnTapEditor, which takes a gesture, where the ice tool goes through OnLeftClick.
    GlobalVars::Instance().EditingGrid = 0;
    Use(GameEditState::EditTerrain);
    engine::Gesture tap;
    const engine::Vec3 point = game.Geometry().GetBlockScreenPosition(2, 2);
    tap.position = {point.x, point.y};
    game.OnTapEditor(tap);
    EXPECT_EQ(game.PlayingStageData->GridData(2, 2), 0);
    EXPECT_EQ(game.GetBlock(2, 2), nullptr);
    // The birth mark goes with the cell.
    EXPECT_EQ(flags.FlagCount(2, 2), 0);
    // Later clicks find no cell there.
    Use(GameEditState::EditIce);
    Click(game, {2, 2});
    EXPECT_EQ(IceAt(game, {2, 2}), 0);

    // Another flag makes it a cell again, with a piece from the drops.
    GlobalVars::Instance().EditingGrid = static_cast<int>(GridFlag::GenerateCap);
    Use(GameEditState::EditTerrain);
    game.OnTapEditor(tap);
    // The cell holds exactly the new flag; the Birth flag it had before it was erased does not
    // come back.
    EXPECT_EQ(game.PlayingStageData->GridData(2, 2), static_cast<int>(GridFlag::GenerateCap));
    EXPECT_NE(game.GetBlock(2, 2), nullptr);

    // A right click deletes the piece; with Control, the whole cell.
    const engine::Vec3 other = game.Geometry().GetBlockScreenPosition(4, 4);
    game.OnRightClickEditor({other.x, other.y}, false);
    EXPECT_EQ(game.GetBlock(4, 4), nullptr);
    EXPECT_NE(game.PlayingStageData->GridData(4, 4), 0);
    game.OnRightClickEditor({other.x, other.y}, true);
    EXPECT_EQ(game.PlayingStageData->GridData(4, 4), 0);
}

// ---- Piece edits

TEST_F(LevelEditorTest, TheColourToolPlacesPiecesAndMarksFixedCells) {
    Match3GameMain& game = Play(Board6());
    board::StageData& data = *game.PlayingStageData;
    GlobalVars& vars = GlobalVars::Instance();

    // Placing a chosen colour makes the cell fixed, and SpecialStaticBlocksMap is what tells it
    // from a cell with a random piece.
    vars.EditingColor = TBlockColor::Block3;
    game.EditorChangeColor({0, 0});
    EXPECT_EQ(game.GetBlock(0, 0)->color, TBlockColor::Block3);
    EXPECT_TRUE(data.SpecialStaticBlocksMap[Position(0, 0)]);

    // None leaves a random colour of the first four, and the cell is random again.
    vars.EditingColor = TBlockColor::None;
    game.EditorChangeColor({0, 0});
    EXPECT_TRUE(board::InRange(game.GetBlock(0, 0)->color, TBlockColor::Block1, TBlockColor::Block4));
    EXPECT_FALSE(data.SpecialStaticBlocksMap[Position(0, 0)]);

    // Big chocolate needs both its partners on the board.
    vars.EditingColor = TBlockColor::BigChocolate;
    // Cell (0, 3) lies on the left edge, where not every partner fits, so the piece there must
    // stay as it was.
    const TBlockColor before = game.GetBlock(0, 3)->color;
    game.EditorChangeColor({0, 3});
    EXPECT_EQ(game.GetBlock(0, 3)->color, before);

    // The kinds whose families take hit points get the panel's; the others start with none of their own.
    UIStageEditor::Tools().EditingColorHp = 4;
    const std::pair<TBlockColor, int> placed[] = {
        {TBlockColor::Chips, 4}, {TBlockColor::GroupBlock2, 4}, {TBlockColor::Strawberry, 4}, {TBlockColor::Fish, 0}};
    for (const auto& [kind, hp] : placed) {
        vars.EditingColor = kind;
        // The kinds go onto the same cell in turn, each replacing the one before. The kind is
        // asserted first, because the hit points of a wrong piece would say nothing.
        game.EditorChangeColor({4, 4});
        ASSERT_EQ(game.GetBlock(4, 4)->color, kind) << engine::EnumName(kind);
        EXPECT_EQ(game.GetBlock(4, 4)->Hp, hp) << engine::EnumName(kind);
    }
}

TEST_F(LevelEditorTest, CollectBoardsTakeTheirPartnerAndKeepOneEntryInTheOrder) {
    level.CollectBoardSeq = {};
    Match3GameMain& game = Play(Board6());
    GlobalVars::Instance().EditingColor = TBlockColor::CollectBoard;
    // The board is placed twice to show that the second time adds no second entry: the order holds
    // just 2 + 100 * 3 = 302. The partner takes the cell one row below, and both halves are
    // locked.
    game.EditorChangeColor({2, 3});
    game.EditorChangeColor({2, 3});
    EXPECT_EQ(game.GetBlock(2, 3)->color, TBlockColor::CollectBoard);
    EXPECT_EQ(game.GetBlock(2, 4)->color, TBlockColor::CollectBoardEmpty);
    EXPECT_EQ(game.GetBlock(2, 3)->CurState(), board::BlockState::Locked);
    EXPECT_EQ(game.GetBlock(2, 4)->CurState(), board::BlockState::Locked);
    EXPECT_THAT(game.PlayingStageData->CollectBoardSeq, ElementsAre(302));

    // One on the last row of the grid would have its partner off it: refused.
    GlobalVars::Instance().EditingColor = TBlockColor::CollectBoard;
    // Row 19 is the last one, so the partner would need row 20.
    game.EditorChangeColor({2, 19});
    EXPECT_THAT(game.PlayingStageData->CollectBoardSeq, ElementsAre(302));

    // The empty half is never deleted alone; the main cell takes it along.
    game.DeleteSpecialBlock({2, 4});
    EXPECT_NE(game.GetBlock(2, 4), nullptr);
    game.DeleteSpecialBlock({2, 3});
    EXPECT_EQ(game.GetBlock(2, 3), nullptr);
    EXPECT_EQ(game.GetBlock(2, 4), nullptr);

    // Moving the only entry either way changes nothing.
    game.PlayingStageData->CollectBoardSeq = {302};
    // Both halves are gone by now, so the order was set by hand to one known entry. Being first
    // and last at once, it has nowhere to move in either direction.
    game.EditorBlockSeqAdd({2, 3});
    game.EditorBlockSeqMinus({2, 3});
    EXPECT_THAT(game.PlayingStageData->CollectBoardSeq, ElementsAre(302));
}

TEST_F(LevelEditorTest, AGroupIceBlockPlacedAndDeletedLeavesNoIceRing) {
    Match3GameMain& game = Play(Board6());
    GlobalVars::Instance().EditingColor = TBlockColor::GroupIceBlock;
    game.EditorChangeColor({3, 3});
    // The ring lies on the four cells that share a side with the block, and (3, 2) is the one
    // above it. After the delete the block's own cell and all four neighbours must be back at 0,
    // or ice would stay around nothing.
    ASSERT_EQ(game.runtimeStageData->GroupIceMap[Position(3, 2)], 1);
    game.DeleteSpecialBlock({3, 3});
    EXPECT_EQ(game.GetBlock(3, 3), nullptr);
    for (const Position p : {Position(3, 3), Position(3, 2), Position(4, 3), Position(3, 4), Position(2, 3)})
        EXPECT_EQ(game.runtimeStageData->GroupIceMap[p], 0) << p.x << "," << p.y;
}

TEST_F(LevelEditorTest, TheSpecialToolCombinesTheBaseColourAndChangesOnlyPlainPieces) {
    // The base colour picks the variant of the special: Block3 turns Plane1 into Plane3, and a
    // random base gives the random plane. Without a base there is no special.
    EXPECT_EQ(Match3GameMain::CalSpecialColor(TBlockColor::RandColor, TBlockColor::Plane1), TBlockColor::PlaneRand);
    EXPECT_EQ(Match3GameMain::CalSpecialColor(TBlockColor::Block3, TBlockColor::Plane1), TBlockColor::Plane3);
    EXPECT_EQ(Match3GameMain::CalSpecialColor(TBlockColor::None, TBlockColor::Plane1), TBlockColor::None);

    Match3GameMain& game = Play(Board6());
    GlobalVars::Instance().EditingSpecialColor = TBlockColor::Plane1;
    UIStageEditor::Tools().EditingBaseColor = TBlockColor::RandColor;
    UIStageEditor::Tools().EditingHp = 2;
    game.EditorChangeSpecial({1, 1});
    EXPECT_EQ(game.GetBlock(1, 1)->color, TBlockColor::PlaneRand);
    // The special tool takes its hit points from EditingHp, where the colour tool reads
    // EditingColorHp.
    EXPECT_EQ(game.GetBlock(1, 1)->Hp, 2);
    // A special that stands there already is left as it is.
    UIStageEditor::Tools().EditingBaseColor = TBlockColor::Block2;
    game.EditorChangeSpecial({1, 1});
    EXPECT_EQ(game.GetBlock(1, 1)->color, TBlockColor::PlaneRand);
}

TEST_F(LevelEditorTest, TargetCountsReadTheBoard) {
    Match3GameMain& game = Play(Board6());
    board::StageDataRuntime& maps = *game.runtimeStageData;
    // A box value holds colour and hit points together: 12 is colour 1 with 2 hit points, while 3
    // is a plain box with 3. The marked 3 counts for Box and the marked 12 for ColorBox; the 2 has
    // no collect mark and counts for neither.
    maps.boxMap[Position(0, 0)] = 3;
    maps.boxCollectMap[Position(0, 0)] = true;
    maps.boxMap[Position(1, 0)] = 12;
    maps.boxCollectMap[Position(1, 0)] = true;
    maps.boxMap[Position(2, 0)] = 2;
    EXPECT_EQ(game.GetColorNum(TBlockColor::Box), 1);
    EXPECT_EQ(game.GetColorNum(TBlockColor::ColorBox), 1);
    maps.creamMap[Position(4, 4)] = 1;
    EXPECT_EQ(game.GetColorNum(TBlockColor::SelfGrow), 1);

    // The pieces are random, so the expected number is counted from the board. A cell may have no
    // piece, so GetBlock is tested before the colour is read.
    int reds = 0;
    for (const Position p : board::AllCells)
        reds += game.GetBlock(p) && game.GetBlock(p)->color == TBlockColor::Block1 ? 1 : 0;
    EXPECT_EQ(game.GetColorNum(TBlockColor::Block1), reds);
}

TEST_F(LevelEditorTest, TheOverlaysShowBirthFlagsAndPlaneScoresOnDemand) {
    Match3GameMain& game = Play(Board6());
    game.OnEditMode();
    GlobalVars::Instance().EditingGrid = static_cast<int>(GridFlag::Birth);
    // The grid tool writes the flag and draws its mark in one go, without a separate ShowFlag.
    game.EditorChangeGrid({2, 0});
    Match3LevelEditBirthFlag& flags = Match3LevelEditBirthFlag::Find(game);
    EXPECT_EQ(flags.FlagCount(2, 0), 1);
    // A flag is a badge that the board's camera draws.
    ASSERT_EQ(flags.Owner().Children().size(), 1u);
    const engine::NodeHandle flag = flags.Owner().Children().front();
    ASSERT_TRUE(flag->Get<engine::SpriteRenderer>());
    EXPECT_TRUE(flag->Get<engine::SpriteRenderer>()->GetSprite());
    // The badge must share the layer of the board's root, or the board's camera would leave it
    // out.
    EXPECT_EQ(flag->Layer(), game.match3Root->Owner().Layer());
    // With nothing chosen the grid tool takes the birth flags away again.
    GlobalVars::Instance().EditingGrid = 0;
    game.EditorChangeGrid({2, 0});
    EXPECT_FALSE(game.PlayingStageData->CheckGridFlag(2, 0, GridFlag::Birth));
    EXPECT_EQ(flags.FlagCount(2, 0), 0);

    // The plane-score button shows the scores, hides them, and shows them again.
    game.OnShowPlaneScore();
    Match3LevelEditPlaneScore* scores = Match3LevelEditPlaneScore::FindIn(game.match3Root);
    ASSERT_NE(scores, nullptr);
    EXPECT_TRUE(scores->IsShown());
    EXPECT_FALSE(scores->textObjects.empty());
    // Hiding empties textObjects but keeps the component, so `scores` can still be used for the
    // calls that follow.
    game.OnShowPlaneScore();
    EXPECT_FALSE(scores->IsShown());
    EXPECT_TRUE(scores->textObjects.empty());
    game.OnShowPlaneScore();
    EXPECT_TRUE(scores->IsShown());
}

TEST_F(LevelEditorTest, AReleaseBuildNeverMakesThePanel) {
    // Overrides the value the constructor set, before the game exists. OnEditMode can still be
    // called; it makes no panel, so Instance stays null.
    engine::Settings::Set("DeveloperBuild", "false");
    Match3GameMain& game = Play(Board6());
    game.OnEditMode();
    EXPECT_EQ(Match3InLevelEditor::Instance(), nullptr);
    EXPECT_FALSE(Match3InLevelEditor::IsVisible());
}

// ---- The panel, on its real layout

class EditorPanelTest : public LevelEditorTest {
protected:
    // Enters edit mode and returns the panel after two frames, ready for its controls to be used.
    // It throws when there is no panel, because ASSERT macros work only in functions that return
    // void.
    UIStageEditor& Open(Match3GameMain& game) {
        game.OnEditMode();
        UIStageEditor* panel = Match3InLevelEditor::Panel();
        if (!panel)
            throw std::logic_error("the editor did not open");
        RunFrames(2);
        return *panel;
    }

    // Clicks the button at the path. A wrong path throws with its name, so a failure points at the
    // missing control instead of at an empty handle.
    static void Press(const UIStageEditor& panel, std::string_view path) {
        const engine::Handle<engine::Button> button = panel.Find<engine::Button>(path);
        if (!button)
            throw std::logic_error("no button " + std::string(path));
        button->Click();
    }

    // Replaces the whole text of an input. Some inputs, such as ColorBoxHPInput, act on the change
    // at once, while others, such as those of a drop configuration, are read when a button is
    // pressed.
    static void Type(const UIStageEditor& panel, std::string_view path, std::string text) {
        panel.Find<engine::TextInput>(path)->SetText(std::move(text));
    }
};

TEST_F(EditorPanelTest, PagesChooseTheirToolsAndTheEmptyPagesDoNothing) {
    Match3GameMain& game = Play(Board6());
    GlobalVars::Instance().EditingColor = TBlockColor::Plane1;
    UIStageEditor& panel = Open(game);
    // Plane1 was chosen before the panel opened, and page 9 is the one that shows.
    EXPECT_EQ(panel.CurrentPage(), 9);

    // Page 0 has no toggle for planes, so it falls back on the first colour.
    Press(panel, "PageToggle0");
    EXPECT_EQ(UIStageEditor::Tools().EditState, GameEditState::ChangeColor);
    EXPECT_EQ(GlobalVars::Instance().EditingColor, TBlockColor::Block1);
    EXPECT_TRUE(panel.Find<engine::Toggle>("Page0/ChangeColor1")->IsOn());

    Press(panel, "PageToggle4");
    // Page 4 is an empty page: pressing its button leaves both the current page and the tool
    // alone.
    EXPECT_EQ(panel.CurrentPage(), 0);
    EXPECT_EQ(UIStageEditor::Tools().EditState, GameEditState::ChangeColor);

    // The first opening of page 3 takes the conveyor tool; a second portal selection keeps a marked start.
    Press(panel, "PageToggle3");
    EXPECT_EQ(UIStageEditor::Tools().EditState, GameEditState::EditPortalTransporter);
    Press(panel, "Page3/EditPortal");
    // One click leaves a portal half made, with (1, 1) waiting for its end. Switching the toggle
    // off and on below selects the same tool again and must keep that start; changing to the
    // invisible portal drops it.
    Click(game, {1, 1});
    ASSERT_EQ(game.EditLayer()->PortalEditingPoint(), Position(1, 1));
    UIStageEditor::Tools().EditState = GameEditState::EditPortal;
    panel.Find<engine::Toggle>("Page3/EditPortal")->SetOn(false);
    panel.Find<engine::Toggle>("Page3/EditPortal")->SetOn(true);
    EXPECT_EQ(game.EditLayer()->PortalEditingPoint(), Position(1, 1));
    Press(panel, "Page3/EditPortalInvisible");
    EXPECT_EQ(game.EditLayer()->PortalEditingPoint(), Position::UnAvailablePos);

    // Of the ice tools, strong ice and deleting keep a pending rectangle; growing ice and the layer counts drop it.
    const std::pair<const char*, bool> cancels[] = {{"Page3/StrengthIce", false},
                                                    {"Page3/DeleteIce", false},
                                                    {"Page3/SelfGrowIce", true},
                                                    {"Page3/GridFlagIce2", true}};
    for (const auto& [tool, drops] : cancels) {
        // The pending rectangle is put back before each tool, since one that drops it would leave
        // the next with nothing to show.
        UIStageEditor::Tools().BatchEditState = GameEditState::EditIce;
        Press(panel, tool);
        EXPECT_EQ(UIStageEditor::Tools().BatchEditState == GameEditState::None, drops) << tool;
    }
}

TEST_F(EditorPanelTest, TheCoverButtonDrawsThePuzzleAgainFromTheLevel) {
    // The puzzle has to be in the level before Play packs it. Its piece covers (1, 1) and (2, 1),
    // packed as 101 and 102.
    level.Puzzle = std::vector<board::StagePuzzleData>{{.position = {Position(1, 1).ToInt(), Position(2, 1).ToInt()}}};
    Match3GameMain& game = Play(Board6());
    UIStageEditor& panel = Open(game);
    level::Match3PuzzleLayer& puzzle = game.GetPuzzleLayer();
    const auto tiles = [&puzzle] { return puzzle.Owner().Children().size(); };
    const size_t drawn = tiles();
    ASSERT_GT(drawn, 0u);
    // Play has taken the tiles away.
    puzzle.DestoryAll();
    RunFrames(1);
    // Without this check the last comparison would also pass if no tile had been taken away.
    ASSERT_LT(tiles(), drawn);
    Press(panel, "RefreshLayersBtn");
    RunFrames(1);
    EXPECT_EQ(tiles(), drawn);
}

TEST_F(EditorPanelTest, ColourBoxesAddTheirHitPointsOnlyUnderTheirOwnTool) {
    Match3GameMain& game = Play(Board6());
    UIStageEditor& panel = Open(game);
    Press(panel, "PageToggle11");
    Type(panel, "Page11/ColorBoxHPInput", "2");
    Press(panel, "Page11/ColorBox3");
    // The box button gives the tens and the input the units: 3 * 10 + 2 = 32. Typing 4 under the
    // same tool keeps the colour and gives 34.
    EXPECT_EQ(UIStageEditor::Tools().EditingHp, 32);
    Type(panel, "Page11/ColorBoxHPInput", "4");
    EXPECT_EQ(UIStageEditor::Tools().EditingHp, 34);

    Press(panel, "Page11/Bubble0");
    // Bubble0 takes over the tool and sets the hit points to 0. The 5 typed next belongs to the
    // colour boxes, so it must not reach EditingHp.
    EXPECT_EQ(UIStageEditor::Tools().EditState, GameEditState::EditSpecialLayerBubbleCover);
    EXPECT_EQ(UIStageEditor::Tools().EditingHp, 0);
    Type(panel, "Page11/ColorBoxHPInput", "5");
    EXPECT_EQ(UIStageEditor::Tools().EditingHp, 0);
    // A text that is not a number is refused and logged.
    Type(panel, "Page0/ColorHPInput", "3x");
    // The refused text changes nothing, so the value stays at 1.
    EXPECT_EQ(UIStageEditor::Tools().EditingColorHp, 1);
    EXPECT_FALSE(TakeErrors().empty());

    // Opening the page again switches every one of its tools off.
    Press(panel, "PageToggle11");
    EXPECT_FALSE(panel.Find<engine::Toggle>("Page11/Bubble0")->IsOn());
    EXPECT_EQ(UIStageEditor::Tools().EditState, GameEditState::None);
}

TEST_F(EditorPanelTest, ANewTargetGetsItsBoardCountInTheSlotItLandsIn) {
    Match3GameMain& game = Play(Board6());
    UIStageEditor& panel = Open(game);
    std::vector<board::CollectData>& targets = GlobalVars::Instance().CurStageData->CollectTargets;
    ASSERT_EQ(targets.size(), 1u);

    // Targets stand in the list without gaps. The colour is chosen from slot 3, but the level has
    // one target, so the new one becomes index 1 and its count appears in slot 1, while slot 3
    // stays at 0.
    Press(panel, "Collect3/ColorBtn");
    EXPECT_TRUE(panel.Find("CollectTargetBoard")->IsActiveSelf());
    Press(panel, "CollectColor2");
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[1].BlockColor, TBlockColor::Block2);
    EXPECT_EQ(panel.Find<engine::TextInput>("Collect1/NumInput")->Text(),
              std::to_string(game.GetColorNum(TBlockColor::Block2)));
    EXPECT_EQ(panel.Find<engine::TextInput>("Collect3/NumInput")->Text(), "0");
    EXPECT_FALSE(panel.Find("CollectTargetBoard")->IsActiveSelf());

    // None on an empty slot is refused, and on a filled one removes its target.
    Press(panel, "Collect3/ColorBtn");
    Press(panel, "CollectColor0");
    EXPECT_EQ(targets.size(), 2u);
    EXPECT_TRUE(panel.Find("CollectTargetBoard")->IsActiveSelf());
    Press(panel, "CloseCollectColorBtn");
    Press(panel, "Collect0/ColorBtn");
    Press(panel, "CollectColor0");
    // Removing the first target closes the gap, so Block2 moves from index 1 to index 0.
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].BlockColor, TBlockColor::Block2);
}

TEST_F(EditorPanelTest, ClosingEndsEditModeAndReopeningShowsTheLastPageAgain) {
    Match3GameMain& game = Play(Board6());
    UIStageEditor& panel = Open(game);
    // Page 10 goes with the rope tool. Closing clears the tool, and opening again must bring back
    // both page and tool. The same panel object is hidden and shown, so `panel` is still good
    // after the second Open.
    Press(panel, "PageToggle10");
    Press(panel, "CloseBtn");
    EXPECT_FALSE(GlobalVars::Instance().EditStageMode);
    EXPECT_FALSE(Match3InLevelEditor::IsVisible());
    EXPECT_EQ(UIStageEditor::Tools().EditState, GameEditState::None);

    Open(game);
    EXPECT_TRUE(Match3InLevelEditor::IsVisible());
    EXPECT_EQ(panel.CurrentPage(), 10);
    EXPECT_EQ(UIStageEditor::Tools().EditState, GameEditState::EditRope);
}

TEST_F(EditorPanelTest, AWideBoardMovesClearOfThePanelWhileItShowsAndClicksFollowIt) {
    // A screen of 4:3, where a seven-wide board fills the room between the level's widgets with cells so large that
    // the panel, which grows with them, reaches over it; the panel's parent spans the screen, as in the game.
    const engine::Vec2Int pixels = engine::Screen::Pixels();
    // The screen is shared state, so its size was read first and is put back at the end.
    engine::Screen::SetPixels({1440, 1080});
    const engine::Handle<engine::AnchoredRect> root =
        ui::UIManager::Instance().GetUGUIParent()->GetOrAdd<engine::AnchoredRect>();
    root->SetAnchors({0, 0}, {1, 1});
    root->SetExtraSize({0, 0});
    Match3GameMain& game = Play(test::Rows(8, "???????"));
    // The geometry gives the centre of a cell, so half a block is taken off to get the left edge
    // of the board. It is a function because the edge is measured before, during and after the
    // panel shows.
    const auto leftEdge = [&game] {
        return game.Geometry().GetBlockScreenPosition(Position(0, 0)).x - game.Geometry().CurBlockWidth / 2;
    };
    const float before = leftEdge();
    UIStageEditor& panel = Open(game);
    const engine::Handle<engine::Camera> uiCamera = ui::UIManager::Instance().GetUICamera();
    ASSERT_TRUE(uiCamera);
    // These bounds are in world units. The UI camera turns the right edge into screen coordinates,
    // so that it can be compared with leftEdge.
    const engine::Rect bounds = panel.GetNode()->Get<engine::AnchoredRect>()->WorldBounds();
    const float panelRight = uiCamera->WorldToScreen(engine::Vec3(bounds.Max(), 0)).x;
    // The board has to start out under the panel, or its place afterwards would not show that it
    // moved.
    ASSERT_LT(before, panelRight);
    EXPECT_GT(leftEdge(), panelRight);

    Use(GameEditState::EditIce);
    UIStageEditor::Tools().EditingHp = 1;
    Click(game, {0, 0});
    // The click was aimed at the moved board. Were it still read with the old layout, the ice
    // would not land on (0, 0); the neighbour is checked to catch a shift by one cell.
    EXPECT_EQ(IceAt(game, {0, 0}), 1);
    EXPECT_EQ(IceAt(game, {1, 0}), 0);

    Press(panel, "CloseBtn");
    RunFrames(1);
    EXPECT_FLOAT_EQ(leftEdge(), before);
    engine::Screen::SetPixels(pixels);
}

TEST_F(EditorPanelTest, ABadNumberStopsTheSaveAndAGoodOneWritesTheLevelUnderTheTypedNumber) {
    Match3GameMain& game = Play(Board6());
    UIStageEditor& panel = Open(game);
    const std::filesystem::path folder = core::Util::LevelSaveFolder();
    Type(panel, "StepLimit", "12x");
    // Errors logged so far are taken away here, so those found after the press come from the save
    // itself.
    TakeErrors();
    Press(panel, "SaveBtn");
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "Level7.txt"));
    EXPECT_TRUE(Match3InLevelEditor::IsVisible());

    Type(panel, "StepLimit", "33");
    Type(panel, "LevelInput", "7");
    Press(panel, "SaveBtn");
    ASSERT_TRUE(std::filesystem::exists(folder / "Level7.txt"));
    // The typed 7 names the file and also becomes the current level number.
    EXPECT_EQ(GlobalVars::Instance().CurStageNum, 7);
    EXPECT_EQ(GlobalVars::Instance().CurStageData->StepLimit, 33);
    // The panel gives way at once; the restart follows on the game clock.
    EXPECT_FALSE(Match3InLevelEditor::IsVisible());
    // Saving leaves edit mode on, unlike closing the panel with CloseBtn.
    EXPECT_TRUE(GlobalVars::Instance().EditStageMode);
}

TEST_F(EditorPanelTest, DropConfigurationsAreCreatedFilledAndDeletedFromTheirPage) {
    Match3GameMain& game = Play(Board6());
    UIStageEditor& panel = Open(game);
    // A reference into the level data, so it shows the effect of each press without being fetched
    // again. The number of a Drop button is the index here: Drop1 fills configs[1] and Drop3 fills
    // configs[3].
    auto& configs = game.PlayingStageData->CreateConfigs;
    Press(panel, "PageToggle6");
    EXPECT_FALSE(panel.Find("Page6/Config")->IsActiveSelf());

    // A nut's configuration starts limited by the targets; another kind's does not.
    Press(panel, "Page6/Drop1");
    EXPECT_TRUE(panel.Find("Page6/CreateDropConfigBtn")->IsActiveSelf());
    Press(panel, "Page6/CreateDropConfigBtn");
    ASSERT_TRUE(configs[1].has_value());
    EXPECT_TRUE(configs[1]->LimitByCollect);
    EXPECT_TRUE(panel.Find("Page6/Config")->IsActiveSelf());
    Press(panel, "Page6/Drop3");
    Press(panel, "Page6/CreateDropConfigBtn");
    ASSERT_TRUE(configs[3].has_value());
    EXPECT_FALSE(configs[3]->LimitByCollect);

    // Apply copies the inputs up to one that is not a number.
    Type(panel, "Config/Min", "1");
    Type(panel, "Config/Max", "4");
    Type(panel, "Config/Space", "x");
    TakeErrors();
    Press(panel, "Config/ApplyDropConfigBtn");
    EXPECT_FALSE(TakeErrors().empty());
    // The inputs are copied in the order Min, Max, Space. The first two are already written when
    // Space fails on "x", so they hold 1 and 4 while Space keeps its 0.
    EXPECT_EQ(configs[3]->Min, 1);
    EXPECT_EQ(configs[3]->Max, 4);
    EXPECT_EQ(configs[3]->Space, 0);

    Press(panel, "Config/DeleteDropConfigBtn");
    EXPECT_FALSE(configs[3].has_value());
    // With the entry gone the page is back where it was before the configuration was made,
    // offering the create button instead of the inputs.
    EXPECT_FALSE(panel.Find("Page6/Config")->IsActiveSelf());
    EXPECT_TRUE(panel.Find("Page6/CreateDropConfigBtn")->IsActiveSelf());
}

} // namespace
} // namespace devtools
