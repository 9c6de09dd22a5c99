/*
 * Checks what lies over or moves the pieces: cloths, puzzles, vertical strips and conveyors.
 * Cloths and puzzles count a collected piece twice, first when it sets off and again when it
 * lands, and the tests keep these two counts apart. Strips and conveyors are driven by hand,
 * through waves and time steps.
 */
#include "board/elements/ElementTest.h"
#include "board/elements/chips/Match3ChipsLogic.h"
#include "board/elements/conveyor/Match3TransporterLogic.h"
#include "board/elements/puzzle/Match3PuzzleLogic.h"
#include "board/elements/tablecloth/Match3TableClothLogic.h"
#include "board/elements/verticalcover/Match3VerticalCoverLogic.h"

namespace test {
namespace {

using namespace board;
using enum TBlockColor;
using testing::ElementsAre;

using CoversAndConveyors = ElementTest;

// Keeps the length that each strip's view was last given.
struct StripViews : VerticalCoverViewFactory {
    // Holds a reference into the factory's grid, not a copy, so a test can read the length after
    // the logic has taken the view. The factory must outlive every Refresh.
    struct View : VerticalCoverView {
        explicit View(int& shown) : length(shown) {}
        void Refresh(int newLength) override { length = newLength; }
        void SetHighLight() override {}
        void HideHighLight() override {}
        int& length;
    };

    std::unique_ptr<VerticalCoverView> CreateVerticalCoverView(Position top, int length, float, float) override {
        // The assignment yields the grid's own element, and that is what the view's reference
        // binds to.
        return std::make_unique<View>(lengths[top] = length);
    }

    Grid<int> lengths;
};

TEST_F(CoversAndConveyors, AClothTakesNoMoreThanItNeedsAndUncoversAMatch) {
    for (const int x : {0, 1, 2})
        Place({x, 8}, Block1);
    level.TableCloth = {{{801, 802}, {Block2, 2}}};
    Start();
    Match3TableClothLogic& cloths = *logic->m_tableClothLogic;
    EXPECT_EQ(Block({1, 8})->CurState(), BlockState::Locked);
    EXPECT_TRUE(cloths.IsClear(Block1));

    // Nothing has been sent yet, so this landing must not count. If it did, the first landing
    // after the two sendings would already complete the cloth.
    cloths.ApplyCollect(Block2);
    cloths.AddCollectTemp(Block2);
    EXPECT_FALSE(cloths.IsClear(Block2));
    cloths.AddCollectTemp(Block2);
    EXPECT_TRUE(cloths.IsClear(Block2));
    cloths.ApplyCollect(Block2);
    EXPECT_FALSE(cloths.IsClearFlying(Block2));
    cloths.ApplyCollect(Block2);
    EXPECT_TRUE(cloths.IsClearFlying(Block2));

    cloths.ClearTableCloth(*logic, Block2);
    // The cloth lay on columns 1 and 2. Once they are free, the three equal pieces match, and the
    // one at column 0, never covered, shows it.
    EXPECT_TRUE(Block({0, 8})->IsEating());
}

TEST_F(CoversAndConveyors, PuzzlesFillCellByCellInTheLevelsOrder) {
    level.Puzzle = {{{803, 802}}, {{0}}};
    Start();
    Match3PuzzleLogic& puzzles = *logic->m_puzzleLogic;

    std::vector<Position> cells;
    // AddCollectFlying reserves the current cell and moves on. The position becomes unavailable
    // when each cell of both puzzles is reserved, which ends the loop.
    while (puzzles.GetPiecePos().IsAvailable()) {
        cells.push_back(puzzles.GetPiecePos());
        puzzles.AddCollectFlying();
    }
    EXPECT_THAT(cells, ElementsAre(Position(3, 8), Position(2, 8), Position(0, 0)));

    puzzles.ApplyCollect({3, 8});
    EXPECT_FALSE(puzzles.IsClearFlying({3, 8}));
    puzzles.ApplyCollect({2, 8});
    EXPECT_TRUE(puzzles.IsClearFlying({3, 8}));
    // A puzzle is named by its first cell here, yet its other cell is uncovered too, while the
    // second puzzle stays.
    puzzles.ClearPuzzle(*logic, {3, 8});
    EXPECT_FALSE(Layers().IsCover(2, 8));
    EXPECT_TRUE(Layers().IsCover(0, 0));
}

TEST_F(CoversAndConveyors, AStripShrinksFromBelowOnceAWave) {
    // Cell 602 followed by length 03: the strip covers rows 6 to 8 of column 2.
    level.VerticalCover = {60203};
    Place({2, 8}, Block1);
    Start();
    StripViews views;
    Match3VerticalCoverLogic& strips = *logic->m_verticalCoverLogic;
    strips.InitGameView(views, 1, 1);

    std::vector<Position> staying;
    // Asking for the effect changes nothing, since the Hit after it still removes the same lowest
    // cell, although the top one was struck.
    EXPECT_EQ(strips.GetHitEffectList({2, 6}, staying), Position(2, 8));
    EXPECT_THAT(staying, ElementsAre(Position(2, 6), Position(2, 7)));
    EXPECT_EQ(strips.Hit({2, 6}), Position(2, 8));
    EXPECT_FALSE(strips.Hit({2, 6}).IsAvailable());
    EXPECT_EQ(Block({2, 8})->CurState(), BlockState::Normal);
    EXPECT_EQ(views.lengths(2, 6), 2);
    // Opens the next wave. Until then a second hit on the same strip returns an unavailable
    // position.
    strips.ClearHit();
    EXPECT_EQ(strips.Hit({2, 7}), Position(2, 7));

    // Cell 5 with length 2. The refresh drops the old strip and reads the stage data again.
    logic->PlayingStageData->VerticalCover = {502};
    strips.EditorRefresh(views, 1, 1);
    EXPECT_FALSE(Layers().IsCover(2, 6));
    EXPECT_TRUE(Layers().IsCover(5, 1));
}

TEST_F(CoversAndConveyors, AConveyorCarriesLayersNestsAndRecordsRound) {
    level.Transporter = StageData::IntLists{{0, 1, 2, 3}};
    level.Box = {0, 2};
    level.Cream = {1, 1};
    Place({2, 0}, Chips, 3);
    Place({3, 0}, Nest, 3);
    Start();

    // The belt runs over columns 0 to 3, so each thing goes one column right and the nest wraps
    // from 3 to 0.
    MoveConveyors();
    EXPECT_EQ(Layers().boxMap(1, 0), 2);
    EXPECT_EQ(Layers().creamMap(2, 0), 1);
    EXPECT_FALSE(Layers().IsMidCover(0, 0));
    EXPECT_EQ(Layers().nestList[0].pos, Position(0, 0));
    // The chips record must leave its old cell as well as reach the new one; -1 means that no
    // record is there.
    EXPECT_EQ(logic->m_chips->GetDataId({2, 0}), -1);
    EXPECT_EQ(logic->m_chips->GetDataId({3, 0}), 0);

    MoveConveyors();
    EXPECT_EQ(logic->m_chips->GetDataId({0, 0}), 0);
}

TEST_F(CoversAndConveyors, AConveyorStepEndsAfterItsDurationAndAnotherWaitsItsTurn) {
    level.Transporter = StageData::IntLists{{0, 1}};
    Start();
    Match3TransporterLogic& conveyors = *logic->m_transporterLogic;

    conveyors.SetNeedMove();
    conveyors.TryMove();
    EXPECT_FALSE(conveyors.Update(0.4f));
    // This request comes in mid-step. The running step still ends on time, at more than 0.4 and at
    // most 0.41 seconds, but IsMoveEnd stays false until the waiting step has run too.
    conveyors.SetNeedMove();
    conveyors.TryMove();
    EXPECT_TRUE(conveyors.Update(0.01f));
    EXPECT_FALSE(conveyors.IsMoveEnd());
    conveyors.TryMove();
    EXPECT_TRUE(conveyors.Update(0.5f));
    EXPECT_TRUE(conveyors.IsMoveEnd());
}

} // namespace
} // namespace test
