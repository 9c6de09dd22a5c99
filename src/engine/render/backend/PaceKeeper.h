#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace engine {

// Chooses how many lines a software rasteriser draws a window's frames with, so that drawing leaves room in a frame
// at 60 a second. It looks at the slower frames of the last second, twice a second: when they take too long, it goes
// straight to the lines that it reckons fit (a frame's cost grows with its pixels, so with the square of its lines),
// never below a floor that keeps text readable; when they take far less than they may, it goes back up, a step at a
// time, to the window's own.
class PaceKeeper {
public:
    using Duration = std::chrono::steady_clock::duration;

    static constexpr int FewestLines = 720;

    // The lines to draw with; none for the window's own.
    std::optional<int> Lines() const { return m_lines; }

    // After each frame drawn to a window of so many lines. True when the lines to draw with have changed.
    bool Drawn(int windowLines, Duration drawing);

private:
    std::vector<Duration> m_recent;
    std::optional<int> m_lines;
};

} // namespace engine
