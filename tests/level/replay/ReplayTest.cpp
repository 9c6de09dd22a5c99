#include "core/GlobalVars.h"
#include "level/GameLogic.h"
#include "level/replay/GamePlayAutoPlay.h"
#include "level/replay/GamePlayRecord.h"
#include "level/stage/Match3GameMain.h"
#include "level/stage/RunningLevelTest.h"

#include <optional>

namespace test {
namespace {

using board::Position;
using board::TBlockColor;
using level::GameLogic;
using level::Match3GameMain;

// What a replay must reproduce: every piece with its hit points, the moves left and the targets still open.
struct Snapshot {
    std::vector<std::pair<TBlockColor, int>> pieces;
    int movesLeft = 0;
    std::vector<int> targets;

    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& snapshot, std::ostream* out) {
    *out << snapshot.movesLeft << " moves left, targets";
    for (const int target : snapshot.targets)
        *out << ' ' << target;
    *out << ", pieces";
    for (const auto& [kind, hp] : snapshot.pieces)
        *out << ' ' << static_cast<int>(kind) << '/' << hp;
}

class ReplayTest : public RunningLevelTest, public testing::WithParamInterface<bool> {
protected:
    ReplayTest() : RunningLevelTest(GetParam() ? 12 : 200) {}

    Snapshot Take() {
        Match3GameMain& game = Game();
        Snapshot snapshot;
        for (Position cell : game.blockArea->Cells()) {
            const board::BlockPtr& piece = game.GetBlocks()[cell];
            snapshot.pieces.emplace_back(piece ? piece->color : TBlockColor::None, piece ? piece->Hp : 0);
        }
        snapshot.movesLeft = game.PlayingStageData->StepLimit;
        snapshot.targets = game.runtimeStageData->restCollectTarget;
        return snapshot;
    }
};

// Swaps and taps made as the replay makes them, each on a board at rest, up to the win or the last move; the play is
// then followed from its record and must come to the same board each time.
TEST_P(ReplayTest, ARecordedPlayReplaysToTheSameBoardMovesAndTargets) {
    const bool toTheWin = GetParam();
    Begin();
    ASSERT_TRUE(TickUntilAtRest());
    std::vector<Snapshot> recorded;
    int taps = 0;
    while (Game().PlayingStageData->StepLimit > 0 && !HasWon(Game())) {
        Match3GameMain& game = Game();
        if (const std::optional<Position> special = FindSpecial()) {
            game.OnTouchBegin(*special);
            ASSERT_TRUE(game.OnDoubleTap(*special));
            ++taps;
        } else if (const auto swap = FindSwap()) {
            game.SetClickMoveSelectedPos(Position::UnAvailablePos);
            game.OnTap(swap->first);
            ASSERT_TRUE(game.OnTap(swap->second));
        } else {
            break;
        }
        ASSERT_TRUE(TickUntilAtRest() || Game().PlayingStageData->StepLimit == 0 || HasWon(Game()));
        recorded.push_back(Take());
    }
    ASSERT_GE(recorded.size(), 6u);
    ASSERT_EQ(HasWon(Game()), toTheWin);
    EXPECT_GT(taps, 0);
    const std::string text = Game().Recorder()->Text();
    const int updates = m_updates;
    // Leaving the level keeps its record for auto-play.
    GameLogic::Singleton().ClearGame();
    // The board's root of a won level goes at the end of the frame.
    RunFrames(1);
    EXPECT_EQ(engine::TryReadFile(level::GamePlayRecord::File()), text);

    // The editor's auto-play button goes back to the recorded level and turns auto-play on.
    core::GlobalVars::Instance().CurStageNum = level::GamePlayAutoPlay::GetStageNum();
    core::GlobalVars::Instance().AutoPlayMode = true;
    context.autoPlaySeed = level::GamePlayAutoPlay::GetSeed();
    Begin();
    EXPECT_FALSE(Game().Recorder());
    // The board as it stood just before each replayed action after the first, and at the end.
    m_updates = 0;
    std::vector<Snapshot> replayed;
    int movesLeft = Game().PlayingStageData->StepLimit;
    bool moved = false;
    Snapshot before = Take();
    while (m_updates < updates + 600 && !HasWon(Game())) {
        Tick();
        const int now = Game().PlayingStageData->StepLimit;
        if (now < movesLeft) {
            if (moved)
                replayed.push_back(before);
            moved = true;
            movesLeft = now;
        }
        before = Take();
    }
    replayed.push_back(before);
    EXPECT_EQ(HasWon(Game()), toTheWin);
    EXPECT_EQ(replayed, recorded) << "record:\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Ends, ReplayTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Won" : "OutOfMoves"; });

} // namespace
} // namespace test
