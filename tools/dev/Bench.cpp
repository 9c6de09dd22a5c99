#include "dev/Bench.h"

#include "board/model/LogicBlock.h"
#include "dev/BenchFigures.h"
#include "dev/Bot.h"
#include "dev/Finger.h"
#include "dev/GameRun.h"
#include "dev/Objects.h"
#include "dev/WindowBench.h"
#include "dev/drive/Commands.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "level/GameLogic.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Background.h"
#include "level/stage/Match3GameMain.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace dev {

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int SimulatedLevels = 10;
constexpr int RepeatedPlays = 100;
constexpr int PanFrames = 600;

// One frame of the main thread as the screen would have it, batched but not rasterised.
struct FrameCost {
    double milliseconds;
    int drawCalls;
};

FrameCost TimedFrame(GameRun& game) {
    const Clock::time_point start = Clock::now();
    game.RunFrames();
    const FrameStatistics statistics = Graphics::BuildBatches();
    return {Milliseconds(Clock::now() - start), statistics.drawCalls};
}

// Back to the town from a won level, through whatever the town then shows.
void LeaveWonLevel(GameRun& game) {
    GoToMap(game, 120);
}

// Levels 1 to 10 are won on every seed; another outcome means that the game has changed under the bench.
void PlayAndLeave(GameRun& game, const std::string& level) {
    EnterLevel(game, level);
    if (!PlayToTheEnd(game).won)
        throw std::runtime_error("the bot did not win level " + level);
    LeaveWonLevel(game);
}

// What a frame costs at least: a backdrop and three layers of 81 sprites, drawn in software, with the game's own
// objects out of sight meanwhile.
double FloorMilliseconds(GameRun& game, int frames) {
    std::vector<NodeHandle> hidden;
    for (const NodeHandle& root : Scene::Roots()) {
        if (root->IsActiveSelf()) {
            root->SetActive(false);
            hidden.push_back(root);
        }
    }
    Json children = Json::array();
    children.push_back({{"name", "Camera"},
                        {"position", {0, 0, -1000}},
                        {"components", {{{"type", "Camera"}, {"layers", {0}}, {"clear", "SolidColor"}}}}});
    // As the level scales its own backdrop, so that it covers the screen.
    const float cover =
        level::Match3Background::CoverScale(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    children.push_back(
        {{"name", "Backdrop"},
         {"scale", {cover, cover, 1}},
         {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Match3Atlas_Background/Background"}}}}});
    for (int layer = 0; layer < 3; ++layer) {
        for (int cell = 0; cell < 81; ++cell) {
            const int column = cell % 9;
            const int row = cell / 9;
            const float x = static_cast<float>(column - 4) * 108;
            const float y = static_cast<float>(row - 4) * 108;
            children.push_back({{"name", "Sprite"},
                                {"position", {x, y, 0}},
                                {"components",
                                 {{{"type", "SpriteRenderer"},
                                   {"sprite", fmt::format("Match3Atlas_GameElement/Block{}", 1 + (cell + layer) % 6)},
                                   {"order", 10 + layer}}}}});
        }
    }
    Scene::Load("BenchFloor", Template(Json{{"children", children}}));
    game.RunFrames();
    Graphics::Screenshot();
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        game.RunFrames();
        Graphics::Screenshot();
    }
    const double milliseconds = Milliseconds(Clock::now() - start) / frames;
    Scene::Unload("BenchFloor");
    for (const NodeHandle& root : hidden) {
        if (root)
            root->SetActive(true);
    }
    game.RunFrames();
    return milliseconds;
}

// Two colour bombs swapped on the busiest board clear every piece; the refill then falls and matches on its own.
// Every frame of that is timed, from the swap until the board rests again.
void LongCascade(GameRun& game) {
    const int movesBefore = SwapTwoColourBombs(game);
    std::vector<double> frames;
    int drawCalls = 0;
    for (int frame = 0; frame < 1800; ++frame) {
        const level::Match3GameMain* running = level::GameLogic::FindGame();
        if (!running || (frame > 30 && running->IsAtRest()))
            break;
        const FrameCost cost = TimedFrame(game);
        frames.push_back(cost.milliseconds);
        drawCalls = std::max(drawCalls, cost.drawCalls);
    }
    CheckTheSwapWasTaken(movesBefore);
    Report("cascade_frames", static_cast<double>(frames.size()), "frames");
    Report("cascade_frame_p99_ms", Percentile99(frames), "ms");
    Report("cascade_draw_calls", drawCalls, "calls");
}

void HeadlessFigures(RuntimeOptions options) {
    // Before this process runs a game of its own, which the bot's plays must not inherit.
    const double botSpeed = BotSpeed(options);
    const Clock::time_point processStart = Clock::now();
    options.size = {1280, 720};
    GameRun game(options);
    // A player past the prologue, so that the town comes back after each level without a story.
    Preferences::SetInt("NewPlayerFinished", 1);
    Preferences::SetInt("MissionProgress", 1002);
    Preferences::SetString("ParrotName", "Pip");

    // Start-up: the work up to the login window.
    game.Start();
    if (!game.RunUntil([] { return FindActive("UILogin/LoginBtn") != nullptr; }, 60))
        throw std::runtime_error("the login window did not come");
    Report("startup_ms", Milliseconds(Clock::now() - processStart), "ms");

    // The town while it is panned.
    PlayAndLeave(game, PlainLevel);
    game.RunSeconds(3);
    std::vector<double> mapFrames;
    int mapDrawCalls = 0;
    const Vec2 middle = Screen::Size() / 2.0f;
    for (int frame = 0; frame < PanFrames; ++frame) {
        if (frame % 60 == 0)
            Input::Inject({.phase = PointerEvent::Phase::Down, .position = middle});
        const float t = static_cast<float>(frame % 60) / 60;
        Input::Inject({.phase = PointerEvent::Phase::Move,
                       .position = middle + Vec2(std::sin(t * 6.283f) * 400, std::cos(t * 6.283f) * 200)});
        const FrameCost cost = TimedFrame(game);
        mapFrames.push_back(cost.milliseconds);
        mapDrawCalls = std::max(mapDrawCalls, cost.drawCalls);
        if (frame % 60 == 59)
            Input::Inject({.phase = PointerEvent::Phase::Up, .position = middle});
    }
    Report("map_frame_p99_ms", Percentile99(mapFrames), "ms");
    Report("map_draw_calls", mapDrawCalls, "calls");

    // From the play button to the board.
    const Clock::time_point loadStart = Clock::now();
    EnterLevel(game, PlainLevel);
    Report("level_load_ms", Milliseconds(Clock::now() - loadStart), "ms");
    if (!PlayToTheEnd(game).won)
        throw std::runtime_error("the bot did not win the timed level");
    LeaveWonLevel(game);

    // The game's own speed, the bot playing level after level on this one core.
    int64_t frames = 0;
    const Clock::time_point simulationStart = Clock::now();
    for (int n = 1; n <= SimulatedLevels; ++n) {
        const int64_t before = game.Frames();
        PlayAndLeave(game, std::to_string(n));
        frames += game.Frames() - before;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - simulationStart).count();
    Report("simulation_speed", static_cast<double>(frames) * Runtime::FrameSeconds / wall, "game s/s");

    // Memory over many plays of one level.
    double atTenth = 0;
    for (int play = 1; play <= RepeatedPlays; ++play) {
        PlayAndLeave(game, PlainLevel);
        if (play == 10)
            atTenth = ResidentMegabytes();
    }
    Report("memory_growth_percent", (ResidentMegabytes() - atTenth) / atTenth * 100, "%");
    // The busiest board, played by the bot, frame by frame, from when it takes moves.
    EnterLevel(game, BusyLevel);
    WaitUntilTheBoardTakesMoves(game);
    std::vector<double> levelFrames;
    int levelDrawCalls = 0;
    for (int frame = 0; frame < 1200 && level::GameLogic::FindGame(); ++frame) {
        if (frame % 40 == 0 && level::GameLogic::FindGame()->IsAtRest() && !ui::UIManager::Instance().HasUI())
            SwipeBestMove(game);
        const FrameCost cost = TimedFrame(game);
        levelFrames.push_back(cost.milliseconds);
        levelDrawCalls = std::max(levelDrawCalls, cost.drawCalls);
    }
    Report("level_frame_p99_ms", Percentile99(levelFrames), "ms");
    Report("level_draw_calls", levelDrawCalls, "calls");
    LongCascade(game);

    // A whole level frame drawn in software. Both this and the floor are timed after a first picture, which uploads
    // the atlases: that is the level's loading, not the cost of its frames.
    constexpr int PictureFrames = 20;
    Graphics::Screenshot();
    const Clock::time_point pictureStart = Clock::now();
    for (int frame = 0; frame < PictureFrames; ++frame) {
        game.RunFrames();
        Graphics::Screenshot();
    }
    const double levelPicture = Milliseconds(Clock::now() - pictureStart) / PictureFrames;
    Report("level_frame_over_floor", levelPicture / FloorMilliseconds(game, PictureFrames), "times");

    Report("peak_memory_mb", PeakMegabytes(), "MB");
    game.Quit();
    Report("bot_speed", botSpeed, "game s/s");
}

} // namespace

int Bench(const BenchOptions& bench, RuntimeOptions options) {
    if (!bench.sitting.empty())
        return WindowSitting(bench.sitting, bench.since, options);
    if (bench.figures != "window")
        HeadlessFigures(options);
    if (bench.figures != "headless")
        WindowFigures(bench.runs);
    return 0;
}

} // namespace dev
