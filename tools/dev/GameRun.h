#pragma once

#include "engine/platform/Runtime.h"
#include "engine/util/Log.h"

#include <functional>
#include <mutex>
#include <string>

namespace dev {

// One launch of the real application under the harness. Every error line that it logs is thrown at whoever runs the
// next frame, unless it was allowed.
class GameRun {
public:
    static constexpr float DefaultTimeout = 30;

    explicit GameRun(const engine::RuntimeOptions& options);
    ~GameRun();

    // Starts the application, unless it is running. Running frames does so too.
    void Start();
    bool IsStarted() const { return m_started; }
    // A clean exit; what it logs counts as well.
    void Quit();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    // False when the game seconds ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = DefaultTimeout);
    void SetPaused(bool paused) { m_runtime->SetPaused(paused); }
    // The game has asked to close.
    bool IsQuitting() const { return m_runtime && m_runtime->IsQuitting(); }
    // Frames run since the start.
    int64_t Frames() const { return m_frames; }
    // How much of the log of sounds that began the `sounds` step has printed.
    uint64_t& SoundsPrinted() { return m_soundsPrinted; }
    // The story that a level entered straight from the login cut off; empty when none was.
    std::string& CutStory() { return m_cutStory; }
    // Frames then run as the game runs them in its window: as long as the real time since the last, each waiting for
    // its turn.
    void SetPaced(bool paced) { m_paced = paced; }
    // How long the last frame took, before any wait for its turn.
    double LastFrameSeconds() const { return m_lastFrameSeconds; }

    // Error lines that contain the text no longer count.
    void Allow(std::string text);
    // Copies the information and warning lines to standard error.
    void SetVerbose(bool verbose) { m_verbose = verbose; }
    void ThrowOnErrors();

private:
    void OnLine(engine::LogLevel level, std::string_view line);

    std::mutex m_mutex;
    std::vector<std::string> m_allowed;
    std::vector<std::string> m_errors;
    bool m_verbose = false;
    bool m_started = false;
    bool m_paced = false;
    int64_t m_frames = 0;
    uint64_t m_soundsPrinted = 0;
    std::string m_cutStory;
    double m_lastFrameSeconds = 0;
    engine::Log::Sink m_previousSink;
    std::unique_ptr<engine::Runtime> m_runtime;
};

} // namespace dev
