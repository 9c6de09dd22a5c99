/*
 * Runs the application frame by frame and turns its logged errors into exceptions. The constructor
 * redirects the log to OnLine, which gathers the error lines; ThrowOnErrors, called after each
 * frame and by Quit, throws those that no allowed text covers. RunSeconds and RunUntil both go
 * through RunFrames, which starts the application if need be.
 */
#include "dev/GameRun.h"

#include "app/Launch.h"
#include "engine/util/Strings.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace dev {

using namespace engine;

namespace {

// Lines that ordinary play is meant to log as errors.
const std::vector<std::string> OrdinaryErrors = {
    // A cat-paw candy that falls or is eaten before its colour is tested again.
    "猫爪糖块消失！",
};

} // namespace

GameRun::GameRun(const RuntimeOptions& options) : m_allowed(OrdinaryErrors) {
    m_previousSink = Log::Redirect([this](LogLevel level, std::string_view line) { OnLine(level, line); });
    try {
        // As the game opens its window.
        RuntimeOptions game = options;
        game.readAhead = app::FirstWindows;
        m_runtime = std::make_unique<Runtime>(game);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the old sink is put back
        // here; the new one holds a pointer to this object.
        Log::Redirect(std::move(m_previousSink));
        throw;
    }
}

GameRun::~GameRun() {
    // The runtime goes first, so that what it logs while closing still reaches OnLine.
    m_runtime.reset();
    Log::Redirect(std::move(m_previousSink));
}

void GameRun::Start() {
    // The flag is set before the launch because RunFrames calls Start again, which must then
    // return at once.
    if (std::exchange(m_started, true))
        return;
    app::Launch();
    RunFrames();
}

void GameRun::Quit() {
    m_runtime.reset();
    ThrowOnErrors();
}

void GameRun::RunFrames(int count) {
    Start();
    for (int i = 0; i < count; ++i) {
        if (m_paced) {
            m_lastFrameSeconds = m_runtime->PacedFrame();
        } else {
            const auto start = std::chrono::steady_clock::now();
            m_runtime->Frame();
            m_lastFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        ++m_frames;
        ThrowOnErrors();
        if (m_runtime->Failure())
            throw std::runtime_error(*m_runtime->Failure());
    }
}

// A length past what the frame count holds would run nothing and pass.
void GameRun::RunSeconds(float seconds) {
    const double frames = std::round(seconds / Runtime::FrameSeconds);
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(frames >= 0 && frames <= std::numeric_limits<int>::max()))
        throw std::invalid_argument(fmt::format("{} seconds cannot be run", seconds));
    RunFrames(static_cast<int>(frames));
}

bool GameRun::RunUntil(const std::function<bool()>& done, float seconds) {
    Start();
    // The condition is tested before the time limit, so it is asked once even with 0 seconds, and
    // again after the last frame.
    for (double elapsed = 0; !done(); elapsed += Runtime::FrameSeconds) {
        if (elapsed >= seconds)
            return false;
        RunFrames();
    }
    return true;
}

void GameRun::Allow(std::string text) {
    const std::lock_guard lock(m_mutex);
    m_allowed.push_back(std::move(text));
}

void GameRun::ThrowOnErrors() {
    const std::lock_guard lock(m_mutex);
    // Taking the lines out keeps one error from being thrown twice. The allowed texts are matched
    // here and not in OnLine, so Allow also covers a line that was logged but not yet checked.
    std::vector<std::string> errors = std::exchange(m_errors, {});
    std::erase_if(errors, [this](const std::string& line) {
        return std::ranges::any_of(m_allowed, [&line](const std::string& text) { return HasText(line, text); });
    });
    if (!errors.empty())
        throw std::runtime_error("the game logged: " + Join(errors, "\n  and: "));
}

void GameRun::OnLine(LogLevel level, std::string_view line) {
    const std::lock_guard lock(m_mutex);
    if (level == LogLevel::Error)
        m_errors.emplace_back(line);
    if (m_verbose)
        fmt::print(stderr, "{}\n", line);
}

} // namespace dev
