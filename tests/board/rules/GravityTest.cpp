/*
 * Checks how pieces fall on a board drawn as rows of characters: straight drops, slides round
 * obstacles, ropes, portals, timing, landing and the dealing of new pieces at birth cells. A test
 * first sets up the level, then calls Start to build the board from it, and then calls DropDown,
 * which gives pieces their new cells at once while their offsets catch up as the clock runs.
 * Settle looks at the board after the falls are over, and Refill looks at a single new piece right
 * after it is dealt.
 */
#include "board/BoardTest.h"
#include "board/rules/gravity/DropLogic.h"
#include "core/config/CapsConfig.h"

#include <algorithm>

using namespace board;
using namespace test;
using namespace testing;
using enum TBlockColor;

namespace {

class GravityTest : public BoardTest {
protected:
    // S stands for a piece that neither falls nor slides, so the pictures can use it as an
    // obstacle that still fills its cell, unlike the hole drawn as #.
    GravityTest() { Define('S', Chips, 9); }

    // Lets everything fall that can.
    Rows Settle() {
        // DropDown only starts the falls. Two seconds must be enough for them to end, and the
        // check that follows fails the test if the picture would be taken in mid-fall.
        logic->DropDown();
        Run(2);
        EXPECT_FALSE(logic->HasDropingOrEating());
        return Picture();
    }

    void Allow(TCreateConfigIndex kind, StageBlockCreateConfig config) {
        level.CreateConfigs.at(engine::ToInt(kind)) = config;
    }

    // Throws the piece of the top-left cell away, and returns the kind of the one that replaces it.
    TBlockColor Refill() {
        if (logic->GetBlock(0, 0))
            At(0, 0).Eat(0);
        // The eaten piece has to leave the cell before DropDown, which fills empty cells.
        RemoveEaten();
        logic->DropDown();
        return At(0, 0).color;
    }
};

// In the third case both pieces could enter the free cell at 1,1: the 2 drops into it and the 1,
// which would have to slide, stays. In the last case the 2 slides from 2,0 to 1,1 and then drops
// on to 1,2.
TEST_F(GravityTest, PiecesFallStraightFirstAndThenRoundObstacles) {
    const struct {
        const char* name;
        Rows before, after;
    } cases[] = {
        {"gaps close", {"1", ".", "2", "."}, {".", ".", "1", "2"}},
        {"a hole stops a fall", {"1", "#", "."}, {"1", "#", "."}},
        {"straight before diagonal", {"12", "S."}, {"1.", "S2"}},
        {"from the left first", {"1S2", "S.S"}, {".S2", "S1S"}},
        {"from the right", {"SS2", "S.S", "S.S"}, {"SS.", "S.S", "S2S"}},
    };
    for (const auto& fall : cases) {
        NewLevel();
        Start(fall.before);
        EXPECT_EQ(Settle(), fall.after) << fall.name;
    }
}

TEST_F(GravityTest, SlidesAlternateSides) {
    Start({"1S2", "S.S"});
    Settle();
    // The first slide came from the left. Emptying the middle and putting a 3 on the left offers
    // both sides again, and now the 2 on the right goes.
    logic->MakeSpriteFree(1, 1);
    logic->CreateBlock(0, 0, Block3, 1);
    EXPECT_EQ(Settle(), Rows({"3S.", "S2S"}));
}

// Nine rows of holes put the 1 in row 9 and the free cell diagonally below it in row 10, counted
// from zero. The same shape slides in the higher rows used above.
TEST_F(GravityTest, NothingSlidesOntoRowTen) {
    Rows rows(9, "##");
    rows.insert(rows.end(), {"1#", "#."});
    Start(rows);
    EXPECT_FALSE(logic->DropDown());
}

// Cells are numbered as y * 100 + x, so box 102 lies on 2,1. The cage holds the 1, the box and the
// lock close the cells below the 2 and the 3, and the drop lock holds the 4. CageMove does not
// hold a piece, so the 5 falls.
TEST_F(GravityTest, CagesCoversAndLocksHoldPieces) {
    level.Cage = {0, 1};
    level.Box = {102, 1};
    level.CageMove = {8, 1};
    Start({"1#2#3#4#5", ".#.#.#.#."});
    logic->AddLock(4, 1);
    logic->m_dropLockMap.AddLock(6, 0);
    EXPECT_EQ(Settle(), Rows({"1#2#3#4#.", ".#.#.#.#5"}));
}

// The slide from 0,0 to 1,1 can pass over 1,0, crossing its left edge and the top of 1,1, or over
// 0,1, crossing its top and the left edge of 1,1. One cut on each way stops it. Two cuts on the
// same way, as in the second case, do not.
TEST_F(GravityTest, RopesStopASlideOnlyWhenTheyCutBothWaysRound) {
    const struct {
        std::vector<int> ropes;
        bool slides;
    } cases[] = {
        {{101, RopeTopBit}, true},
        {{101, RopeLeftBit, 100, RopeTopBit}, true},
        {{101, RopeTopBit | RopeLeftBit}, false},
        {{101, RopeTopBit, 100, RopeTopBit}, false},
        {{1, RopeLeftBit, 100, RopeTopBit}, false},
        {{1, RopeLeftBit, 101, RopeLeftBit}, false},
    };
    Draw({"1S", "S."});
    for (const auto& expected : cases) {
        level.Ropes = expected.ropes;
        Start();
        EXPECT_EQ(logic->DropDown(), expected.slides) << PrintToString(expected.ropes);
    }

    NewLevel();
    // The rope lies on the top edge of 0,2, so a straight fall ends in row 1.
    level.Ropes = {200, RopeTopBit};
    Start({"1", ".", "."});
    EXPECT_EQ(Settle(), Rows({".", "1", "."}));
}

TEST_F(GravityTest, PortalsCarryPiecesInOrder) {
    level.AddFlag(2, 0, GridFlag::PortalEnd);
    // The entry is keyed by the number of the exit cell 2,0 and leads there from 0,1. The 2 stands
    // on the entrance and goes first, so it ends up below the 1.
    level.PortalToMap[2] = {{0, 1}, {2, 0}, PortalFlag::Normal};
    Start({"1#.", "2#.", "##."});
    EXPECT_EQ(Settle(), Rows({".#.", ".#1", "##2"}));
}

TEST_F(GravityTest, AFallIsTimedOnTheBoardsClock) {
    core::CapsConfig::Instance().DropAcc = 20;
    Start({"1", ".", ".", "2"});
    logic->DropDown();
    const DropLogic& drops = *logic->m_dropLogic;
    // The piece already belongs to row 2, and the offset of two cells at 100 units each still
    // shows it in row 0. The offset then runs up to zero.
    EXPECT_EQ(At(0, 2).y_move, -200);
    EXPECT_TRUE(drops.GetDropingColumn()[0]);
    // The landing cell of the falling piece is refused, while the resting 2 below it is accepted,
    // although both are in the column marked as dropping.
    EXPECT_FALSE(drops.CheckMoveWhenDroping({0, 2}, {1, 2}));
    EXPECT_TRUE(drops.CheckMoveWhenDroping({0, 3}, {1, 0}));
    EXPECT_FALSE(drops.CheckMoveWhenDroping({0, 3}, {-1, 3}));

    logic->OnUpdate(0.125f);
    EXPECT_EQ(At(0, 2).y_move, -43);
    EXPECT_EQ(At(0, 2).CurState(), BlockState::Moving);
    // A long stall of the clock must not overflow the offset.
    logic->OnUpdate(1e6f);
    EXPECT_EQ(At(0, 2).y_move, 0);
    EXPECT_EQ(At(0, 2).CurState(), BlockState::Normal);
}

TEST_F(GravityTest, ASlideMovesAlongBothAxes) {
    Start({"S1", ".S"});
    logic->DropDown();
    logic->OnUpdate(0.125f);
    // The piece came from the upper right, so x is positive and y negative. Equal sizes keep it on
    // the diagonal.
    EXPECT_EQ(Position(At(0, 1).x_move, At(0, 1).y_move), Position(37, -37));
}

TEST_F(GravityTest, NothingFallsDuringAnEffectInTheEditorOrAfterTheEnd) {
    Start({"1", "."});
    logic->SetGameFlow(TGameFlow::EGameState_EffectTime);
    EXPECT_FALSE(logic->DropDown());
    logic->SetGameFlow(TGameFlow::EGameState_Playing);
    for (bool* held : {&core::GlobalVars::Instance().EditStageMode, &logic->m_bEndGameAnimPlayed}) {
        *held = true;
        EXPECT_FALSE(logic->DropDown());
        *held = false;
    }
    // With the holds released the same piece falls, which shows that the refusals above came from
    // the holds and not from the board.
    EXPECT_TRUE(logic->DropDown());
}

// The 1 lands beside two others and completes a match. The gift at 4,1 lands on the exit and is
// eaten, while the one at 6,1 lands on an ordinary cell and stays.
TEST_F(GravityTest, LandingEatsMatchesAndDeliversGifts) {
    Define('G', PlaneDesign);
    level.AddFlag(4, 1, GridFlag::GiftExit);
    Start({"1###G#G", ".11#.#."});
    logic->DropDown();
    Run(0.2f);
    EXPECT_EQ(Picture(), Rows({".###.#.", "xxx#x#G"}));
}

TEST_F(GravityTest, ARefillEntersLowestFirstAndTakesItsKindFromTheBirthCell) {
    level.AddFlag(0, 1, GridFlag::Birth | GridFlag::NutBirth);
    level.NutHp = 2;
    Allow(TCreateConfigIndex::Nut, {.Min = 2, .Max = 2});
    Start({"#", ".", ".", "."});
    logic->DropDown();
    for (int y = 3; y >= 1; --y) {
        // The lowest cell is filled first: row 3 starts at 0, row 2 at 0.1 and row 1 at 0.2
        // seconds. The maximum of two nuts is then used up by rows 3 and 2, so row 1 gets another
        // kind.
        EXPECT_FLOAT_EQ(At(0, y).DropingStartTime, 0.1f * static_cast<float>(3 - y));
        EXPECT_EQ(At(0, y).droppingFrom, Position(0, 0));
        EXPECT_EQ(At(0, y).IsNut(), y > 1);
        EXPECT_TRUE(At(0, y).m_isMaskMode);
    }
    EXPECT_EQ(At(0, 3).Hp, 2);
    Settle();
    EXPECT_FALSE(At(0, 1).m_isMaskMode);
}

TEST_F(GravityTest, EachBirthFlagDealsItsKind) {
    using Flag = GridFlag;
    const struct {
        Flag flags;
        TBlockColor kind;
        int hp;
    } cases[] = {
        {Flag::GiftBirth | Flag::HardBlock, PlaneDesign, 1},
        {Flag::NutBirth, Nut, 1},
        {Flag::HardBlock | Flag::HardBlock7, HardBlock3, 2},
        {Flag::HardBlock7, HardBlock7, 2},
        {Flag::PlaneBless, PlaneBless, 3},
        {Flag::CollectBlock, CollectBlock, 1},
        {Flag::Randbox, Randbox3, 1},
        {Flag::HoneyCreator, HoneyCreator3, 7},
        {Flag::JamJar, JamJarEmpty, 1},
        {Flag::Key, Key3, 1},
        {Flag::PuzzlePiece, PuzzlePiece3, 1},
        {Flag::CatPawCandy, CatPawCandy, 4},
        {Flag::Step, Step, 5},
        {Flag::Flower | Flag::Key, Flower3, 1},
    };
    for (const auto& expected : cases) {
        NewLevel();
        // Only the third colour has a weight, so coloured kinds must come out in their third
        // variant.
        level.ColorWeights = {0, 0, 1};
        level.HoneyCreatorCD = 7;
        level.CatPawCandyHp = 4;
        level.StepHp = 5;
        level.FlowerCollector = {1};
        // Each kind is both wanted and allowed once, which leaves the choice to the flags. Where a
        // case sets two, the expected kind shows which one wins, such as the gift over the hard
        // block.
        std::ranges::fill(level.CreateConfigs, StageBlockCreateConfig{.Min = 1, .Max = 1});
        level.AddFlag(0, 0, Flag::Birth | expected.flags);
        Start({".."});
        EXPECT_EQ(Refill(), expected.kind);
        EXPECT_EQ(At(0, 0).Hp, expected.hp) << PrintToString(expected.kind);
    }
}

TEST_F(GravityTest, CountersRationTheSpecialKinds) {
    const struct {
        const char* name;
        StageBlockCreateConfig config;
        // Which refills are nuts, when a move ends before each.
        std::string nuts;
    } cases[] = {
        {"the minimum needs no allowance", {.Min = 1, .Max = 1}, "NNNNNN"},
        {"every second move", {.Max = 1, .Space = 1, .Num = 1}, ".N.N.N"},
        {"never", {.Max = 1, .Space = -1, .Num = 1}, "......"},
        {"no room", {.Max = 0, .Num = 1}, "......"},
        {"limited by the target", {.Min = 1, .Max = 1, .LimitByCollect = true}, "NN...."},
        {"a stated limit wins", {.Min = 1, .Max = 1, .LimitByCollect = true, .LimitMax = 4}, "NNN..."},
    };
    Define('N', Nut);
    // The two targets add up to three nuts. The one drawn on the board counts too, so the limited
    // case deals two more, and a stated limit of 4 deals three.
    level.CollectTargets = {{Nut, 2}, {Nut, 1}};
    level.AddFlag(0, 0, GridFlag::Birth | GridFlag::NutBirth);
    Draw({"N"});
    for (const auto& expected : cases) {
        Allow(TCreateConfigIndex::Nut, expected.config);
        Start();
        std::string nuts;
        while (nuts.size() < expected.nuts.size()) {
            // Ending a move hands out the allowance, so it has to come before the refill that may
            // spend it.
            logic->OnDropEndStepChange();
            nuts += Refill() == Nut ? 'N' : '.';
        }
        EXPECT_EQ(nuts, expected.nuts) << expected.name;
    }
}

TEST_F(GravityTest, AMoveEndsOnlyOnASteadyBoard) {
    Allow(TCreateConfigIndex::Nut, {.Num = 1});
    Start({"1", "."});
    const auto expectStillOpen = [&](const char* reason) {
        Run(0.05f);
        EXPECT_TRUE(logic->m_stepChange) << reason;
    };
    logic->DecreaseStep();
    logic->DropDown();
    expectStillOpen("falling");
    // The timer starts while the piece still falls, so there is no steady frame in between at
    // which the move could end too early.
    logic->timerMoveBlock.Play();
    Run(0.2f);
    expectStillOpen("swapping");
    logic->timerMoveBlock.Stop();
    logic->m_puzzleOpening = true;
    expectStillOpen("opening");
    logic->m_puzzleOpening = false;
    Run(FrameTime);
    EXPECT_FALSE(logic->m_stepChange);
    EXPECT_EQ(logic->nutCreateState.canCreateNum, 1);

    logic->SetGameFlow(TGameFlow::EGameState_EndStepBomb);
    // During the closing bombs the call is refused and grants no second nut.
    EXPECT_FALSE(logic->OnDropEndStepChange());
    EXPECT_EQ(logic->nutCreateState.canCreateNum, 1);
}

} // namespace
