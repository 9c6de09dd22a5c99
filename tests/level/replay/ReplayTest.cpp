#include "board/rules/gravity/DropLogic.h"
#include "core/GlobalVars.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/PaymentManager.h"
#include "level/GameLogic.h"
#include "level/controller/ControllerTest.h"
#include "level/replay/GamePlayAutoPlay.h"
#include "level/replay/GamePlayRecord.h"
#include "level/running/Match3GameMain.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/hearts/HeartManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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

bool IsPlain(TBlockColor kind) {
    return kind >= TBlockColor::Block1 && kind < TBlockColor::Block1 + board::PlainColorCount;
}

bool HasWon(const Match3GameMain& game) {
    return game.GetGameFlow() >= board::TGameFlow::EGameState_SugarCrushAnim;
}

class ReplayTest : public ControllerTest, public testing::WithParamInterface<bool> {
protected:
    static constexpr int Size = 7;

    ReplayTest() {
        core::GameUserItemManager::Create();
        // What the win tells the live features.
        core::PaymentManager::Create();
        live::EnergyLotteryManager::Create();
        live::HeartManager::Create();
        // Every piece comes from the level's generator.
        level.StepLimit = 20;
        level.CollectTargets = {{TBlockColor::Block1, GetParam() ? 12 : 200}};
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                level.AddFlag(x, y, board::GridFlag::GenerateCap);
                if (y == 0)
                    level.AddFlag(x, y, board::GridFlag::Birth);
            }
        }
        board::StageData packed = level;
        packed.SavePreProcess();
        context.SetLevelText(packed.ToJson().dump());
    }

    ~ReplayTest() override {
        core::GlobalVars::Instance().AutoPlayMode = false;
        if (GameLogic* logic = GameLogic::Find(); logic && logic->IsAvailable())
            logic->ClearGame();
    }

    Match3GameMain& Game() { return GameLogic::Singleton().CurrentGame(); }

    // Without the target banner, whose window this test does not bring, play begins at once.
    void Begin() {
        GameLogic::Create();
        Game().SetGameFlow(board::TGameFlow::EGameState_Playing);
    }

    // One frame of the application with the level in it.
    void Tick() {
        RunFrames(1);
        Game().OnUpdate(FrameTime);
        Game().UpdatePerFrame();
        ++m_updates;
    }

    bool Settled() {
        const Match3GameMain& game = Game();
        if (HasWon(game))
            return true;
        m_restingFrames =
            game.IsAtRest() && game.GetGameFlow() == board::TGameFlow::EGameState_Playing ? m_restingFrames + 1 : 0;
        // Refills start a frame or two after the last piece has gone.
        return m_restingFrames > 10;
    }

    bool TickUntilAtRest() {
        m_restingFrames = 0;
        for (int frame = 0; frame < 60 * 30; ++frame) {
            Tick();
            if (Settled())
                return true;
        }
        return false;
    }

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

    // The swap of two plain pieces that lines up the most, found on the colours alone.
    std::optional<std::pair<Position, Position>> FindSwap() {
        Match3GameMain& game = Game();
        const auto kindAt = [&](Position p, Position a, Position b) {
            if (p.x < 0 || p.y < 0 || p.x >= Size || p.y >= Size)
                return TBlockColor::None;
            const Position from = p == a ? b : p == b ? a : p;
            const board::BlockPtr& piece = game.GetBlocks()[from];
            return piece && IsPlain(piece->color) ? piece->color : TBlockColor::None;
        };
        // The longest line that the piece now at `at` is part of.
        const auto line = [&](Position at, Position a, Position b) {
            const TBlockColor kind = kindAt(at, a, b);
            int longest = 0;
            if (kind == TBlockColor::None)
                return longest;
            for (const Position step : {Position(1, 0), Position(0, 1)}) {
                int run = 1;
                for (int k = 1; kindAt({at.x + step.x * k, at.y + step.y * k}, a, b) == kind; ++k)
                    ++run;
                for (int k = 1; kindAt({at.x - step.x * k, at.y - step.y * k}, a, b) == kind; ++k)
                    ++run;
                longest = std::max(longest, run);
            }
            return longest;
        };
        // The longest lines first, so that specials come to be tapped.
        std::optional<std::pair<Position, Position>> best;
        int bestLine = 2;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                for (const Position other : {Position(x + 1, y), Position(x, y + 1)}) {
                    const Position cell(x, y);
                    if (kindAt(cell, cell, cell) == TBlockColor::None ||
                        kindAt(other, other, other) == TBlockColor::None)
                        continue;
                    const int made = std::max(line(cell, cell, other), line(other, cell, other));
                    if (made > bestLine) {
                        bestLine = made;
                        best = std::pair(cell, other);
                    }
                }
            }
        }
        if (best)
            return best;
        return std::nullopt;
    }

    std::optional<Position> FindSpecial() {
        Match3GameMain& game = Game();
        for (Position cell : game.blockArea->Cells()) {
            const board::BlockPtr& piece = game.GetBlocks()[cell];
            if (piece && (piece->IsBomb() || piece->IsPlane() || piece->color == TBlockColor::EatAColor))
                return cell;
        }
        return std::nullopt;
    }

    int m_updates = 0;
    int m_restingFrames = 0;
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
