/*
 * Checks how a level becomes a playable board: its used area, move limit, fixed and random pieces,
 * repeated dealing and final clearing. A test describes the level with Draw, Define and the level
 * fields, then Start builds the board under the context's seed. Where the order of draws matters,
 * a second SubtractiveGenerator replays the same numbers.
 */
#include "board/BoardTest.h"
#include "board/elements/ElementLogic.h"
#include "board/rules/random/GameRandom.h"

using namespace board;
using namespace test;
using namespace testing;
using enum TBlockColor;

namespace {

using BoardSetUpTest = BoardTest;

TEST_F(BoardSetUpTest, MeasuresTheUsedCells) {
    Start({"#####", "##1#2", "#3##4"});
    const BlockArea& area = *logic->blockArea;
    // Cells drawn as # do not count, which leaves columns 1 to 4 and rows 1 to 2. The line arrays
    // go by single row or column: row 1 begins at column 2, and column 2 ends at row 1. Column 3
    // has no cell, and its end reads 19, outside the area.
    EXPECT_THAT((std::array{area.BlockXStart, area.BlockXEnd, area.BlockYStart, area.BlockYEnd, area.BlockAreaWidth}),
                ElementsAre(1, 4, 1, 2, 4));
    EXPECT_EQ(area.BlockXStartLine[1], 2);
    EXPECT_EQ(area.BlockYStartLine[1], 2);
    EXPECT_EQ(area.BlockYEndLine[2], 1);
    EXPECT_EQ(area.BlockYEndLine[3], 19);
    EXPECT_EQ(context.registered.lock(), logic);
}

TEST_F(BoardSetUpTest, TheMoveLimitIsFixedThenReducedThenChanged) {
    context.BundleTexts()["StageStepConfig"] = R"({"StageSteps":[{"stage":1,"step":30}]})";
    context.ConfigTables()["StageStep"] = "1 -2 3";
    context.stepChangeGroup = 2;
    context.challengeReductions = {{Challenge::ConsecutivePass, 5}, {Challenge::Order, 9}};
    Start({"1"});
    // The 30 moves from the bundle, less 5 for ConsecutivePass, plus 3 for change group 2, make
    // 28. Only one reduction counts: Order's 9 applies once the other is gone, and 30 - 9 + 3 is
    // 24.
    EXPECT_EQ(logic->PlayingStageData->StepLimit, 28);
    EXPECT_EQ(core::GlobalVars::Instance().CurStageData->StepLimit, 28);

    context.challengeReductions.erase(Challenge::ConsecutivePass);
    Start();
    EXPECT_EQ(logic->PlayingStageData->StepLimit, 24);
}

TEST_F(BoardSetUpTest, AMissingLevelThrows) {
    EXPECT_THROW(Match3Logic::Create(), StageDataError);
}

TEST_F(BoardSetUpTest, RandomPiecesMakeNoMatchAndRepeatWithTheSeed) {
    Define('p', PlaneRand);
    Define('h', HardBlockRand, 2);
    level.ColorCount = 4;
    Draw({"??????", "?pp?h?", "?pp???", "??????", "???.#?"});
    // The loop counts in context.seed itself, so both starts of a round deal from the same seed.
    for (context.seed = 1; context.seed <= 20; ++context.seed) {
        Start();
        for (Position cell : logic->blockArea->Cells())
            EXPECT_FALSE(logic->Matched(cell)) << PrintToString(Picture());
        EXPECT_TRUE(InRange(At(1, 1).color, Plane1, Plane4));
        EXPECT_TRUE(InRange(At(4, 1).color, HardBlock1, HardBlock4));
        EXPECT_EQ(At(4, 1).maxHp, 2);
        EXPECT_FALSE(logic->GetBlock(3, 4));
        const Rows first = Picture();
        Start();
        EXPECT_EQ(Picture(), first);
    }
}

// Recorded plays depend on which draw goes to which cell.
TEST_F(BoardSetUpTest, TheFirstDrawChoosesTheColumnToStartFrom) {
    Draw({"#?????"});
    for (context.seed = 1; context.seed <= 5; ++context.seed) {
        Start();
        SubtractiveGenerator raw(context.seed);
        // Dealing starts one cell after the drawn one and wraps within columns 1 to 5: a remainder
        // of 4 gives 1 + 5 % 5 = 1. One draw for the column and five for the pieces make the six
        // counted below.
        const int column = 1 + (1 + raw.Next() % 5) % 5;
        EXPECT_EQ(At(column, 0).color, Block1 + raw.Next() % 6);
        EXPECT_EQ(logic->m_random->count, 6);
    }

    level.CollectTargets = {{PlaneDesign, 1}};
    level.AddFlag(2, 0, GridFlag::GiftBirth);
    Start();
    SubtractiveGenerator raw(context.seed);
    // The loop left the seed at 6. The first number is passed over, because column 3, next to the
    // birth cell, is expected to get the second.
    raw.Next();
    EXPECT_EQ(At(3, 0).color, Block1 + raw.Next() % 6);
}

TEST_F(BoardSetUpTest, FixedPiecesComeFromEveryListAndMayMatch) {
    Draw({"......", "111..."});
    level.StaticBlockMap[0] = {TSpecialBlock::Normal, Nut, 0};
    level.StaticBlockMap[1] = {TSpecialBlock::Normal, Nest, 0};
    level.StaticBlockMap[2] = {TSpecialBlock::Plane, Block3, 4};
    // This entry is cell * 10 + piece, and the tight one below is cell * 1000 + piece * 10 + Hp.
    // Cages and locks name a cell as row * 100 + column, so 102 is (2, 1).
    level.StaticNormalBlock = {3 * 10 + 5};
    level.StaticBlockTight = {4 * 1000 + 29 * 10 + 7};
    level.Cage = {100, 2};
    level.CageMove = {101, 1};
    level.UnResort = {102, 105};
    Start();

    EXPECT_EQ(Picture(), Rows({"%%c5%.", "111..."}));
    EXPECT_THAT((std::array{At(0, 0).Hp, At(1, 0).Hp, At(2, 0).maxHp, At(3, 0).Hp, At(4, 0).Hp}),
                ElementsAre(1, 3, 4, 0, 7));
    EXPECT_EQ(Layers().nestList.at(0).pos, Position(1, 0));
    EXPECT_EQ(logic->GetElementLogic(Chips)->DataCount(), 1);
    EXPECT_EQ(logic->nutCreateState.currentNum, 1);
    EXPECT_EQ(At(0, 1).cage, TCage::Cage2);
    EXPECT_EQ(At(1, 1).cageMove, 1);
    EXPECT_TRUE(At(2, 1).IsResortLock());
}

class ChoosyBoard : public Match3Logic {
public:
    explicit ChoosyBoard(int refusals) : m_refusals(refusals) {}

    // Refuses as often as asked, then accepts: with 2 it says no twice and yes the third time, so
    // three boards are dealt.
    bool CheckExchangeablePos() override { return m_refusals-- <= 0; }

private:
    int m_refusals;
};

TEST_F(BoardSetUpTest, ABoardWithoutASwapIsDealtAgainAHundredTimesAtMost) {
    // One draw picks the column and one goes to each of the two question marks.
    constexpr int DrawsPerTry = 3;
    Draw({"?1?"});
    PublishLevel();
    EXPECT_EQ(Match3Logic::Create<ChoosyBoard>(2)->m_random->count, 3 * DrawsPerTry);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    const auto hopeless = Match3Logic::Create<ChoosyBoard>(1000);
    EXPECT_EQ(hopeless->m_random->count, 100 * DrawsPerTry);
    // The hundredth deal is kept although it was refused too; an error reports the failure.
    EXPECT_TRUE(hopeless->GetBlock(0, 0));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("随机100次未找到初始可消除盘面,1")));
}

TEST_F(BoardSetUpTest, ClearingDropsPiecesAndPendingWorkButKeepsTheMoves) {
    Start({"121", "a13"});
    ASSERT_TRUE(Swap({1, 0}, {1, 1}));
    // Leaves work due in 0.2 seconds. The 0.3 seconds run after clearing would reach it, so the
    // unlocked cell at the end shows that it was dropped.
    logic->PlaneExplodeWithEnergy({0, 1}, 0.2f);
    core::GlobalVars::Instance().UsingItem = core::PurchasedItem::ItemPreGame_AddBomb;
    logic->ClearLogic();

    EXPECT_EQ(Picture(), Rows({"...", "..."}));
    EXPECT_THAT(logic->m_delayProcessGridMap, IsEmpty());
    EXPECT_FALSE(logic->HasDropingOrEating());
    EXPECT_EQ(logic->PlayingStageData->StepLimit, 19);
    EXPECT_EQ(core::GlobalVars::Instance().UsingItem, core::PurchasedItem::None);
    EXPECT_EQ(context.preGameItemChecksCleared, 1);
    Run(0.3f);
    EXPECT_FALSE(logic->IsLock(0, 1));
}

} // namespace
