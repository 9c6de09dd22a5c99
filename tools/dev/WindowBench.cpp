#include "dev/WindowBench.h"

#include "app/QuesselApplication.h"
#include "dev/BenchFigures.h"
#include "dev/Finger.h"
#include "dev/GameRun.h"
#include "dev/Objects.h"
#include "dev/drive/Commands.h"
#include "engine/animation/Animator.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/CanvasGroup.h"
#include "level/GameLogic.h"
#include "level/stage/Match3GameMain.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

extern char** environ;

namespace dev {

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

// Where memory and the cascade's frames are measured.
constexpr Vec2Int WindowSize{1920, 1080};
// How long a wait on the way in may last before the run counts as broken.
constexpr double LongestEntrySeconds = 60;
constexpr int CountedFrames = 60;

// The figures, in the order in which they are printed, with their units.
constexpr auto Figures = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"window_floor_ms", "ms"},
    {"startup_to_login_ms", "ms"},
    {"town_entry_ms", "ms"},
    {"town_entry_frozen_ms", "ms"},
    {"gl_draws_town", "calls"},
    {"level_entry_ms", "ms"},
    {"level_entry_frozen_ms", "ms"},
    {"gl_draws_level", "calls"},
    {"game_peak_memory_mb", "MB"},
    {"cascade_window_frame_p99_ms", "ms"},
});

int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Runs this program again as one sitting, and reads the figures that it prints.
std::map<std::string, double, std::less<>> Sit(const std::string& sitting) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addclose(&actions, pipe[1]);
    const std::string since = std::to_string(SteadyNanoseconds());
    std::vector<std::string> words{"quessel-dev", "bench", "--sitting", sitting, "--since", since};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (failed != 0) {
        close(pipe[0]);
        throw std::system_error(failed, std::generic_category(), "cannot start the game in a window");
    }

    std::string output;
    char buffer[4096];
    for (ssize_t read; (read = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            break;
        output.append(buffer, static_cast<size_t>(read));
    }
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the game in a window failed (" + sitting + ")");

    std::map<std::string, double, std::less<>> figures;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json figure = nlohmann::json::parse(line);
        figures[figure.at("name").get<std::string>()] = figure.at("value").get<double>();
    }
    return figures;
}

// Runs frames until the state has been reached and then shown: a state that a frame's work reaches is drawn in the
// frame after, or later when that frame is held back for pictures still on their way or runs ahead undrawn. Gives the
// longest frame from `since` (when the window last showed one), in milliseconds: one shown frame's end to the next's,
// so that frames held back or not drawn count as part of the frame before them. Frames that show the same picture
// again count apart.
double RunUntilShown(GameRun& game, const std::function<bool()>& reached, const std::string& what,
                     Clock::time_point since) {
    double longest = 0;
    Clock::time_point lastShown = since;
    for (bool wasReached = false; !wasReached || !Graphics::LastFrameShown();) {
        if (Clock::now() - since > std::chrono::duration<double>(LongestEntrySeconds))
            throw std::runtime_error(what + " did not come");
        wasReached = wasReached || reached();
        game.RunFrames();
        if (Graphics::LastFrameShown()) {
            const Clock::time_point now = Clock::now();
            longest = std::max(longest, Milliseconds(now - std::exchange(lastShown, now)));
        }
    }
    return longest;
}

// Taps the object at the path, and runs frames until the state has been reached and drawn. Gives how long that took,
// from the tap to the end of that frame, and the longest frame on the way, both in milliseconds.
std::pair<double, double> TimedTap(GameRun& game, const std::string& path, const std::function<bool()>& reached,
                                   const std::string& what) {
    const Vec2 point = Finger(game).Aim(path);
    Input::Inject({.phase = PointerEvent::Phase::Down, .position = point});
    game.RunFrames();
    Input::Inject({.phase = PointerEvent::Phase::Up, .position = point});
    const Clock::time_point tapped = Clock::now();
    const double longest = RunUntilShown(game, reached, what, tapped);
    const double milliseconds = Milliseconds(Clock::now() - tapped);
    return {milliseconds, longest};
}

// The most that a frame of the scene as it stands calls on the graphics context.
int MostDrawCalls(GameRun& game) {
    int most = 0;
    for (int frame = 0; frame < CountedFrames; ++frame) {
        game.RunFrames();
        most = std::max(most, Graphics::Statistics().glDraws);
    }
    return most;
}

// The object is there and lets some of itself be seen: a window that is still wholly faded out is not shown yet.
bool InSight(std::string_view path) {
    const NodeHandle found = FindActive(path);
    if (!found)
        return false;
    for (NodeHandle node = found; node; node = node->Parent()) {
        const Handle<CanvasGroup> group = node->Get<CanvasGroup>();
        if (group && group->IsLive() && group->Alpha() <= 0)
            return false;
    }
    return true;
}

// The town has loaded, and its loading screen has gone from over it.
bool TownInSight() {
    return OnMap() && !FindActive("UILoadMap");
}

// The level has been built, and the curtain over it has begun to rise.
bool BoardUncovered() {
    const app::QuesselApplication* application = app::QuesselApplication::Find();
    if (!application || application->CurStateEnum() != app::StateEnum::Game || !level::GameLogic::FindGame())
        return false;
    const NodeHandle curtain = FindActive("UILoadingGame");
    const Handle<Animator> moving = curtain ? curtain->Get<Animator>() : nullptr;
    return !moving || moving->IsInState("raising") || moving->IsInState("close");
}

void GameSitting(GameRun& game, int64_t since) {
    // A player past the prologue, as the bench's other figures have it.
    Preferences::SetInt("NewPlayerFinished", 1);
    Preferences::SetInt("MissionProgress", 1002);
    Preferences::SetString("ParrotName", "Pip");
    game.SetPaced(true);

    game.Start();
    // A fade is drawn in the frame that moves it on, so the frame that lets the window be seen is the one after which
    // it is in sight.
    const Clock::time_point start = Clock::now();
    do {
        if (Clock::now() - start > std::chrono::duration<double>(LongestEntrySeconds))
            throw std::runtime_error("the login window did not come");
        game.RunFrames();
    } while (!Graphics::LastFrameShown() || !InSight("UILogin/LoginBtn"));
    Report("startup_to_login_ms", static_cast<double>(SteadyNanoseconds() - since) / 1e6, "ms");

    const auto [town, townFrozen] = TimedTap(game, "UILogin/LoginBtn", TownInSight, "the town");
    Report("town_entry_ms", town, "ms");
    Report("town_entry_frozen_ms", townFrozen, "ms");
    GoToMap(game, 120);
    Report("gl_draws_town", MostDrawCalls(game), "calls");

    Finger(game).Tap(Finger(game).Aim("UIHud/PlayBtn"));
    const auto [level, levelFrozen] = TimedTap(game, "UIStageInfo/StageInfo_PlayBtn", BoardUncovered, "the board");
    Report("level_entry_ms", level, "ms");
    Report("level_entry_frozen_ms", levelFrozen, "ms");
    Report("gl_draws_level", MostDrawCalls(game), "calls");

    // The rest of the level is only for the memory that it takes, so it need not wait. The way back is paced as the
    // game paces it: unpaced, frames held back for the town's pictures would run out at once, and the frame after them
    // would wait for all of them decoded together, which a player's frames meet only when decoding outlasts a second.
    game.SetPaced(false);
    if (!PlayToTheEnd(game).won)
        throw std::runtime_error("the bot did not win the first level");
    game.SetPaced(true);
    GoToMap(game, 120);
    // The town can take input while frames still run ahead undrawn, or are held back, for its pictures: the memory
    // is counted once it is drawn with all of them.
    RunUntilShown(game, OnMap, "the town again", Clock::now());
    game.RunSeconds(1);
    Report("game_peak_memory_mb", PeakMegabytes(), "MB");

    // The busiest board is entered unpaced, as nothing of that is timed. The first paced frame after unpaced ones
    // takes up the time that they ran, as much of the game's as a frame may at most: it is run at rest, before the
    // swap, or it would be the cascade's first third of a second in one frame.
    game.SetPaced(false);
    GoToMap(game, 120);
    EnterLevel(game, BusyLevel);
    WaitUntilTheBoardTakesMoves(game);
    game.SetPaced(true);
    game.RunFrames();
    const int movesBefore = SwapTwoColourBombs(game);
    std::vector<double> frames;
    for (int frame = 0; frame < 1800; ++frame) {
        const level::Match3GameMain* running = level::GameLogic::FindGame();
        if (!running || (frame > 30 && running->IsAtRest()))
            break;
        game.RunFrames();
        frames.push_back(game.LastFrameSeconds() * 1000);
    }
    CheckTheSwapWasTaken(movesBefore);
    Report("cascade_window_frame_p99_ms", Percentile99(frames), "ms");
}

} // namespace

void WindowFigures(int runs) {
    // Without a display the window is drawn offscreen; either way the sound goes nowhere.
    const auto isSet = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!isSet("SDL_AUDIODRIVER"))
        setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::map<std::string, std::vector<double>, std::less<>> values;
    for (int run = 0; run < runs; ++run) {
        for (const char* sitting : {"floor", "game"}) {
            for (const auto& [name, value] : Sit(sitting))
                values[name].push_back(value);
        }
    }
    for (const auto& [name, unit] : Figures)
        Report(name, Median(values[std::string(name)]), unit);
}

int WindowSitting(const std::string& sitting, int64_t since, RuntimeOptions options) {
    // A sitting is the bench's child, started anew so that its start can be timed; it ends with the bench.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    options.display = Display::Window;
    options.size = WindowSize;
    // As the game runs: its background work on threads of its own.
    options.lockstep = false;
    if (sitting == "floor") {
        Runtime runtime(options);
        runtime.PacedFrame();
        Report("window_floor_ms", static_cast<double>(SteadyNanoseconds() - since) / 1e6, "ms");
        return 0;
    }
    if (sitting != "game")
        throw std::invalid_argument("there is no sitting " + sitting);
    GameRun game(options);
    GameSitting(game, since);
    game.Quit();
    return 0;
}

} // namespace dev
