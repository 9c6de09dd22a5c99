/*
 * Writes a play as text, reads such text back into actions, and checks that auto-play takes its
 * level, seed and drop setting from the saved record.
 */
#include "level/replay/GamePlayRecord.h"

#include "level/replay/GamePlayAutoPlay.h"
#include "support/EngineTest.h"

namespace level {
namespace {

using Op = GamePlayAutoPlay::OpType;

TEST(GamePlayRecordTest, ActionsAreStampedWithTheUpdateInWhichTheyCame) {
    GamePlayRecord record(7, 1234, false);
    for (int i = 0; i < 58; ++i)
        record.Update();
    // Updates are numbered from 0, so after 58 of them the stamp is 57, and after 23 more it is
    // 80.
    record.AddStep(2);
    for (int i = 0; i < 23; ++i)
        record.Update();
    record.Move({3, 4}, {3, 5});
    record.DoubleTap({1, 2});
    EXPECT_EQ(record.Text(), "L 7\nS 1234\nD False\nAS 2,57\nM 3,4,3,5,80\nT 1,2,80\n");
}

TEST(GamePlayRecordTest, TheReaderTakesEveryWellFormedActionAndSkipsTheRest) {
    // Skipped are the headers, the blank line, a move with too few numbers, a tap with a letter
    // and an unknown Q; the carriage return does no harm.
    const std::string text = "L 7\nS 1234\nD True\n\nAS 2,57\nM 3,4,3,5,80\r\nM 1,2,3\nT x,1,2\nQ 1,2\nT 1,2,90\n";
    const std::deque<GamePlayAutoPlay::Record> records = GamePlayAutoPlay::ReadCommand(text);
    const std::deque<GamePlayAutoPlay::Record> expected = {
        {Op::AddStep, {}, {}, 2, 57},
        {Op::Move, {3, 4}, {3, 5}, 0, 80},
        {Op::DoubleTap, {1, 2}, {}, 0, 90},
    };
    EXPECT_EQ(records, expected);
}

class LastPlayTest : public test::EngineTest {};

TEST_F(LastPlayTest, AutoPlayFollowsTheSavedRecord) {
    EXPECT_EQ(GamePlayAutoPlay::GetStageNum(), 0);
    EXPECT_FALSE(GamePlayAutoPlay::GetDropInit());

    GamePlayRecord record(12, 99, true);
    record.Save();
    EXPECT_EQ(GamePlayAutoPlay::GetStageNum(), 12);
    EXPECT_EQ(GamePlayAutoPlay::GetSeed(), 99);
    EXPECT_TRUE(GamePlayAutoPlay::GetDropInit());
}

} // namespace
} // namespace level
