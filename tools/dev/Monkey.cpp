/*
 * Plays the game with random input until the frame budget is used up, and reports the first
 * exception with the latest actions. Go is the loop: Act picks an action and notes it through
 * Remember, a few frames run, and CheckForDeadEnd throws once nothing has been workable for too
 * long. When the game asks to close, Relaunch replaces it, and m_done carries the frames over so
 * that the budget spans the launches. The random choices come from one generator, seeded by the
 * options.
 */
#include "dev/Monkey.h"

#include "dev/Finger.h"
#include "dev/GameRun.h"
#include "dev/Objects.h"
#include "dev/drive/Commands.h"
#include "dev/drive/Drive.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/util/Random.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/TextInput.h"
#include "level/GameLogic.h"
#include "level/stage/Match3GameMain.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>

#include <deque>

namespace dev {

using namespace engine;

namespace {

// The actions kept for the report, and how many of the last it repeats.
constexpr size_t Remembered = 4000;
constexpr size_t Repeated = 40;

// What the player could work now: usable controls that a tap would reach.
std::vector<NodeHandle> Reachable() {
    std::vector<NodeHandle> found;
    for (const NodeHandle& root : Scene::Roots()) {
        if (!root->IsActiveInHierarchy())
            continue;
        for (const Handle<Control>& control : root->GetAllInChildren<Control>()) {
            if (control->IsUsable() && Finger::PointOf(control->Owner()))
                found.push_back(&control->Owner());
        }
    }
    return found;
}

// A swipe needs a level in play, a board that has settled and no window open. CheckForDeadEnd
// counts this as something to work even when no control can be reached.
bool LevelTakesMoves() {
    const level::Match3GameMain* level = level::GameLogic::FindGame();
    return level && level->GetGameFlow() == board::TGameFlow::EGameState_Playing && level->IsAtRest() &&
           !ui::UIManager::Instance().HasUI();
}

class Run {
public:
    Run(const MonkeyOptions& monkey, RuntimeOptions options)
        : m_monkey(monkey), m_options(std::move(options)), m_random(static_cast<int>(m_options.seed.value_or(1))) {}

    int Go() {
        try {
            Launch();
            if (!m_monkey.before.empty())
                RunSteps(*m_game, m_monkey.before);
            while (m_done + m_game->Frames() < m_monkey.frames) {
                if (m_game->IsQuitting()) {
                    Relaunch();
                    continue;
                }
                // A fresh launch has run no frame yet, and Act needs a started game to find
                // anything in.
                m_game->Start();
                Act();
                m_game->RunFrames(m_random.Range(1, 31));
                CheckForDeadEnd();
            }
            // Errors logged while closing also fail the run. Quit drops the runtime but keeps the
            // GameRun, so its frame count can still be read below.
            m_game->Quit();
            fmt::print("the monkey ran {} frames over {} launches\n", m_done + m_game->Frames(), m_launches);
            return 0;
        } catch (const std::exception& error) {
            return Fail(error.what());
        }
    }

private:
    void Launch() {
        m_game = std::make_unique<GameRun>(m_options);
        // Each GameRun has its own list of allowed texts, so they are given anew at each launch.
        for (const std::string& text : m_monkey.allowed)
            m_game->Allow(text);
        ++m_launches;
    }

    // As a player opens the game again after it has closed.
    void Relaunch() {
        m_done += m_game->Frames();
        m_game->Quit();
        // The next launch takes its start from the current wall clock, so that time does not fall
        // back to where the first launch began.
        m_options.clock = WallClock::UtcNow();
        Remember("the game closed; it is opened again");
        Launch();
    }

    void Act() {
        if (TextInput::Focused() && m_random.Range(0, 100) < 70) {
            Type();
            return;
        }
        // A roll whose condition fails goes on to the next branch that fits. With no control to
        // tap and no level to play, a roll of 30 passes the first two branches and, being below
        // 83, becomes a tap at a random point.
        const int roll = m_random.Range(0, 100);
        const std::vector<NodeHandle> controls = Reachable();
        if (roll < 55 && !controls.empty()) {
            Node& control = *controls[m_random.Range(0, static_cast<int>(controls.size()))];
            // No frame has run since Reachable asked the same question, so there is still a point
            // to tap.
            const std::optional<Vec2> point = Finger::PointOf(control);
            Remember("tap " + control.Path());
            Finger(*m_game).Tap(*point);
        } else if (roll < 75 && LevelTakesMoves()) {
            Remember("the best swipe on the board");
            if (!SwipeBestMove(*m_game))
                m_game->RunSeconds(1);
        } else if (roll < 83) {
            const Vec2 point = RandomPoint();
            Remember(fmt::format("tap {:.0f},{:.0f}", point.x, point.y));
            Finger(*m_game).Tap(point);
        } else if (roll < 89) {
            const Vec2 from = RandomPoint();
            const Vec2 to = RandomPoint();
            Remember(fmt::format("drag {:.0f},{:.0f} {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
            Finger(*m_game).Drag(from, to);
        } else if (roll < 94) {
            Remember("back");
            Finger(*m_game).Press(Key::Escape);
        } else if (roll < 97) {
            // From a minute to three days, weighted towards the short.
            const double minutes = std::pow(4320.0, m_random.Value());
            // The random value is the exponent: 0 makes 1 minute, 0.5 about 66 minutes, and values
            // near 1 come close to 4320.
            Remember(fmt::format("clock +{:.0f}m", minutes));
            WallClock::Advance(TimeSpan::FromSeconds(minutes * 60));
        } else {
            const float seconds = m_random.Range(1.0f, 5.0f);
            Remember(fmt::format("wait {:.1f}s", seconds));
            m_game->RunSeconds(seconds);
        }
    }

    // Names, nonsense, nothing and too much, in several scripts.
    void Type() {
        static const std::vector<std::string> Words = {"Mia",   "Tom",   "x",           "",      "12345",   "关卡",
                                                       "مرحبا", "Größe", "<b>bold</b>", "a b c", "%s%d{0}", "Ünïcødé"};
        std::string text;
        for (int i = m_random.Range(0, 4); i > 0; --i)
            text += Words[m_random.Range(0, static_cast<int>(Words.size()))];
        if (m_random.Range(0, 10) == 0)
            text = std::string(m_random.Range(20, 300), 'W');
        Remember("type \"" + text + "\"");
        Finger finger(*m_game);
        // Control stays down over both frames of A, to select the old text for Backspace to
        // delete. It is let go before Backspace so that this key arrives without it.
        Input::InjectKey(Key::Control, true);
        finger.Press(Key::A);
        Input::InjectKey(Key::Control, false);
        finger.Press(Key::Backspace);
        Input::InjectText(text);
        finger.Press(Key::Return);
    }

    Vec2 RandomPoint() {
        return {m_random.Range(0.0f, static_cast<float>(Screen::Width())),
                m_random.Range(0.0f, static_cast<float>(Screen::Height()))};
    }

    // Loading, flights and story scenes take no input for a while, but never for long.
    void CheckForDeadEnd() {
        const int64_t frames = m_done + m_game->Frames();
        if (!Reachable().empty() || LevelTakesMoves()) {
            m_workableAt = frames;
            return;
        }
        if (static_cast<float>(frames - m_workableAt) * Runtime::FrameSeconds < m_monkey.deadEndSeconds)
            return;
        std::string screen;
        for (const NodeHandle& root : Scene::Roots()) {
            if (root->IsActiveInHierarchy())
                screen += DescribeTree(*root);
        }
        // What led into it matters more than the taps that found no way out.
        std::string before;
        // If something was last workable at frame 5000, the remembered actions of frames 4400 to
        // 5060 are listed.
        for (const Action& action : m_recent) {
            if (action.frame >= m_workableAt - 600 && action.frame <= m_workableAt + 60)
                before += "  " + action.Describe() + "\n";
        }
        throw std::runtime_error(
            fmt::format("a dead end: from frame {} for {:.0f} s there was nothing to work, after\n{}"
                        "and the screen holds\n{}",
                        m_workableAt, m_monkey.deadEndSeconds, before, screen));
    }

    struct Action {
        int64_t frame;
        std::string what;

        std::string Describe() const { return fmt::format("frame {}: {}", frame, what); }
    };

    // Act and Type call this before they carry the action out, so that an action which makes the
    // game throw is in the report.
    void Remember(std::string action) {
        m_recent.push_back({m_done + (m_game ? m_game->Frames() : 0), std::move(action)});
        if (m_recent.size() > Remembered)
            m_recent.pop_front();
    }

    // m_game is null when the first launch itself failed; the frame is then given as 0.
    int Fail(std::string_view reason) const {
        fmt::print(stderr, "the monkey failed at frame {} (seed {}): {}\nafter\n",
                   m_done + (m_game ? m_game->Frames() : 0), m_options.seed.value_or(1), reason);
        // With 100 actions remembered, those at 60 to 99 are printed; with 40 or fewer, all of
        // them.
        for (size_t i = m_recent.size() > Repeated ? m_recent.size() - Repeated : 0; i < m_recent.size(); ++i)
            fmt::print(stderr, "  {}\n", m_recent[i].Describe());
        return 1;
    }

    // Held by reference, so the caller's options have to outlive the run.
    const MonkeyOptions& m_monkey;
    RuntimeOptions m_options;
    // Seeded from m_options, which therefore has to be declared before it.
    Random m_random;
    std::unique_ptr<GameRun> m_game;
    // Frames of the launches before this one.
    int64_t m_done = 0;
    // The frame, counted over the launches, at which a check last found something to work. It
    // starts at 0, so the first loading time counts towards a dead end too.
    int64_t m_workableAt = 0;
    int m_launches = 0;
    std::deque<Action> m_recent;
};

} // namespace

int Monkey(const MonkeyOptions& monkey, RuntimeOptions options) {
    return Run(monkey, std::move(options)).Go();
}

} // namespace dev
