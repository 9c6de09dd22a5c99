/*
 * Checks blasts, planes and the boosters on small boards drawn as text. A test starts a board from
 * rows of characters, sets something off, runs the clock and compares the picture, in which x
 * marks a piece being eaten. Effects are spread over time, so the checks stand just before and
 * just after the moment when something should happen.
 */
#include "board/BoardTest.h"
#include "board/energy/GameEnergy.h"

using namespace board;
using namespace test;
using namespace testing;
using enum TBlockColor;

namespace {

using ExplosionTest = BoardTest;

TEST_F(ExplosionTest, ABlastSpreadsOutwardsAndSkipsLockedCells) {
    Start({"12B345"});
    logic->AddLock(1, 0);
    logic->BombExlodePositive(Bomb2, {2, 0});
    // The locked cell at column 1 is spared but does not stop the blast, which still reaches
    // column 0. Column 5 is three cells away and out of reach.
    EXPECT_EQ(Picture(), Rows({"x2xxx5"}));
    EXPECT_THAT((std::array{At(2, 0).m_eatStartTime, At(3, 0).m_eatStartTime, At(4, 0).m_eatStartTime}),
                ElementsAre(0, FloatEq(0.1f), FloatEq(0.2f)));
    EXPECT_THAT(TakeSounds(), ElementsAre("BombExplode2"));
    // Setting a bomb off by hand costs one of the 20 moves.
    EXPECT_EQ(logic->PlayingStageData->StepLimit, 19);
}

TEST_F(ExplosionTest, BombsSetEachOtherOffOnceAndChargeTheMeter) {
    Define('N', Nut, 5);
    Start({"AA12", "NN##"});
    logic->BombExplodeFirstTime(Bomb1, {0, 0});
    EXPECT_EQ(Picture(), Rows({"xxx2", "NN##"}));
    EXPECT_FLOAT_EQ(At(2, 0).m_eatStartTime, 0.25f);
    // The neighbouring bomb is already marked as eaten but has not gone off, so it adds its 100
    // after its own explosion below.
    EXPECT_EQ(logic->m_gameEnergy->CurEnergy(), 100);
    logic->BombExplode({1, 0}, 0);
    Run(0.5f);
    // Both bombs have gone off by now, yet each Nut has lost one of its five points.
    EXPECT_EQ(At(0, 1).Hp, 4);
    EXPECT_EQ(At(1, 1).Hp, 4);
    EXPECT_EQ(logic->m_gameEnergy->CurEnergy(), 200);
}

TEST_F(ExplosionTest, AnEatenMatchBombStrikesTheSquareAroundIt) {
    Start({"@@@12", "34565"});
    logic->EatMatchResult({0, 0});
    Run(0.15f);
    EXPECT_EQ(Picture(), Rows({"xxx12", "34565"}));
    Run(0.1f);
    EXPECT_EQ(Picture(), Rows({"xxxx2", "xxxx5"}));
    // The strike comes at 0.2 seconds and its victims start to be eaten 0.35 later. The tolerance
    // of two frames is there because the clock advances frame by frame.
    EXPECT_NEAR(At(3, 0).m_eatStartTime, 0.2f + 0.35f, 2 * FrameTime);
}

TEST_F(ExplosionTest, APlaneStrikesItsNeighboursAndHoldsItsCell) {
    level.StrengthIce = {101};
    Start({"123", "4a5", "612"});
    logic->PlaneExplodePositive({1, 1});
    EXPECT_EQ(Picture(), Rows({"1x3", "xxx", "6x2"}));
    EXPECT_EQ(Layers().StrengthIceMap(1, 1), 1);
    EXPECT_EQ(logic->m_gameEnergy->CurEnergy(), 50);
    Run(0.35f);
    // The plane's cell stays locked after the hit and is freed between 0.35 and 0.45 seconds.
    EXPECT_TRUE(logic->IsLock(1, 1));
    Run(0.1f);
    EXPECT_FALSE(logic->IsLock(1, 1));
}

TEST_F(ExplosionTest, APlaneFindsATargetForEachHitPointWhileThereAreAny) {
    Start({"a#12"});
    At(0, 0).Eat(0);
    // Three hit points but two pieces to aim at, so two targets come back.
    EXPECT_THAT(logic->PlaneExplode({0, 0}, Plane1, 3, 0), UnorderedElementsAre(Position(2, 0), Position(3, 0)));
    logic->PlaneHitEnd();
    // Both pieces are already targeted, so a normal plane finds nothing more, while the folding
    // one still gets a target.
    EXPECT_THAT(logic->PlaneExplode({0, 0}, Plane1, 3, 0), IsEmpty());
    EXPECT_THAT(logic->FoldingPaperPlaneExplode({0, 0}, Plane1, 1), SizeIs(1));
}

TEST_F(ExplosionTest, AColourPlaneIsCollectedAndSparesItsNeighbours) {
    Define('P', Plane);
    Start({"P1"});
    logic->AddLock(0, 0);
    logic->PlaneExplode(DelayEatPlane({0, 0}, logic->GetBlock(0, 0)));
    EXPECT_EQ(Picture(), Rows({"x1"}));
    EXPECT_THAT(logic->collected, ElementsAre("Plane 0,0"));
    EXPECT_FALSE(logic->IsLock(0, 0));
    EXPECT_FALSE(At(0, 0).IsPlayEatEffect);
}

TEST_F(ExplosionTest, AfterTheWinSpecialsGiveNoEnergyAndPlanesDoNotFly) {
    Start({"A1#a2#b#3"});
    logic->SetGameFlow(TGameFlow::EGameState_EndStepBomb);
    logic->BombExplodeFirstTime(Bomb1, {0, 0});
    logic->PlaneExplodeWithEnergy({3, 0}, 0);
    // In this state a plane gets no target, though the blasts of the bomb and the first plane
    // still strike their neighbours.
    EXPECT_THAT(logic->PlaneExplode({6, 0}, Plane2, 1, 0), IsEmpty());
    Run(0.5f);
    EXPECT_EQ(Picture(), Rows({"xx#xx#b#3"}));
    EXPECT_EQ(logic->m_gameEnergy->CurEnergy(), 0);
}

using BoosterTest = BoardTest;

TEST_F(BoosterTest, TheHammerStrikesOneThing) {
    Define('N', Nut);
    Define('G', PlaneDesign);
    Define('n', Nest, 3);
    level.Box = {2, 2};
    level.AddOrModifyIce({3, 0}, 1);
    Start({"1N2Gn."});
    for (int x : {0, 2, 3, 4})
        EXPECT_TRUE(logic->HammerEat({x, 0})) << x;
    // The first stroke used up the ice, and what lies there cannot be struck by itself.
    EXPECT_FALSE(logic->HammerEat({3, 0}));
    EXPECT_FALSE(logic->HammerEat({5, 0}));
    Run(0.5f);
    EXPECT_EQ(Picture(), Rows({"xN2Gn."}));
    // The box takes the stroke and drops from 2 layers to 1, so the piece in that cell stays.
    EXPECT_EQ(Layers().boxMap(2, 0), 1);
    EXPECT_EQ(At(4, 0).Hp, 2);
    EXPECT_EQ(logic->PlayingStageData->StepLimit, 20);
}

TEST_F(BoosterTest, TheGloveTakesTwoFreePiecesOfALine) {
    Define('s', Strawberry);
    level.Cage = {1, 1};
    Start({"12s4", ".56."});
    // Refused in turn: the piece itself, a caged piece, a Strawberry, an empty cell, one on
    // another line and one off the board.
    for (Position refused : Cells{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {-1, 0}})
        EXPECT_FALSE(logic->GloveExchange({0, 0}, refused)) << PrintToString(refused);
    EXPECT_EQ(logic->timerItemGloveMoveBlock.GetState(), TimerEnum::EStop);

    // The two pieces need not be neighbours; sharing a row is enough.
    EXPECT_TRUE(logic->GloveExchange({3, 0}, {0, 0}));
    EXPECT_THAT(TakeEvents(3, 0), ElementsAre("anim ToLeft_ItemOvengloves"));
    EXPECT_THAT(TakeEvents(0, 0), ElementsAre("anim ToRight_ItemOvengloves"));
    EXPECT_THAT(logic->m_itemGlovePos, ElementsAre(Position(3, 0), Position(0, 0)));
    EXPECT_EQ(logic->timerItemGloveMoveBlock.GetState(), TimerEnum::ERunning);
}

TEST_F(BoosterTest, KnivesAndForksSweepTheRowAndThenTheColumn) {
    Define('N', Nut, 3);
    Start({"123", "4N5", "612"});
    // The returned duration of 3 seconds is how long the sweep holds the board, as the refused
    // drop below shows.
    EXPECT_FLOAT_EQ(logic->KnivesAndForksEat({1, 1}, 0.1f, 2, 0.5f), 2.3f + 0.4f + 0.3f);
    Run(0.55f);
    EXPECT_EQ(Picture(), Rows({"123", "xN5", "612"}));
    Run(1.5f);
    EXPECT_EQ(Picture(), Rows({"1x3", "xNx", "612"}));
    Run(0.85f);
    RemoveEaten();
    // At 2.9 seconds the eaten pieces are gone, but nothing may fall until the sweep ends at 3.
    EXPECT_FALSE(logic->DropDown());
    // The row and the column cross at this Nut, yet it loses one point of three.
    EXPECT_EQ(At(1, 1).Hp, 2);
    Run(0.15f);
    EXPECT_EQ(Picture(), Rows({"...", "1.3", "6N2"}));
}

TEST_F(BoosterTest, ASweepStrikesABigPieceOnce) {
    Define('H', BigChocolate, 3);
    Define('h', BigChocolateEmpty);
    Start({"1hHh"});
    for (int hpLeft : {2, 1}) {
        const float duration = logic->KnivesAndForksEat({0, 0}, 0.1f, 0, 0.1f);
        for (float time = 0; time <= duration; time += 0.05f) {
            Run(0.05f);
            // Clears the per-wave guard at each step, so that it cannot hide a repeated hit. The
            // sweep itself must remember that all three cells are one piece, which gives 3, 2, 1
            // over two sweeps.
            logic->m_clearAroundLockMap.Clear();
        }
        Run(0.1f);
        EXPECT_EQ(At(2, 0).Hp, hpLeft);
    }
}

} // namespace
