/*
 * Pins down the numbers behind the board's random choices: the raw sequence, the ways the board
 * draws from it, where seeds come from, and which colours and tutorial cells result. Some tests
 * predict the board with a second SubtractiveGenerator kept in step from the same seed; others
 * read the count in m_random to tell which source was used. Start deals from the current level and
 * context, so changes to those come before it.
 */
#include "board/BoardTest.h"
#include "board/rules/random/GameFTUESpecific.h"
#include "board/rules/random/GameRandom.h"
#include "board/rules/random/Match3ColorRandom.h"

#include <climits>
#include <set>

using namespace board;
using namespace test;
using enum TBlockColor;

namespace {

// Seeds of the same magnitude share a sequence, as 42 and -42 do, and INT_MIN, whose magnitude
// does not fit an int, shares that of INT_MAX. The last two rows agree with seed 0 at first and
// differ only by the thousandth number, so checking the start alone would miss it.
TEST(SubtractiveGeneratorTest, RepeatsItsSequenceForEverySeed) {
    const struct {
        int seed, first, second, thousandth;
    } cases[] = {
        {0, 1559595546, 1755192844, 1297201354},        {42, 1434747710, 302596119, 2076300622},
        {-42, 1434747710, 302596119, 2076300622},       {161803399, 613510103, 1016357251, 1375283506},
        {2000000000, 224431583, 2141996799, 605194397}, {INT_MAX, 1559595546, 1755192844, 1295831522},
        {INT_MIN, 1559595546, 1755192844, 1295831522},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.seed);
        SubtractiveGenerator generator(expected.seed);
        EXPECT_EQ(generator.Next(), expected.first);
        EXPECT_EQ(generator.Next(), expected.second);
        // Two numbers are gone already and this loop takes 997, so the next is the thousandth.
        for (int i = 3; i < 1000; ++i)
            generator.Next();
        EXPECT_EQ(generator.Next(), expected.thousandth);
    }
}

using BoardRandomTest = BoardTest;

TEST_F(BoardRandomTest, EachFormOfDrawTakesOneNumber) {
    Start({"1"});
    // Seed 0 begins at 0.726 of the range.
    SubtractiveGenerator raw(0);
    logic->m_random->SetSeed(0);
    raw.Next();
    // A range is scaled rather than reduced by remainder: 10 + 0.726 * 100 is 82.6, cut to 82.
    EXPECT_EQ(logic->GetRandom(10, 110), 82);
    EXPECT_EQ(logic->GetRandom(100), raw.Next() % 100);
    EXPECT_EQ(logic->GetRandom(0), raw.Next());
    EXPECT_EQ(logic->GetRandom(-1), 0);
    EXPECT_EQ(logic->GetRandom(7, 7), 7);
    // The fixed answers for -1 and for the range 7 to 7 still used up a number each.
    raw.Next();
    raw.Next();
    EXPECT_EQ(logic->GetRandomNext(), raw.Next());
}

TEST_F(BoardRandomTest, TheTutorialSourceNeedsASeedAndARunningTutorial) {
    context.seed = 77;
    context.tutorialRuns = true;
    Start({"????", "????"});
    EXPECT_EQ(logic->GetSeed(), "77");
    EXPECT_GT(logic->m_random->count, 0);

    // With a level seed as well, the board is dealt without touching m_random: its count stays 0,
    // and another context seed leaves the picture the same.
    level.Seed = 5;
    Start();
    const Rows scripted = Picture();
    EXPECT_EQ(logic->GetSeed(), "5+77");
    EXPECT_EQ(logic->m_random->count, 0);
    context.seed = 78;
    Start();
    EXPECT_EQ(Picture(), scripted);

    context.tutorialRuns = false;
    logic->GetRandomNext();
    logic->m_colorRandom->Get();
    EXPECT_EQ(logic->m_random->count, 2);
}

TEST_F(BoardRandomTest, AutoPlayAndReseedingChooseTheSeeds) {
    core::GlobalVars& vars = core::GlobalVars::Instance();
    vars.AutoPlayMode = true;
    vars.Reseed = true;
    context.autoPlaySeed = -9;
    context.realTime = 12.25f;
    Start({"1"});
    EXPECT_EQ(logic->GetSeed(), "250+-9");
    EXPECT_FALSE(vars.Reseed);
}

TEST_F(BoardRandomTest, ColoursFollowTheLevelsWeights) {
    using Colors = std::set<TBlockColor>;
    // Without weights the first ColorCount colours come up. Otherwise a weight's position picks
    // the colour and 0 excludes it; the eighth is MatchBomb, which Get may return and GetNormal
    // may not.
    const struct {
        std::vector<int> weights;
        Colors any, normal;
    } cases[] = {
        {{}, {Block1, Block2, Block3, Block4}, {Block1, Block2, Block3, Block4}},
        {{10, 0, 10}, {Block1, Block3}, {Block1, Block3}},
        {{0, 1, 0, 0, 0, 0, 0, 1}, {Block2, MatchBomb}, {Block2}},
    };
    level.ColorCount = 4;
    Draw({"1"});
    for (const auto& expected : cases) {
        level.ColorWeights = expected.weights;
        Start();
        Colors any;
        Colors normal;
        for (int i = 0; i < 100; ++i) {
            any.insert(logic->m_colorRandom->Get());
            normal.insert(logic->m_colorRandom->GetNormal());
        }
        EXPECT_EQ(any, expected.any);
        EXPECT_EQ(normal, expected.normal);
    }
    // The last case's weights still apply and give Block1 nothing, yet it follows Block4: the step
    // wraps after four colours and ignores weights.
    EXPECT_EQ(logic->m_colorRandom->GetNext(Block4), Block1);
    EXPECT_EQ(logic->m_colorRandom->GetNext(Flower1, Flower4), Flower1);
}

TEST_F(BoardRandomTest, TutorialCellsAreGivenOnceAndOnlyOnTheirLevel) {
    constexpr Position Nothing = Position::UnAvailablePos;
    const struct {
        int level;
        Position (GameFTUESpecific::*ask)();
        Cells answers;
    } cases[] = {
        {5, &GameFTUESpecific::Rainbow, {{1, 4}, {1, 6}, Nothing}},
        {15, &GameFTUESpecific::Rainbow, {{5, 6}, Nothing}},
        {6, &GameFTUESpecific::Rainbow, {Nothing}},
        {8, &GameFTUESpecific::Bomb2, {{5, 2}, Nothing}},
        {8, &GameFTUESpecific::Bomb3, {{5, 6}, Nothing}},
        {14, &GameFTUESpecific::EatAColor, {{5, 6}, Nothing}},
        {351, &GameFTUESpecific::SelfGrowIce, {{4, 4}, Nothing}},
        {71, &GameFTUESpecific::SelfGrow, {Nothing}},
    };
    int& current = core::GlobalVars::Instance().CurStageNum;
    for (const auto& expected : cases) {
        current = expected.level;
        GameFTUESpecific overrides;
        // One object answers the whole list, since it remembers what it gave: on level 5 Rainbow
        // yields two cells, then nothing.
        for (Position answer : expected.answers)
            EXPECT_EQ((overrides.*expected.ask)(), answer) << "level " << current;
    }

    context.tutorialRuns = true;
    // The level is still 71, where SelfGrow gave nothing in the loop; the running tutorial makes
    // the difference.
    EXPECT_EQ(GameFTUESpecific().SelfGrow(), Position(4, 3));
    current = 1071;
    Cells targets(2);
    GameFTUESpecific().Salmon(targets);
    EXPECT_EQ(targets, Cells({{1, 0}, {3, 3}}));
}

} // namespace
