/*
 * Checks what spreads over the board by itself, and how cells are picked for it. Cream and ice
 * each take one neighbouring cell a call and raise their own collect target, while honey creators
 * count moves and then burst over their neighbours. The second group asks the pickers directly for
 * cells that suit plain pieces, colour bombs and factory planes. A picker with too few candidates
 * returns fewer cells, or an unavailable position, so its callers must allow for that.
 */
#include "board/BoardTest.h"
#include "board/rules/random/GameRandom.h"

using namespace board;
using namespace test;
using namespace testing;
using enum TBlockColor;

namespace {

using GrowthTest = BoardTest;

// The cream at 1,1 first takes the 1, since the rope cuts off the 2 below. From the two creamed
// cells it then finds the caged 3, the nut and the bomb, and takes the bomb. The third call finds
// nothing, so the target rises from 1 to 3 and no further.
TEST_F(GrowthTest, CreamTakesPlainPiecesBeforeSpecialsAndRaisesItsTarget) {
    Define('N', Nut);
    level.CollectTargets = {{Block1, 5}, {SelfGrow, 1}};
    level.Cream = {101, 1};
    level.AddRope(1, 2, TDirection::EDir_Up);
    level.Cage = {2, 1};
    Start({"#N3#", "A.1.", "#2##"});
    logic->ProcessSelfGrowBlock();
    EXPECT_EQ(Layers().creamMap(2, 1), 1);
    EXPECT_EQ(At(2, 1).CurState(), BlockState::Locked);
    logic->ProcessSelfGrowBlock();
    EXPECT_EQ(Layers().creamMap(0, 1), 1);
    logic->ProcessSelfGrowBlock();
    EXPECT_THAT(Layers().restCollectTarget, ElementsAre(5, 3));
}

// The draw picks from the neighbours in the order in which the scan of the cream meets them, not in board order.
TEST_F(GrowthTest, CreamDrawsAmongNeighboursInTheOrderItMeetsThem) {
    // Clockwise from the top. Board order would put 1,2 second instead of last.
    const Cells meetingOrder{{2, 1}, {3, 2}, {2, 3}, {1, 2}};
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        NewLevel();
        context.seed = seed;
        level.Cream = {202, 1};
        Start({"#####", "##1##", "#213#", "##4##"});
        // A copy of the generator foretells the draw without using up a number of the original. It
        // must be taken after Start and before the cream grows.
        GameRandom probe = *logic->m_random;
        const Position expected = meetingOrder.at(probe.Next(0, 4));
        logic->ProcessSelfGrowBlock();
        EXPECT_EQ(Layers().creamMap[expected], 1);
    }
}

TEST_F(GrowthTest, IceTakesOpenCellsBeforeBubblesAndAvoidsOtherIce) {
    level.CollectTargets = {{SelfGrowIce, 1}};
    level.SelfGrowIce = {101};
    level.AddOrModifyIce({1, 0}, 1);
    level.AddBubbleCover({0, 1}, 1);
    Start({"#1#", "23."});
    EXPECT_TRUE(logic->ProcessSelfGrowIce());
    EXPECT_TRUE(Layers().SelfGrowIceMap(2, 1));
    EXPECT_TRUE(logic->ProcessSelfGrowIce());
    EXPECT_TRUE(Layers().SelfGrowIceMap(0, 1));
    // Only the cell above is left, and it already carries ordinary ice.
    EXPECT_FALSE(logic->ProcessSelfGrowIce());
    EXPECT_THAT(Layers().restCollectTarget, ElementsAre(3));
}

TEST_F(GrowthTest, AHoneyCreatorCountsMovesAndBursts) {
    Define('H', HoneyCreator1, 2);
    level.Cream = {4, 1};
    Start({"2H*#H"});
    const auto move = [&] {
        logic->DecreaseStep();
        Run(0.1f);
    };
    move();
    EXPECT_EQ(At(1, 0).Hp, 1);
    EXPECT_THAT(logic->m_delayHoneyCreator, IsEmpty());
    move();
    // The counter went from 2 to 0 in two moves, which queues the creator. The one under cream at
    // 4,0 has not counted at all.
    EXPECT_EQ(logic->m_delayHoneyCreator, Cells({{1, 0}}));
    EXPECT_EQ(At(4, 0).Hp, 2);

    logic->ProcessHoneyCreatorCountDownCheck_Single({1, 0});
    Run(0.6f);
    EXPECT_TRUE(logic->IsLock(1, 0));
    EXPECT_EQ(At(0, 0).cageMove, 0);
    Run(0.1f);
    EXPECT_FALSE(logic->IsLock(1, 0));
    EXPECT_EQ(At(0, 0).cageMove, 1);
    // The colour bomb is a neighbour too, but it is not covered.
    EXPECT_EQ(At(2, 0).cageMove, 0);
    EXPECT_EQ(logic->honeyCreatorCreateState.currentNum, 1);
}

using CellPickerTest = BoardTest;

TEST_F(CellPickerTest, PlainPiecesAreDrawnWithoutRepeats) {
    level.Cage = {1, 1};
    level.Box = {2, 1};
    Start({"325A1461"});
    logic->AddLock(5, 0);
    // Five cells are asked for and two are left: the 6 is ruled out by colour and 7,0 by the list,
    // and the cage, the box, the bomb and the lock rule out the others.
    EXPECT_THAT(logic->FindNormalBlockPos(Block6, 5, {{7, 0}}), UnorderedElementsAre(Position(0, 0), Position(4, 0)));
    EXPECT_THAT(logic->FindNormalBlockPos(None, 1), SizeIs(1));
    // Colours come in board order without repeats. The caged 2 counts here, while the boxed 5 and
    // the locked 4 do not.
    EXPECT_THAT(logic->GetBlockAreaNormalColor(), ElementsAre(Block3, Block2, Block1, Block6));
}

TEST_F(CellPickerTest, AColourBombGoesWhereItCanBeSwappedAndStaysPut) {
    level.AddTransporter({{2, 0}, {3, 0}});
    Start({"1#234"});
    // The 4 can be swapped with the 3 and is not on the conveyor. Once it is gone the conveyor
    // cells serve, and the 1 beside the hole comes last.
    EXPECT_EQ(logic->GetCreateEatAColorPos(), Position(4, 0));
    logic->MakeSpriteFree(4, 0);
    EXPECT_THAT(logic->GetCreateEatAColorPos(), AnyOf(Position(2, 0), Position(3, 0)));
    logic->MakeSpriteFree({2, 0}, Area(2, 1));
    EXPECT_EQ(logic->GetCreateEatAColorPos(), Position(0, 0));
    logic->FreeAllBlocks();
    EXPECT_FALSE(logic->GetCreateEatAColorPos().IsAvailable());
}

TEST_F(CellPickerTest, FactoryPlanesPreferStillOpenCells) {
    level.AddBubbleCover({1, 0}, 1);
    level.Cream = {4, 1};
    Start({"12345"});
    const ColumnFlags falling{true};
    // Column 0 is falling, 1,0 is under a bubble, 3,0 is excluded and 4,0 is under cream. The
    // first two still serve when more cells are wanted, but come after 2,0.
    EXPECT_EQ(logic->FindPlaneFactoryBlessPos(falling, 1, {{3, 0}}), Cells({{2, 0}}));
    const Cells all = logic->FindPlaneFactoryBlessPos(falling, 9, {{3, 0}});
    EXPECT_THAT(all, UnorderedElementsAre(Position(0, 0), Position(1, 0), Position(2, 0)));
    EXPECT_EQ(all.at(0), Position(2, 0));
    EXPECT_THAT(logic->FindPlaneFactoryBlessPos(falling, 0, {}), IsEmpty());
}

} // namespace
