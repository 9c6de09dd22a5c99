/*
 * Checks how matches are found, what special a shape leaves behind and what happens when two
 * pieces are swapped. A match is judged from one origin cell: CalMatchResult works it out as a
 * pooled result, and EatMatchResult also eats the pieces, places the special and queues it for
 * another test. Swap builds on this, adds the combinations of specials and spends a move when the
 * swap is accepted. The last tests cover the move limit, the collect targets and reshuffling.
 */
#include "board/BoardTest.h"

#include <algorithm>

using namespace board;
using namespace test;
using namespace testing;
using enum TBlockColor;

namespace {

using MatchingTest = BoardTest;

// An x is an eaten piece, and the special usually lands on the origin. The same corner gives a
// bomb from 0,0 but only a plain three from its end at 2,0, because the column does not pass
// through that cell. In the last case the origin holds a plane that stays, so the bomb moves on to
// 2,0.
TEST_F(MatchingTest, ShapesAreJudgedFromTheOrigin) {
    const struct {
        const char* name;
        Rows before;
        Position origin;
        Rows after;
    } cases[] = {
        {"two", {"112"}, {0, 0}, {"112"}},
        {"three", {"111"}, {0, 0}, {"xxx"}},
        {"three with a short arm", {"111", "1.."}, {0, 0}, {"xxx", "1.."}},
        {"four", {"1", "1", "1", "1"}, {0, 1}, {"x", "A", "x", "x"}},
        {"four beside a square", {"1111", "11.."}, {0, 0}, {"Axxx", "11.."}},
        {"five", {"11111"}, {2, 0}, {"xxBxx"}},
        {"six", {"111111"}, {2, 0}, {"xxCxxx"}},
        {"eight", {"11111111"}, {2, 0}, {"xxDxxxxx"}},
        {"corner", {"111", "11.", "1.."}, {0, 0}, {"Bxx", "x1.", "x.."}},
        {"corner from its end", {"111", "1..", "1.."}, {2, 0}, {"xxx", "1..", "1.."}},
        {"four across three", {"1111", ".1..", ".1.."}, {1, 0}, {"xCxx", ".x..", ".x.."}},
        {"square", {"22", "22"}, {1, 1}, {"xx", "xb"}},
        {"square with a tail", {"333", "33."}, {0, 0}, {"cxx", "xx."}},
        {"two squares", {"444", "444"}, {1, 0}, {"xdx", "xxx"}},
        {"square of match bombs", {"@@", "@@"}, {0, 0}, {"%x", "xx"}},
        {"bombs", {"AAA"}, {1, 0}, {"AAA"}},
        {"the special passes over a plane", {"1a11"}, {1, 0}, {"xaAx"}},
    };
    for (const auto& shape : cases) {
        NewLevel();
        Start(shape.before);
        logic->EatMatchResult(shape.origin);
        EXPECT_EQ(Picture(), shape.after) << shape.name;
    }
}

TEST_F(MatchingTest, CoveredLockedAndFallingPiecesDoNotMatch) {
    level.Box = {0, 1};
    Start({"111", "222", "333"});
    logic->AddLock(0, 1);
    At(0, 2).SetCurState(BlockState::Moving);
    for (int y = 0; y < 3; ++y)
        EXPECT_FALSE(logic->Matched({1, y}));
    EXPECT_FALSE(logic->Matched({-1, 0}));
}

TEST_F(MatchingTest, TheNewSpecialIsCollectedBreaksItsIceAndIsTestedAgain) {
    level.AddOrModifyIce({1, 0}, 2);
    Start({"1111"});
    logic->EatMatchResult({1, 0});
    // The origin turns into the bomb and is not eaten, yet its old piece still counts as collected
    // and its ice still loses a layer.
    EXPECT_THAT(logic->collected, ElementsAre("Block1 1,0"));
    EXPECT_EQ(Layers().iceMap(1, 0), 1);
    EXPECT_EQ(logic->m_delayCheck, Cells({{1, 0}}));
    EXPECT_TRUE(At(0, 0).m_bEatByGenSpecial);
    // The pieces around it remember the cell of the new special.
    EXPECT_EQ(At(0, 0).eatPos, Position(1, 0));
}

TEST_F(MatchingTest, TheSpecialPrefersPlainPiecesAndNeedsAPlace) {
    Define('f', Flower1);
    Define('k', Key1);
    Start({"ff1f", "####", "kkfk", "####", "kkkk"});
    // A plain piece is preferred to a flower and a flower to a key, even though the origin is a
    // different cell. Keys cannot give up their cell at all, so four of them match without making
    // a bomb.
    EXPECT_EQ(logic->CalMatchResult({0, 0})->posToGenSpecial, Position(2, 0));
    EXPECT_EQ(logic->CalMatchResult({0, 2})->posToGenSpecial, Position(2, 2));
    EXPECT_TRUE(logic->Matched({0, 4}));
    EXPECT_FALSE(logic->MatchedBomb({0, 4}));
}

TEST_F(MatchingTest, PlanesGrowInAMatchUnlessItIsAllPlanes) {
    Start({"1a1", "###", "bbb"});
    logic->EatMatchResult({0, 0});
    EXPECT_EQ(At(1, 0).Hp, 2);
    EXPECT_THAT(TakeEvents(1, 0), ElementsAre("anim PlaneLayerAdd"));
    EXPECT_EQ(Picture()[0], "xax");

    logic->EatMatchResult({1, 2});
    EXPECT_EQ(Picture()[2], "xxx");
    // In a row made up of planes only the origin grows, and that does not save it from being
    // eaten.
    EXPECT_THAT((std::array{At(0, 2).Hp, At(1, 2).Hp, At(2, 2).Hp}), ElementsAre(1, 2, 1));
}

TEST_F(MatchingTest, ACagedPieceLosesItsCageAndOnlyAnOriginIsTestedAgain) {
    level.Cage = {0, 1, 200, 1, 201, 1, 202, 1};
    Start({"111", "###", "222"});
    logic->EatMatchResult({1, 0});
    logic->EatMatchResult({1, 2});
    // The cages in the last row take the first pass. The origin is then tested again, finds the
    // row free and eats it. In the first row the freed piece is not the origin, so it stays.
    EXPECT_EQ(Picture(), Rows({"1xx", "###", "xxx"}));
    EXPECT_EQ(At(0, 0).cage, TCage::None);
}

TEST_F(MatchingTest, APlaneLinedUpWithAPieceThatCannotBeHitIsNotRetestedForEver) {
    level.CatPawCandy = {{2, Block1, 3}};
    Start({"aa."});
    // In this state the candy lines up with the planes but cannot be hit, so each new test would
    // find the same match. The call has to return all the same and leave the candy its three
    // points.
    At(2, 0).SetCurState(BlockState::MovingEnd);
    EXPECT_TRUE(logic->EatMatchResult({0, 0})->matched);
    EXPECT_EQ(At(2, 0).Hp, 3);
}

TEST_F(MatchingTest, ResultsGoBackToThePool) {
    Start({"1a1"});
    for (int i = 0; i < 20; ++i)
        logic->EatMatchResultSecondCheck({0, 0}, true);
    // Twenty rounds leave the pool at five results, so none was kept back.
    EXPECT_EQ(MatchResult_Pool::Instance().Size(), 5u);

    std::vector<PooledMatch> held;
    held.reserve(7);
    // Holding seven at once makes the pool grow. The first result must stay valid meanwhile, and x
    // runs past the three drawn pieces on purpose.
    for (int x = 0; x < 7; ++x)
        held.push_back(logic->CalMatchResult({x, 0}));
    EXPECT_EQ(MatchResult_Pool::Instance().Size(), 7u);
    EXPECT_EQ(held.front()->eatPos, Cells({{0, 0}}));
}

// The swap is always of the first two cells of the top row.
TEST_F(MatchingTest, SwapsCombineSpecials) {
    const struct {
        const char* name;
        Rows before;
        bool accepted;
        Rows after;
        Lines calls;
    } cases[] = {
        {"nothing", {"123"}, false, {"123"}},
        {"both sides match", {"21", "12", "12"}, true, {"xx", "xx", "xx"}},
        {"into an empty cell", {"1.11"}, true, {".xxx"}},
        {"bomb", {"A234"}, true, {"xxx4"}},
        {"bomb into an empty cell", {".A34"}, true, {"x.34"}},
        {"bomb spares the bomb it makes", {"A1", "12", "13", "14"}, true, {"Ax", "xx", "x3", "x4"}},
        {"two bombs", {"DA345"}, true, {"xxxxx"}},
        {"bomb and colour bomb", {"*A"}, true, {"x*"}},
        {"two colour bombs", {"**"}, true, {"**"}, {"EatEatAColor2 0,0 1,0"}},
        {"colour bomb first", {"3*"}, true, {"*3"}, {"EatEatAColor_Normal Block3 0,0"}},
        {"colour bomb before a plain match", {"3*33"}, true, {"*333"}, {"EatEatAColor_Normal Block3 0,0"}},
        {"colour bomb yields to a new bomb", {"3*333"}, true, {"*Axxx"}},
        {"colour bomb yields to a new plane", {"3*3", "#33"}, true, {"*cx", "#xx"}},
        {"but not to a match bomb's plane",
         {"@*@", "#@@"},
         true,
         {"*@@", "#@@"},
         {"EatEatAColor_Normal MatchBomb 0,0"}},
        {"colour bomb and plane", {"*b"}, true, {"b*"}, {"EatEatAColor_Plane Plane2 1,0"}},
        {"colour bomb and nut", {"*N"}, false, {"*N"}},
        {"colour bomb and nothing", {"*."}, false, {"*."}},
        {"two planes", {"ab34"}, true, {"xxx4"}},
    };
    Define('N', Nut);
    // A rejected swap leaves the picture as it was and costs no move, so the limit stays at 20
    // instead of 19. Cases without a list of calls expect none. In the case of the spared bomb the
    // old bomb moves to 1,0 and clears around itself, but not the new one at 0,0.
    for (const auto& swap : cases) {
        SCOPED_TRACE(swap.name);
        NewLevel();
        Start(swap.before);
        EXPECT_EQ(Swap({0, 0}, {1, 0}), swap.accepted);
        EXPECT_EQ(Picture(), swap.after);
        EXPECT_EQ(logic->calls, swap.calls);
        EXPECT_EQ(logic->PlayingStageData->StepLimit, swap.accepted ? 19 : 20);
    }
    // These two lines read the board left by the last case, the two planes, so that case has to
    // stay last.
    EXPECT_EQ(At(0, 0).Hp, 2);
    EXPECT_EQ(logic->m_selectedPos[0], Position(0, 0));
}

TEST_F(MatchingTest, AGiftSwappedOntoAnExitIsDeliveredAndConveyorsAreDue) {
    Define('G', PlaneDesign);
    level.CollectTargets = {{PlaneDesign, 1}};
    level.AddFlag(0, 1, GridFlag::GiftExit);
    level.AddTransporter({{1, 1}, {2, 1}});
    Start({"G11", "123"});
    EXPECT_TRUE(Swap({0, 0}, {0, 1}));
    EXPECT_EQ(Picture(), Rows({"xxx", "x23"}));
    EXPECT_FALSE(logic->IsTransporterMoveEnd());
    // An accepted swap that plays out clears the selection.
    EXPECT_EQ(logic->m_selectedPos[0].x, -1);
}

TEST_F(MatchingTest, MovesRunOutOnlyAtExactlyZeroOfALimit) {
    level.StepLimit = 1;
    Start({"1"});
    logic->DecreaseStep();
    EXPECT_TRUE(logic->CheckLimit());
    logic->AddStep(-1);
    // One move past zero no longer counts as having run out, and neither does a level that starts
    // with a limit of 0.
    EXPECT_FALSE(logic->CheckLimit());

    level.StepLimit = 0;
    Start();
    EXPECT_FALSE(logic->CheckLimit());
}

TEST_F(MatchingTest, TargetsOfOneKindFillInOrder) {
    level.CollectTargets = {{Nut, 1}, {Nut, 1}};
    Start({"1"});
    for (int expected : {0, 1}) {
        EXPECT_FALSE(logic->IsStageFinish());
        // The first target of the kind that is not yet full is returned, and -1 once both are.
        EXPECT_EQ(logic->GetCollectIndex(Nut), expected);
        logic->AddCollect({0, 0}, Nut);
    }
    EXPECT_EQ(logic->GetCollectIndex(Nut), -1);
    EXPECT_TRUE(logic->IsStageFinish());
}

TEST_F(MatchingTest, AReshuffleMovesOnlyLoosePlainPieces) {
    // The first row holds what must not move: a bomb, a caged piece, a cell marked in UnResort, a
    // boxed piece and a random box.
    Define('R', Randbox5);
    level.Cage = {1, 1};
    level.UnResort = {2};
    level.Box = {3, 1};
    Start({"A123R", "12345", "61234", "56123"});
    const Rows before = Picture();
    const auto sorted = [](const Rows& rows) {
        std::string all = fmt::to_string(fmt::join(rows, ""));
        std::ranges::sort(all);
        return all;
    };
    EXPECT_TRUE(logic->AutoResort(false));
    EXPECT_NE(Picture(), before);
    EXPECT_EQ(Picture()[0], before[0]);
    // Sorting the characters compares the pieces regardless of their places, so none may be lost
    // or added.
    EXPECT_EQ(sorted(Picture()), sorted(before));

    // With true the random box may move too. A shuffle can leave it where it was, hence up to ten
    // attempts.
    for (int i = 0; i < 10 && Picture()[0] == before[0]; ++i)
        logic->AutoResort(true);
    EXPECT_THAT(Picture()[0], AllOf(StartsWith("A123"), Ne(before[0])));
}

TEST_F(MatchingTest, AMatchThatAReshuffleCannotAvoidIsPlayedOnceItsEffectIsOver) {
    Start({"111"});
    logic->SetGameFlow(TGameFlow::EGameState_EffectTime);
    // Three equal pieces match in any order, so the reshuffle succeeds and leaves a match behind.
    // That match waits through the effect and is eaten in the first frame of play.
    EXPECT_TRUE(logic->AutoResort(false));
    Run(0.1f);
    EXPECT_EQ(Picture(), Rows({"111"}));
    logic->SetGameFlow(TGameFlow::EGameState_Playing);
    Run(FrameTime);
    EXPECT_EQ(Picture(), Rows({"xxx"}));
}

} // namespace
