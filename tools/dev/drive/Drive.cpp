/*
 * Plays a list of steps against the game, forking a child process for each launch so that a crash
 * or a deliberate kill ends that launch but not the driver. The parent holds the steps, the
 * options and the profile, while a record in shared memory brings position, clock and kill mark
 * back from the child. A child repeats the lasting steps before its position, then carries out new
 * ones until a step ends the launch; the parent steps over that one and forks again. RunSteps
 * looks commands up in the same table but works inside a launch that is already running, without
 * forking.
 */
#include "dev/drive/Drive.h"

#include "dev/Fork.h"
#include "dev/drive/Commands.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <span>

namespace dev {

using namespace engine;

namespace {

// How far a launch has come, in memory that it shares with the process that started it.
struct Progress {
    size_t step = 0;
    DateTime clock;
    // Set by the child just before it kills itself, so that the parent can tell this death from a
    // crash.
    bool killedOnPurpose = false;
};

// The driver's own loop acts on these, so they never reach Carry and need no entry in its command
// table.
bool EndsLaunch(const Step& step) {
    return step.Command() == "relaunch" || step.Command() == "kill" || step.Command() == "profile";
}

Commands AllCommands() {
    Commands commands = {
        {"allow", [](GameRun& game, const Step& step) { game.Allow(step.Text(0)); }},
        {"set", [](GameRun&, const Step& step) { Settings::Assign(step.Rest(0)); }},
        {"verbose", [](GameRun& game, const Step&) { game.SetVerbose(true); }},
    };
    // merge keeps the entry that is already there, so when two groups offer the same name the
    // earlier one wins.
    for (const auto group : {InputCommands, LevelCommands, MapCommands, SceneCommands, ServerCommands, StoreCommands})
        commands.merge(group());
    return commands;
}

// These hold for the rest of the journey, so every launch repeats those that came before it.
bool Lasts(const Step& step) {
    // Each child is forked from a parent that has carried out no step, so a setting that should
    // outlive a relaunch has to be named here.
    return step.Command() == "allow" || step.Command() == "set" || step.Command() == "verbose" ||
           step.Command() == "unregistered";
}

class Driver {
public:
    Driver(std::vector<Step> steps, RuntimeOptions options) : m_steps(std::move(steps)), m_options(std::move(options)) {
        // Plain members are copied at a fork, and a child's changes to them would be lost to the
        // parent; a shared mapping stays the same memory in both.
        void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED)
            throw std::bad_alloc();
        m_progress.reset(new (shared) Progress());
    }

    bool Run() {
        // Names are checked before the first launch, so a misspelt last step fails at once and not
        // after the whole journey.
        for (const Step& step : m_steps) {
            if (!EndsLaunch(step) && !m_commands.contains(step.Command()))
                return Report(step, "there is no such command");
        }
        // The child moves the position up to the step that ended it, and the increment here passes
        // over that step. With tap, relaunch, tap the first child stops at 1 and the second starts
        // at 2.
        for (; m_progress->step < m_steps.size(); ++m_progress->step) {
            if (!RunLaunchInChild())
                return false;
            m_options.clock = m_progress->clock;
            // The switch is made in the parent, as a child's change to the options would end with
            // the child.
            if (m_progress->step < m_steps.size() && CurrentStep().Command() == "profile")
                SwitchProfile(CurrentStep().Text(0));
        }
        return true;
    }

private:
    struct Unmap {
        void operator()(Progress* progress) const { munmap(progress, sizeof(Progress)); }
    };

    bool RunLaunchInChild() {
        // Cleared before each fork, or one deliberate kill would excuse a crash in a later launch.
        m_progress->killedOnPurpose = false;
        const pid_t child = ForkGame("cannot start the game");
        if (child == 0)
            std::exit(RunLaunch() ? 0 : 1);

        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && !m_progress->killedOnPurpose)
            return Report(CurrentStep(), fmt::format("the game died: {}", strsignal(WTERMSIG(status))));
        // A killed child has no exit code, so the mark is looked at first. A launch that RunLaunch
        // gave up has already printed its reason.
        return m_progress->killedOnPurpose || WEXITSTATUS(status) == 0;
    }

    // Up to the next relaunch or kill, or to the end.
    bool RunLaunch() {
        try {
            GameRun game(m_options);
            for (const Step& earlier : std::span(m_steps).first(m_progress->step)) {
                if (Lasts(earlier))
                    Carry(game, earlier);
            }
            // The position moves in shared memory with each step, so the parent can name the step
            // at which a child died.
            for (; m_progress->step < m_steps.size() && !EndsLaunch(CurrentStep()); ++m_progress->step)
                Carry(game, CurrentStep());

            // Has to come before the kill, after which nothing more runs in this process.
            m_progress->clock = WallClock::UtcNow();
            if (CurrentStep().Command() == "kill") {
                m_progress->killedOnPurpose = true;
                std::raise(SIGKILL);
            }
            game.Quit();
            return true;
        } catch (const std::exception& error) {
            return Report(CurrentStep(), error.what());
        }
    }

    // Another player on the same backend: a sibling folder whose backend data is the first profile's.
    void SwitchProfile(const std::string& name) {
        namespace fs = std::filesystem;
        // Names are resolved beside the first profile, however many switches came before.
        if (m_firstProfile.empty())
            m_firstProfile = m_options.profile;
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
            throw std::runtime_error(fmt::format("{}: not a profile name", name));
        const fs::path next = m_firstProfile.parent_path() / name;
        // The first profile keeps its real folder, and a profile that already has a backend is
        // left as it is.
        if (next != m_firstProfile && !fs::exists(next / "backend")) {
            fs::create_directories(next);
            fs::create_directories(m_firstProfile / "backend");
            // The target is absolute because a relative one would be resolved from the folder that
            // holds the link.
            fs::create_directory_symlink(fs::absolute(m_firstProfile / "backend"), next / "backend");
        }
        m_options.profile = next;
    }

    void Carry(GameRun& game, const Step& step) const {
        m_commands.at(step.Command())(game, step);
        // SIGKILL discards what stdio still buffers, so each step's output is written out before
        // the next begins.
        std::fflush(stdout);
    }

    // Once all steps are done the position equals their number, and the last step stands in, so
    // that a failure while quitting still has a line to name. Needs at least one step; Run starts
    // no launch for an empty list.
    const Step& CurrentStep() const { return m_steps.at(std::min(m_progress->step, m_steps.size() - 1)); }

    static bool Report(const Step& step, std::string_view reason) {
        fmt::print(stderr, "{}: {}: {}\n", step.Place(), step.Line(), reason);
        return false;
    }

    const Commands m_commands = AllCommands();
    std::vector<Step> m_steps;
    RuntimeOptions m_options;
    std::filesystem::path m_firstProfile;
    std::unique_ptr<Progress, Unmap> m_progress;
};

} // namespace

// Looks up each command only when its turn comes, so an unknown one throws after the steps before
// it have run.
void RunSteps(GameRun& game, const std::vector<Step>& steps, const Commands& extra) {
    const Commands commands = AllCommands();
    for (const Step& step : steps) {
        const auto own = extra.find(step.Command());
        const auto common = commands.find(step.Command());
        if (own == extra.end() && common == commands.end())
            throw std::runtime_error(fmt::format("{}: {}: there is no such command here", step.Place(), step.Line()));
        try {
            (own != extra.end() ? own->second : common->second)(game, step);
        } catch (const std::exception& error) {
            // What leaves here is a plain runtime_error with the line in front, so a caller cannot
            // catch a command's own type, such as Stall.
            throw std::runtime_error(fmt::format("{}: {}: {}", step.Place(), step.Line(), error.what()));
        }
    }
}

void RunSteps(GameRun& game, const std::string& file) {
    RunSteps(game, ReadJourney(file), {});
}

int Drive(const std::string& file, RuntimeOptions options) {
    return Driver(ReadJourney(file), std::move(options)).Run() ? 0 : 1;
}

} // namespace dev
