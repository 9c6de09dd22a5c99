#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace engine {

// Chooses how many lines a software rasteriser draws a window's frames with, so that drawing leaves room in a frame
// at 60 a second. It looks at the slower frames of the last second, twice a second: when they take too long, it goes
// straight to the lines that it reckons fit, never below a floor that keeps text readable; when they take far less
// than they may, it goes back up, a step at a time, or at once to the window's own when those fit. It reckons that a
// frame's drawing grows with its pixels, so with the square of its lines, and that a frame with fewer lines than the
// window's also pays for stretching them, which does not shrink with them: that is what it last took.
class PaceKeeper {
public:
    using Duration = std::chrono::steady_clock::duration;

    static constexpr int FewestLines = 720;

    // The lines to draw with; none for the window's own.
    std::optional<int> Lines() const { return m_lines; }

    // After each frame drawn to a window of so many lines, with what the frame took in all and, of that, what
    // stretching its lines to the window's took. True when the lines to draw with have changed.
    bool Drawn(int windowLines, Duration drawing, Duration stretching = {});

private:
    struct Frame {
        Duration drawing;
        Duration stretching;
    };

    std::vector<Frame> m_recent;
    std::optional<int> m_lines;
    // What stretching took in the frames last drawn with fewer lines, in seconds.
    double m_stretch = 0;
};

} // namespace engine
