/*
 * Checks what a hit does to a cell: which cover it takes off, how obstacles wear down, and what is
 * collected, queued or passed on to other cells. Hits come from an eaten neighbour through
 * ClearAround, from a special through Special, or from Blast and Block with a delay that runs on
 * the board's clock. A lock map remembers which cells the current wave has already hit, so the
 * helpers clear it to begin a new wave, and tests about a single wave call the hit logic directly.
 * Results are read from the layers, the picture and the recorded calls and collections.
 */
#include "board/BoardTest.h"
#include "board/rules/hits/GameSpecialLayerPool.h"
#include "board/rules/hits/HitLogic.h"

using namespace board;
using namespace test;
using namespace testing;
using enum TBlockColor;

namespace {

class HitTest : public BoardTest {
protected:
    HitLogic& Hits() { return *logic->m_hitLogic; }

    // A new wave in which a piece of that colour is eaten on the cell.
    void Touch(Position from, TBlockColor color = Block1) {
        // Without this a second Touch in the same test would count as the same wave, and a box
        // already hit would ignore it.
        logic->m_clearAroundLockMap.Clear();
        Hits().ClearAround(from, color);
    }

    bool Strike(Position p) {
        logic->m_clearAroundLockMap.Clear();
        return Hits().Special(p, true, false, 0);
    }
};

TEST_F(HitTest, AMatchHitsIceAndNeighboursOnceItsEatingShows) {
    Define('N', Nut, 2);
    level.AddOrModifyIce({0, 0}, 2);
    level.StrengthIce = {1};
    level.Cream = {102, 1};
    Start({"111", "N#2"});
    logic->EatMatchResult({0, 0});
    Run(0.15f);
    // The match is decided at once, but its hits wait: nothing has changed after 0.15 seconds, and
    // everything has by 0.25.
    EXPECT_EQ(Layers().iceMap(0, 0), 2);
    EXPECT_EQ(At(0, 1).Hp, 2);
    Run(0.1f);
    EXPECT_EQ(Layers().iceMap(0, 0), 1);
    // Strength ice is not cracked by a match, so it keeps both of its layers.
    EXPECT_EQ(Layers().StrengthIceMap(1, 0), 2);
    EXPECT_EQ(At(0, 1).Hp, 1);
    EXPECT_THAT(TakeSounds(), ElementsAre("Game_SelfGrowEat", "21Ice", "Game_NutHit", "Nut11"));
}

TEST_F(HitTest, ADelayedEatLeavesItsNeighboursAloneAndOnlyAClearlyEarlierOneTakesOver) {
    Define('N', Nut);
    level.AddOrModifyIce({0, 0}, 2);
    Start({"1N"});
    Hits().Blast({0, 0}, 0.5f, true);
    // A lead of 0.03 seconds is too small to replace the waiting eat, while the 0.2 of the next
    // call is enough.
    Hits().Blast({0, 0}, 0.47f, true);
    EXPECT_FLOAT_EQ(At(0, 0).m_eatStartTime, 0.5f);
    Hits().Blast({0, 0}, 0.3f, true);
    EXPECT_FLOAT_EQ(At(0, 0).m_eatStartTime, 0.3f);
    // A position off the board is dropped and adds nothing to the queue.
    Hits().Blast({-1, 0}, 0, true);
    EXPECT_THAT(logic->m_delayProcessGridMap, SizeIs(1));
    Run(1);
    EXPECT_EQ(Layers().iceMap(0, 0), 1);
    // The nut would be gone after one hit, so its survival shows that the delayed eat did not
    // reach its neighbour.
    EXPECT_EQ(Picture(), Rows({"xN"}));
}

TEST_F(HitTest, AVanishedCandyCutsTheFrameShort) {
    level.CatPawCandy = {{1, Block1, 3}};
    level.AddOrModifyIce({0, 0}, 1);
    Start({"2."});
    for (int x : {0, 1})
        Hits().Block({x, 0}, false, {x, 0}, 0, true, false);
    // The candy vanishes while its hit is still queued. The update that finds it missing stops
    // early, so the ice on the other cell breaks in the next update, even one of zero length.
    logic->MakeSpriteFree(1, 0);
    logic->OnUpdate(0.3f);
    EXPECT_EQ(Layers().iceMap(0, 0), 1);
    logic->OnUpdate(0);
    EXPECT_EQ(Layers().iceMap(0, 0), 0);
}

// One hit takes one cover, from the bubble down to the moving cage. The box goes from 31 to 0 in a
// single step, while the cage needs two.
TEST_F(HitTest, SpecialsPeelACellFromTheTop) {
    level.AddBubbleCover({0, 0}, 1);
    level.Box = {0, 31};
    level.Cream = {0, 1};
    level.Cage = {0, 2};
    level.CageMove = {0, 1};
    Start({"1"});
    const auto layers = [&] {
        return fmt::format("{} {} {} {} {}", Layers().bubbleCoverMap(0, 0), Layers().boxMap(0, 0),
                           Layers().creamMap(0, 0), engine::ToInt(At(0, 0).cage), At(0, 0).cageMove);
    };
    for (const char* left : {"0 31 1 2 1", "0 0 1 2 1", "0 0 0 2 1", "0 0 0 1 1", "0 0 0 0 1", "0 0 0 0 0"}) {
        EXPECT_TRUE(Strike({0, 0}));
        EXPECT_EQ(layers(), left);
    }
    // With the covers gone the call reports no hit and leaves the plain piece uneaten.
    EXPECT_FALSE(Strike({0, 0}));
    EXPECT_EQ(At(0, 0).CurState(), BlockState::Normal);
}

// The cloth lies over the nut, which a special, an eaten neighbour and a blast in turn fail to
// touch.
TEST_F(HitTest, ACellUnderAClothTakesNoHit) {
    Define('N', Nut);
    level.TableCloth = {{{{1}, {Block2, 1}}}};
    Start({"1N"});
    EXPECT_FALSE(Strike({1, 0}));
    Touch({0, 0});
    Hits().Blast({1, 0}, 0, true);
    Run(0.5f);
    EXPECT_EQ(Picture(), Rows({"1N"}));
}

TEST_F(HitTest, AWaveHitsABoxOnceButAHardBlockEveryTime) {
    Define('H', HardBlock1, 2);
    level.Box = {1, 2};
    Start({".2.", ".H."});
    // Touch would begin a new wave for each cell, so ClearAround is called directly. The box has
    // two eaten neighbours and goes from 2 to 1, while the hard block takes both of its hits and
    // is used up.
    for (Position eaten : Cells{{0, 0}, {2, 0}, {0, 1}, {2, 1}})
        Hits().ClearAround(eaten, Block1);
    EXPECT_EQ(Layers().boxMap(1, 0), 1);
    EXPECT_THAT(logic->collected, ElementsAre("HardBlock1>HardBlock 1,1"));
}

TEST_F(HitTest, UnderAColourBombEveryEatenPieceHits) {
    level.Box = {1, 3};
    Start({".2."});
    logic->m_curSpecialEffectData.effect = TSpecialEffect::EEatAColor;
    Hits().ClearAround({0, 0}, Block1);
    Hits().ClearAround({2, 0}, Block1);
    // Under this effect both hits count within one wave, so the box goes from 3 to 1.
    EXPECT_EQ(Layers().boxMap(1, 0), 1);
}

TEST_F(HitTest, AColouredBoxOpensToItsColourAndIsCollectedLater) {
    level.Box = {1, 31};
    level.BoxCollect = {1};
    Start({".2"});
    Touch({0, 0}, Block2);
    // A hit of the wrong colour must not lock the cell, or the right colour could no longer open
    // it in the same wave. A plane counts as its colour, so Plane3 opens the box.
    EXPECT_FALSE(logic->m_clearAroundLockMap.IsLock(1, 0));
    Touch({0, 0}, Plane3);
    EXPECT_EQ(Layers().boxMap(1, 0), 0);
    EXPECT_EQ(logic->m_collectAnimDelay, 1);
    Run(0.45f);
    EXPECT_EQ(logic->m_collectAnimDelay, 0);
    EXPECT_THAT(logic->collected, ElementsAre("ColorBox 1,0"));
}

TEST_F(HitTest, APieceFreedFromCreamIsTestedForMatches) {
    level.Cream = {0, 1};
    Start({"111"});
    EXPECT_TRUE(logic->HitCream({0, 0}));
    EXPECT_EQ(logic->m_hitCreamCountInStep, 1);
    // Cream keeps its piece locked, so the state has to be refreshed before the delayed test can
    // find the match.
    logic->RefreshBlockLockedState(0, 0);
    EXPECT_TRUE(logic->m_gameSpecialLayerPool->OnDelayProcess());
    EXPECT_EQ(Picture(), Rows({"xxx"}));
    EXPECT_FALSE(logic->m_gameSpecialLayerPool->HasDelayProcess());
}

TEST_F(HitTest, ABubbleFleesToTheFirstOfTwoCoversAndIsCaughtWithTheLast) {
    // Each number holds the cell times ten plus the covers, so 22 puts two covers on cell 2. The
    // bubble in cell 1 flees there rather than to cell 0 with its single cover, and is caught by
    // the second hit on it.
    level.BubbleCover = {1, 11, 22};
    level.BubbleCollect = {1};
    Start({"123"});
    logic->HitBubbleCover({1, 0});
    EXPECT_TRUE(Layers().bubbleCollectMap(2, 0));
    logic->HitBubbleCover({2, 0});
    EXPECT_THAT(logic->collected, IsEmpty());
    logic->HitBubbleCover({2, 0});
    EXPECT_THAT(logic->collected, ElementsAre("BubbleCollect 2,0"));
}

TEST_F(HitTest, StrengthIceNeedsASpecialFirst) {
    level.StrengthIce = {0};
    level.SelfGrowIce = {1};
    Start({".."});
    // A plain hit does nothing until a special has cracked the ice. After that a plain hit
    // finishes it.
    EXPECT_FALSE(Hits().Ice({0, 0}, false));
    EXPECT_TRUE(Hits().Ice({0, 0}, true));
    EXPECT_TRUE(Hits().Ice({0, 0}, false));
    EXPECT_TRUE(Hits().Ice({1, 0}, false));
    EXPECT_THAT(logic->collected, ElementsAre("StrengthIceFly>StrengthIce 0,0", "SelfGrowIce 1,0"));
    EXPECT_THAT(logic->particles, ElementsAre("StrengthIce_Disappear 0,0", "SelfGrowIceEffect 1,0"));
    EXPECT_EQ(logic->m_hitSelfGrowIceInStep, 1);
}

TEST_F(HitTest, ObstaclesWearDown) {
    // Zero would not do as the mark, because some kinds stay on the board with no hit points left,
    // such as the nest after four hits.
    constexpr int Eaten = -1;
    const struct {
        TBlockColor kind;
        int hp;
        // A digit is a neighbour of that colour being eaten, and '!' a bomb.
        std::string hits;
        int hpLeft;
    } cases[] = {
        {Nut, 2, "1", 1},
        {Nut, 2, "1!", Eaten},
        {Nut, 0, "1!", 0},
        {Strawberry, 2, "!1", Eaten},
        {ItemCreator, 2, "1", 1},
        {Chocolate, 0, "1", Eaten},
        {SlicedSalmon, 0, "!", Eaten},
        {HardBlock2, 2, "11", 1},
        {HardBlock2, 2, "12", Eaten},
        {HardBlock7, 2, "123456", 1},
        {HardBlock7, 1, "!", Eaten},
        {JamJarEmpty, 0, "!!34", 0},
        {JamJarEmpty, 0, "33", Eaten},
        {JamJar5, 0, "!", Eaten},
        {Nest, 3, "11", 1},
        {Nest, 3, "1111", 0},
        {PlaneAngle, 3, "1!", 1},
        {PlaneFactory2, 1, "1111", 2},
        {CollectBoard, 4, "1!", 4},
        {RoundStone, 2, "1!", 1},
        {Chips, 5, "1!", 3},
        {HoneyCreator1, 5, "1", 5},
        {HoneyCreator1, 5, "!", Eaten},
    };
    for (const auto& obstacle : cases) {
        NewLevel();
        Define('O', obstacle.kind, obstacle.hp);
        Start({".O"});
        // Each character is a wave of its own. HardBlock2 ignores a colour it has already been hit
        // by, so 11 leaves one point and 12 eats it. The jam jar works the other way round: it
        // takes the colour of its first hit, and 33 eats it while 34 does not.
        for (char hit : obstacle.hits) {
            if (hit == '!')
                Strike({1, 0});
            else
                Touch({0, 0}, ToKind(hit - '0'));
        }
        EXPECT_EQ(At(1, 0).IsEating() ? Eaten : At(1, 0).Hp, obstacle.hpLeft)
            << PrintToString(obstacle.kind) << " after " << obstacle.hits;
    }
}

TEST_F(HitTest, AFallingObstacleIsMissed) {
    Define('N', Nut);
    Start({"N", "."});
    logic->DropDown();
    // The call reports a hit, yet the nut that is still falling into this cell is not harmed.
    EXPECT_TRUE(Strike({0, 1}));
    Touch({0, 0});
    EXPECT_EQ(Picture(), Rows({".", "N"}));
}

TEST_F(HitTest, CollectBlocksFillTheBoardsInOrder) {
    Define('o', CollectBlock);
    Define('B', CollectBoardH);
    // The board at 6,0 is filled first although it stands further right. It takes the first four
    // blocks, and the fifth goes to 5,0.
    level.CollectBoardSeq = {6, 5};
    Start({"oooooBB"});
    for (int x = 0; x < 5; ++x)
        Strike({x, 0});
    EXPECT_EQ(logic->calls.at(3), "HitCollectBlockCollect 3,0 6,0");
    EXPECT_EQ(logic->calls.at(4), "HitCollectBlockCollect 4,0 5,0");
}

TEST_F(HitTest, ABigChocolateTakesOneSpecialHitAWave) {
    Define('V', BigChocolateV, 2);
    Define('v', BigChocolateEmpty);
    Start({"v.", "V.", "v."});
    Touch({1, 1});
    Strike({0, 0});
    // This strikes the other end in the same wave, so it must not count. The eaten neighbour
    // before it did no harm either, and one point is left.
    Hits().Special({0, 2}, true, false, 0);
    EXPECT_EQ(At(0, 1).Hp, 1);
    Strike({0, 2});
    EXPECT_THAT(logic->calls, ElementsAre("HitBigChocolate 0,1"));
    EXPECT_THAT(TakeEvents(0, 1), ElementsAre("active"));
    logic->HitBigChocolateEat({0, 1});
    EXPECT_EQ(Picture(), Rows({"..", "..", ".."}));
}

TEST_F(HitTest, ABrokenLinkTakesItsGroup) {
    Define('L', Link);
    // The group has the parts 0 and 1 on one side and 2 on the other, so a hit on cell 1 takes
    // cell 0 along and spares cell 2. Cell 3 belongs to no group: it logs an error and stays.
    level.LinkGroup = {{{0, 1}, {2}}};
    Start({"LLLL"});
    Strike({1, 0});
    EXPECT_EQ(Picture(), Rows({"xxLL"}));
    Strike({3, 0});
    EXPECT_EQ(Picture(), Rows({"xxLL"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("error link group 0")));
}

TEST_F(HitTest, TheLastCandleTurnsTheCommonestColour) {
    Define('i', PlaneAngle);
    Start({"ii3232"});
    EXPECT_EQ(logic->HitCandle({0, 0}), Match3Logic::CandleHit);
    // A candle that is out does not count again. Otherwise the second one could not be told apart
    // as the last.
    EXPECT_EQ(logic->HitCandle({0, 0}), Match3Logic::NoCandleHit);
    EXPECT_EQ(logic->HitCandle({1, 0}), Match3Logic::LastCandleOut);
    logic->HitPlaneAngleClearAngle();
    EXPECT_THAT(logic->collected, ElementsAre("PlaneAngle 0,0", "PlaneAngle 1,0"));
    // Colours 2 and 3 have two pieces each, and the 2 is taken although a 3 comes first on the
    // board.
    EXPECT_EQ(logic->HitPlaneAngle_AddPlane(), Cells({{3, 0}, {5, 0}}));
}

TEST_F(HitTest, FactoriesAndBlessingsQueueTheirPlanes) {
    Define('F', PlaneFactory2, 3);
    Define('P', PlaneBless);
    Start({"F.P4A"});
    Touch({1, 0});
    EXPECT_EQ(logic->m_delayPlaneFactory.at(0).color, PlaneFactory2);
    EXPECT_EQ(logic->m_delayPlaneBless, Cells({{2, 0}}));
    for (int x : {3, 4}) {
        logic->AddLock(x, 0);
        // The lock is released in both cases. The 4 becomes a plane, while the bomb is left as it
        // is.
        logic->HitPlaneFactoryEnd({x, 0}, Plane2);
        EXPECT_FALSE(logic->IsLock(x, 0));
    }
    EXPECT_EQ(Picture(), Rows({"F.xbA"}));
    EXPECT_EQ(At(3, 0).Hp, 6);
}

TEST_F(HitTest, MatchedRandomBoxesOpenAndHitTheirNeighbours) {
    Define('R', Randbox1);
    Define('N', Nut, 2);
    level.RandBoxConfig = {{engine::ToInt(Bomb2), 1}};
    Start({"11RN"});
    logic->EatMatchResult({0, 0});
    // The box matches as a piece of colour 1 and turns into the bomb instead of being eaten, and
    // its opening costs the nut beside it one point.
    EXPECT_EQ(Picture(), Rows({"xxBN"}));
    EXPECT_EQ(At(3, 0).Hp, 1);
    EXPECT_EQ(logic->randboxCreateState.currentNum, 0);

    core::GlobalVars::Instance().CurStageNum = 611;
    NewLevel();
    Start({"#####", "#####", "####R"});
    Strike({4, 2});
    EXPECT_EQ(At(4, 2).color, EatAColor);
}

TEST_F(HitTest, ABottleShotClearsWhatOtherHitsOnlyDamage) {
    Define('N', Nut, 2);
    Define('H', HardBlock7, 2);
    Define('i', PlaneAngle, 3);
    level.Bottle = {{Bottle4, TDirection::EDir_Right, 0, 5}};
    level.AddOrModifyIce({2, 0}, 2);
    level.StrengthIce = {3};
    level.Box = {4, 33};
    level.Cage = {2, 2};
    level.CageMove = {3, 2};
    level.BubbleCover = {52};
    Start({"..12..N#H*i"});
    // The shot needs both steps in this order, along the line and then over the blocks. It takes
    // several layers off a cell at once and is not stopped by the hole at 7,0. The colour bomb is
    // set off rather than eaten, and the candle stays with no points left.
    logic->ProcessBottle_ClearLine({0, 0}, Bottle4, TDirection::EDir_Right);
    logic->ProcessBottle_ClearBottleBlock({0, 0}, TDirection::EDir_Right);

    EXPECT_EQ(Picture(), Rows({"..xx..x#x*i"}));
    EXPECT_THAT((std::array{Layers().iceMap(2, 0), Layers().StrengthIceMap(3, 0), Layers().boxMap(4, 0),
                            Layers().bubbleCoverMap(5, 0), At(10, 0).Hp}),
                Each(0));
    EXPECT_THAT(logic->calls, ElementsAre("EatEatAColor_Normal Block4 9,0"));
}

} // namespace
