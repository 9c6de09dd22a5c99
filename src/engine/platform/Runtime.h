#pragma once

#include "engine/util/DateTime.h"
#include "engine/util/Math.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Display {
    // Nothing is drawn, unless a screenshot is asked for.
    None,
    Window,
    Fullscreen,
};

// A window is never smaller than this, so a size asked for must be at least as large.
inline constexpr Vec2Int SmallestWindowSize{480, 270};

struct RuntimeOptions {
    // Empty for share/quessel beside the program's folder.
    std::filesystem::path package;
    // Empty for the user's own.
    std::filesystem::path profile;
    Display display = Display::None;
    Vec2Int size{1280, 720};
    // "KEY=VALUE" each.
    std::vector<std::string> settings;
    // In a window, templates whose pictures are decoded while the window opens, which takes a while: those of the
    // first windows shown. Asked once the settings are read, which can change what is shown first.
    std::function<std::vector<std::string>()> readAhead;

    // See Host::IsLockstep.
    bool lockstep = false;
    // Without these, chance and the system clock serve.
    std::optional<uint32_t> seed;
    std::optional<DateTime> clock;
    TimeSpan zoneOffset;
};

// One run of the engine, from opening the profile to destroying the last singleton. It fixes the order of a frame.
// Only one exists at a time.
class Runtime {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    // Throws, with a line fit for the user, when the profile or the display cannot be had.
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Runs frames in real time until the game or the user ends it.
    void Run();
    // One frame of Run: a wait for its turn (see IsPaced), the window's events, and a frame as long as the real time
    // since the last. Gives the seconds that the frame itself took, after the wait. While the game is loading (see
    // Host::SetLoadingTest) a frame in a window that is not yet due does not wait: it runs at once and is not drawn.
    double PacedFrame();

    void Frame(double seconds = FrameSeconds);
    void SetPaused(bool paused);

    bool IsQuitting() const;
    // What Host::Fail was given, if it was called.
    const std::optional<std::string>& Failure() const;

private:
    void Open(const RuntimeOptions& options);
    void Close();
    void FollowWindow();
    // Whether PacedFrame waits for a frame's turn.
    bool IsPaced() const;
    // Whether a paced frame that is not due yet runs now, undrawn.
    bool MayRunAhead() const;
    void RunFrame(double seconds, bool drawn);

    bool m_paused = false;
    // Of PacedFrame: when the last one began, and when the next one is due.
    std::optional<std::chrono::steady_clock::time_point> m_lastFrame;
    std::chrono::steady_clock::time_point m_due;
    std::chrono::steady_clock::time_point m_firstFrame;
    // Undrawn frames since the last that was due.
    int m_framesAhead = 0;
};

} // namespace engine
