/*
 * Implements the drive steps that wait for objects, read or print the scene and its sounds, and
 * shift the clock. The table at the end ties each step's name to its handler, which takes its
 * arguments from the step by position. Handlers that need an object resolve it by path through one
 * shared lookup, and results go to standard output. A step that cannot do its work throws a
 * runtime_error with a readable message.
 */
#include "dev/Objects.h"
#include "dev/drive/Commands.h"
#include "engine/audio/Audio.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "engine/widgets/PointerRouter.h"

namespace dev {

using namespace engine;

namespace {

// Starts the game before the lookup and throws when nothing active matches, so callers can use the
// reference without a null check.
Node& Active(GameRun& game, const std::string& path) {
    game.Start();
    const NodeHandle node = FindActive(path);
    if (!node)
        throw std::runtime_error(path + " is not active");
    return *node;
}

std::string LabelText(GameRun& game, const std::string& path) {
    const std::optional<std::string> text = TextOf(Active(game, path));
    if (!text)
        throw std::runtime_error(path + " has no label");
    return *text;
}

void WaitUntilActive(GameRun& game, const Step& step, bool active) {
    const float seconds = step.Number(1, GameRun::DefaultTimeout);
    // The path is looked up again on each check, so an object that appears or goes away during the
    // wait is noticed. Comparing with the wanted state lets one condition serve both "wait" and
    // "gone".
    if (!game.RunUntil([&] { return static_cast<bool>(FindActive(step.Word(0))) == active; }, seconds))
        throw std::runtime_error(fmt::format("{} active after {} seconds", active ? "not" : "still", seconds));
}

void Shows(GameRun& game, const Step& step) {
    // Long enough for a number to count up.
    constexpr float Patience = 5;
    const auto showsIt = [&] {
        const NodeHandle node = FindActive(step.Word(0));
        // A missing object or label counts as not matching yet, so the wait goes on instead of
        // throwing.
        return node && HasText(TextOf(*node).value_or(""), step.Text(1));
    };
    // On a timeout LabelText may throw first, reporting an inactive object or a missing label
    // instead of the text.
    if (!game.RunUntil(showsIt, Patience))
        throw std::runtime_error(fmt::format("it shows \"{}\"", LabelText(game, step.Word(0))));
}

void Tree(GameRun& game, const Step& step) {
    game.Start();
    // Without an argument every root of the scene is printed.
    for (const NodeHandle& root : step.Count() > 0 ? std::vector{Handle(&Active(game, step.Text(0)))} : Scene::Roots())
        fmt::print("{}", DescribeTree(*root));
}

// The middle of an object on the screen, in whole screen units from the bottom left.
void Where(GameRun& game, const Step& step) {
    game.Start();
    const std::optional<Vec2> point = PointerRouter::ScreenPointOf(Active(game, step.Text(0)));
    if (!point)
        throw std::runtime_error(step.Text(0) + " is not on a canvas that a camera shows");
    fmt::print("{} {},{}\n", step.Text(0), std::lround(point->x), std::lround(point->y));
}

void Shot(GameRun& game, const Step& step) {
    game.Start();
    WriteFile(step.Text(0), Graphics::Screenshot().EncodePng());
}

// What began since the last time, a line each: the game time, the name, and whether it loops.
void Sounds(GameRun& game, const Step&) {
    game.Start();
    const std::deque<Audio::Started>& log = Audio::History();
    // Serial number of the oldest entry still in the log: with 120 sounds counted and 100 kept, it
    // is 20, and log[0] is serial 20. Starting at the larger of this and the printed mark skips
    // entries already dropped.
    const uint64_t first = Audio::HistoryCount() - log.size();
    for (uint64_t serial = std::max(game.SoundsPrinted(), first); serial < Audio::HistoryCount(); ++serial) {
        const Audio::Started& started = log[serial - first];
        fmt::print("{:.2f} {} {}\n", started.at, started.name, started.loop ? "loop" : "once");
    }
    game.SoundsPrinted() = Audio::HistoryCount();
}

void MoveClock(GameRun&, const Step& step) {
    static const std::map<char, double> SecondsIn = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string_view amount = step.Word(0);
    // An empty amount must not reach back(), so it is treated like an unknown unit.
    const auto unit = amount.empty() ? SecondsIn.end() : SecondsIn.find(amount.back());
    if (unit == SecondsIn.end())
        throw std::runtime_error("expected an amount such as +90m, in s, m, h or d");
    // The last character is the unit and the rest the number: 90m gives 90 * 60 = 5400 seconds.
    WallClock::Advance(TimeSpan::FromSeconds(ParseDouble(amount.substr(0, amount.size() - 1)) * unit->second));
}

} // namespace

Commands SceneCommands() {
    return {
        {"wait", [](GameRun& game, const Step& step) { WaitUntilActive(game, step, true); }},
        {"gone", [](GameRun& game, const Step& step) { WaitUntilActive(game, step, false); }},
        {"run", [](GameRun& game, const Step& step) { game.RunSeconds(step.Number(0)); }},
        {"text", [](GameRun& game, const Step& step) { fmt::print("{}\n", LabelText(game, step.Text(0))); }},
        {"shows", Shows},
        {"tree", Tree},
        {"where", Where},
        {"shot", Shot},
        {"sounds", Sounds},
        {"clock", MoveClock},
    };
}

} // namespace dev
