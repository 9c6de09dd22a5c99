/*
 * Builds a 7 x 7 level, runs it frame by frame and finds moves on it for the tests derived from
 * it. The constructor puts the level's text into the context before Begin creates the game, and
 * Tick then advances the application, the level and the flights in that order. TickUntilAtRest
 * repeats Tick until Settled sees a long enough rest or a win. FindSwap and FindSpecial only read
 * the board, so the test makes the move itself.
 */
#include "level/stage/RunningLevelTest.h"

#include "core/GlobalVars.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/PaymentManager.h"
#include "level/GameLogic.h"
#include "level/flights/FlyEffectManager.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/hearts/HeartManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace test {

using board::Position;
using board::TBlockColor;
using level::GameLogic;
using level::Match3GameMain;

namespace {

bool IsPlain(TBlockColor kind) {
    return kind >= TBlockColor::Block1 && kind < TBlockColor::Block1 + board::PlainColorCount;
}

} // namespace

// Compares by the order of the flow values, so every value from EGameState_SugarCrushAnim on
// counts as won.
bool HasWon(const Match3GameMain& game) {
    return game.GetGameFlow() >= board::TGameFlow::EGameState_SugarCrushAnim;
}

RunningLevelTest::RunningLevelTest(int target) {
    core::GameUserItemManager::Create();
    // What the win tells the live features.
    core::PaymentManager::Create();
    live::EnergyLotteryManager::Create();
    live::HeartManager::Create();
    // Every piece comes from the level's generator.
    level.StepLimit = 20;
    level.CollectTargets = {{TBlockColor::Block1, target}};
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            level.AddFlag(x, y, board::GridFlag::GenerateCap);
            if (y == 0)
                level.AddFlag(x, y, board::GridFlag::Birth);
        }
    }
    // SavePreProcess works on a copy, so level itself stays as it was set up above.
    board::StageData packed = level;
    packed.SavePreProcess();
    context.SetLevelText(packed.ToJson().dump());
}

RunningLevelTest::~RunningLevelTest() {
    core::GlobalVars::Instance().AutoPlayMode = false;
    // A test may have cleared the level already, so it is cleared only while still available.
    if (GameLogic* logic = GameLogic::Find(); logic && logic->IsAvailable())
        logic->ClearGame();
}

Match3GameMain& RunningLevelTest::Game() {
    return GameLogic::Singleton().CurrentGame();
}

void RunningLevelTest::Begin() {
    GameLogic::Create();
    Game().SetGameFlow(board::TGameFlow::EGameState_Playing);
}

void RunningLevelTest::Tick() {
    RunFrames(1);
    Game().OnUpdate(FrameTime);
    Game().UpdatePerFrame();
    // The application moves the screen flights on after the level.
    level::FlyEffectManager::Instance().Update();
    ++m_updates;
}

bool RunningLevelTest::Settled() {
    const Match3GameMain& game = Game();
    if (HasWon(game))
        return true;
    // One frame of unrest starts the count again, so it takes 11 calls in a row to pass the limit
    // of 10.
    m_restingFrames =
        game.IsAtRest() && game.GetGameFlow() == board::TGameFlow::EGameState_Playing ? m_restingFrames + 1 : 0;
    // Refills start a frame or two after the last piece has gone.
    return m_restingFrames > 10;
}

bool RunningLevelTest::TickUntilAtRest() {
    m_restingFrames = 0;
    // At most 1800 frames, 30 seconds at 60 a second; a level that has not settled by then gives
    // false.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Tick();
        if (Settled())
            return true;
    }
    return false;
}

std::optional<std::pair<Position, Position>> RunningLevelTest::FindSwap() {
    Match3GameMain& game = Game();
    // Reads the board as if a and b had changed places, without moving anything. Passing the same
    // cell for both reads the board as it stands.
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
        // Cells off the board also read as None, so without this return the loops below would go
        // on matching them without end.
        if (kind == TBlockColor::None)
            return longest;
        for (const Position step : {Position(1, 0), Position(0, 1)}) {
            // The piece itself counts once: two alike on one side and one on the other give 1 + 2
            // + 1 = 4.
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
    // Starting at 2 means that only lines of three or more are taken.
    int bestLine = 2;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Looking right and down meets each pair of neighbours once; past the edge kindAt
            // gives None and the pair is skipped.
            for (const Position other : {Position(x + 1, y), Position(x, y + 1)}) {
                const Position cell(x, y);
                if (kindAt(cell, cell, cell) == TBlockColor::None || kindAt(other, other, other) == TBlockColor::None)
                    continue;
                const int made = std::max(line(cell, cell, other), line(other, cell, other));
                // Of equally long lines the first one found stays.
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

std::optional<Position> RunningLevelTest::FindSpecial() {
    Match3GameMain& game = Game();
    for (Position cell : game.blockArea->Cells()) {
        const board::BlockPtr& piece = game.GetBlocks()[cell];
        if (piece && (piece->IsBomb() || piece->IsPlane() || piece->color == TBlockColor::EatAColor))
            return cell;
    }
    return std::nullopt;
}

} // namespace test
