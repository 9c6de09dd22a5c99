/*
 * Checks the basic parts that the board rules build on: kind numbers and their traits, directions,
 * the lock map, the clock, names, sounds and the single piece. Most tests use plain objects
 * without a board; the fixture serves where names, logs or a started board are needed. Several
 * expectations fix an order or an exact number, because saved levels and other rules depend on it.
 */
#include "board/data/StageRecords.h"
#include "board/elements/ElementTest.h"
#include "board/model/GameEnumHelper.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"

namespace test {
namespace {

using namespace board;
using enum TBlockColor;
using testing::ElementsAre;

using Pieces = ElementTest;

// A total lets a test notice a kind added to or dropped from a table without listing all its
// members.
int CountKinds(const KindTable<bool>& table) {
    int count = 0;
    for (int kind = 0; kind < KindCount; ++kind)
        count += table[ToKind(kind)];
    return count;
}

TEST(Kinds, KeepTheNumbersThatLevelFilesStore) {
    // Kinds of one family need not be neighbours: Plane1 is 142 but Plane7 is 165, so a number
    // cannot be worked out by adding. Unuse3 and UnUse3 differ in one letter's case and are
    // separate kinds.
    const std::pair<TBlockColor, int> stored[]{{Bomb1, 13},   {Nut, 34},       {Unuse3, 36},       {Bottle1, 52},
                                               {UnUse3, 85},  {Flower1, 107},  {Plane1, 142},      {Plane7, 165},
                                               {Puzzle, 174}, {MaxCount, 192}, {PizzaSoftBox, 189}};
    for (const auto& [kind, number] : stored)
        EXPECT_EQ(engine::ToInt(kind), number) << engine::EnumName(kind);
}

TEST(Kinds, HaveTheirTraits) {
    EXPECT_EQ(CountKinds(BlockColorUtil::exchange), 70);
    EXPECT_EQ(CountKinds(BlockColorUtil::exchangeEatAColorWithoutPlane), 39);
    EXPECT_EQ(CountKinds(BlockColorUtil::noSelfGrow), 45);
    EXPECT_EQ(CountKinds(BlockColorUtil::eat), 46);
    EXPECT_EQ(GameUtil::GetMatchColor(Plane3), Block3);
    EXPECT_EQ(GameUtil::GetMatchColor(Plane7), MatchBomb);
    EXPECT_EQ(GameUtil::GetMatchColor(HardBlock2), HardBlock2);
    // MaxCount is one past the last kind, and the lookup must throw instead of reading beyond its
    // table.
    EXPECT_THROW(GameUtil::GetMatchColor(MaxCount), std::out_of_range);
}

TEST(Directions, TurnAndPointAsTheBoardIsDrawn) {
    // The integer form is row times 100 plus column: 1203 is row 12, column 3.
    EXPECT_EQ(Position(1203), Position(3, 12));
    EXPECT_EQ(GameUtil::GoTo({5, 5}, TDirection::EDir_LeftDown, 2), Position(3, 7));
    EXPECT_EQ(GameUtil::GetDirection({5, 5}, {6, 4}), TDirection::EDir_UpRight);
    // Two columns apart is not a neighbour, so there is no direction.
    EXPECT_EQ(GameUtil::GetDirection({5, 5}, {7, 5}), TDirection::None);
    // With equal distances the vertical one wins. Rows grow downwards on the grid, so a larger y
    // means Down.
    EXPECT_EQ(GameUtil::GetDirByGrid({0, 0}, {2, 2}), TDirection::EDir_Down);
    EXPECT_EQ(GameUtil::GetDirByGrid({0, 0}, {-3, 1}), TDirection::EDir_Left);
    // Positions, unlike grid cells, have y growing upwards.
    EXPECT_EQ(GameUtil::GetDirByPosition({0, 0}, {1, 5}), TDirection::EDir_Up);
    EXPECT_EQ(GameUtil::Clockwise(TDirection::EDir_LeftUp), TDirection::EDir_Up);
    EXPECT_EQ(GameUtil::Anticlockwise(TDirection::EDir_Up), TDirection::EDir_LeftUp);
}

TEST(LockMap, ClearReleasesOnlyOneLevel) {
    Match3LockMap locks;
    // Releasing a free cell must not push its count below zero. At -1, the two locks would leave 1
    // and the first Clear would free the cell.
    locks.ReleaseLock(1, 1);
    locks.AddLock(1, 1);
    locks.AddLock(1, 1);
    locks.Clear();
    EXPECT_TRUE(locks.IsLock(1, 1));
    locks.Clear();
    EXPECT_FALSE(locks.IsLock(1, 1));
    EXPECT_THROW(locks.AddLock(20, 0), std::out_of_range);
}

TEST(BoardClock, RunsWhatIsPastDueNewestFirst) {
    GameTimer timer;
    std::string log;
    timer.AddDelayFunc(0, [&] { log += "now "; });
    timer.AddDelayFunc(0.5f, [&] { log += "older "; });
    timer.AddDelayFunc(0.5f, [&] {
        log += "newer ";
        timer.AddDelayFunc(-1, [&] { log += "added"; });
    });

    // The two actions due at exactly 0.5 do not run yet, since the time must have gone past them.
    timer.Update(0.5f);
    EXPECT_EQ(log, "now ");
    timer.Update(0.25f);
    EXPECT_EQ(log, "now newer older ");
    // The action added while others ran was overdue at once but waits for the next Update, even
    // one that adds no time.
    timer.Update(0);
    EXPECT_EQ(log, "now newer older added");
    EXPECT_EQ(timer.MillisecondNow(), 750);
}

TEST(BoardClock, AnActionMayClearIt) {
    GameTimer timer;
    timer.AddDelayFunc(0.1f, [] { FAIL(); });
    // Added last, so it runs first and removes the failing action before its turn. The loop over
    // the actions must survive being emptied from inside.
    timer.AddDelayFunc(0.1f, [&] { timer.Clear(); });
    timer.Update(1);
    timer.Update(1);
}

TEST_F(Pieces, NamesComeAsSpelledAndInLowerCase) {
    EXPECT_EQ(GameUtil::GetColorString(UnUse3), "UnUse3");
    EXPECT_EQ(GameEnumHelper::Instance().GetBlockColorStr(EatAColor), "eatacolor");
    EXPECT_EQ(GameEnumHelper::Instance().GetBlockAnimStateStr(BlockAnimState::RestortIn), "RestortIn");
}

TEST_F(Pieces, ASoundPlaysOnceAFrame) {
    for (const char* name : {"a", "b", "a", ""})
        GameSound::PlaySoundNextFrame(name);
    // The second a falls in the same frame and is dropped; the empty name is logged and not
    // played.
    EXPECT_THAT(TakeSounds(), ElementsAre("a", "b"));
    EXPECT_THAT(TakeErrors(), ElementsAre("audioName is empty"));
    GameSound::PlaySoundNextFrame("a");
    EXPECT_THAT(TakeSounds(), ElementsAre("a"));
}

TEST(Piece, TakesItsKindFromAFixedRecord) {
    const std::tuple<TSpecialBlock, TBlockColor, TBlockColor> cases[]{
        {TSpecialBlock::Plane, None, PlaneRand},
        {TSpecialBlock::Plane, Block3, Plane3},
        {TSpecialBlock::PlaneFactory, MaxColor, PlaneFactoryRand},
        {TSpecialBlock::Normal, Nut, Nut}};
    // A missing or out-of-range colour becomes the random member of the family. The special mark
    // is back to Normal afterwards, since the kind now carries that meaning.
    for (const auto& [special, stored, kind] : cases) {
        LogicBlock block;
        block.InitStaticBlock({special, stored, 4});
        EXPECT_EQ(block.color, kind);
        EXPECT_EQ(block.special, TSpecialBlock::Normal);
        EXPECT_EQ(block.Hp, 4);
    }
}

TEST(Piece, OnlyAPlainOneJoinsAFamily) {
    LogicBlock block;
    block.ChangeColor(Bomb2, 1);
    // Bomb2 is not a plain piece, so it cannot become a plane, and this form leaves the hit points
    // alone.
    EXPECT_FALSE(block.ChangeSpecialColor(Plane1, 5));
    EXPECT_EQ(block.Hp, 1);
    // Passing the colour separately is refused as well, but the hit points are set to 5 all the
    // same.
    EXPECT_FALSE(block.ChangeSpecialColor(Plane1, Bomb2, 5));
    EXPECT_EQ(block.Hp, 5);
    EXPECT_TRUE(block.ChangeSpecialColor(Key1, RandColor, 2));
    EXPECT_EQ(block.color, KeyRand);
    block.ChangeHP(LogicBlock::KeepHp);
    EXPECT_EQ(block.Hp, 2);
}

TEST(Piece, CagesAndMotionLimitWhatItCanDo) {
    LogicBlock block;
    block.ChangeColor(Block2);
    block.SetCurState(BlockState::Moving);
    // A moving piece reports no colour and so cannot match, while a locked one still can.
    EXPECT_EQ(block.GetMatchColor(), None);
    block.SetCurState(BlockState::Locked);
    EXPECT_EQ(block.GetMatchColor(), Block2);

    block.SetCurState(BlockState::Normal);
    block.cage = TCage::Cage1;
    LogicBlock bomb;
    bomb.ChangeColor(Bomb1);
    EXPECT_FALSE(GameUtil::CanSpecialExchange(bomb, block));
    EXPECT_FALSE(block.CanGenerateBomb(false));
    block.ChangeColor(MatchBomb);
    EXPECT_TRUE(block.CanGenerateBomb(true));

    block.ChangeColor(Bottle1);
    // The cage is what the hammer can strike here; without it the bottle is refused.
    EXPECT_TRUE(block.CanHammerEat());
    block.cage = TCage::None;
    EXPECT_FALSE(block.CanHammerEat());
}

TEST_F(Pieces, ASecondEatCanOnlyComeSooner) {
    Place({0, 8}, Block1);
    Start();
    Block({0, 8})->Eat(0.5f);
    Block({0, 8})->Eat(0.2f);
    // The earliest time is kept: 0.2 replaces 0.5, and 0.9 changes nothing.
    Block({0, 8})->Eat(0.9f);
    EXPECT_FLOAT_EQ(Block({0, 8})->m_eatStartTime, 0.2f);
    EXPECT_TRUE(logic->HasDropingOrEating());
}

} // namespace
} // namespace test
