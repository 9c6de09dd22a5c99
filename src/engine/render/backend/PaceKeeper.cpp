#include "engine/render/backend/PaceKeeper.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// A second of frames, looked at every half second.
constexpr size_t Looked = 60;
constexpr size_t LookedAgain = 30;
// The slowest of them are left out, so that a frame that met a new picture or shader does not decide.
constexpr size_t Outliers = 2;
// What drawing may take, which leaves the rest of a 60th of a second for the game's own work; and what it aims for.
constexpr auto Slow = 12.5ms;
constexpr auto Aim = 10ms;
// Below this, drawing has room to spare for more lines.
constexpr auto Quick = 6ms;
// Lines come back a fifth at a time.
constexpr double MostGrowth = 1.2;
// Drawing that takes less is not worth reckoning from.
constexpr double Least = 1e-4;

} // namespace

bool PaceKeeper::Drawn(int windowLines, Duration drawing, Duration stretching) {
    m_recent.push_back({drawing, stretching});
    if (m_recent.size() < Looked)
        return false;
    std::vector<Frame> sorted = m_recent;
    const auto decisive = sorted.end() - 1 - Outliers;
    std::nth_element(sorted.begin(), decisive, sorted.end(),
                     [](const Frame& a, const Frame& b) { return a.drawing < b.drawing; });
    const Duration slowest = decisive->drawing;
    const double took = Seconds(slowest).count();
    const int lines = std::min(m_lines.value_or(windowLines), windowLines);
    if (lines < windowLines) {
        // The middle one: stretching costs much the same in every frame.
        const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
        std::nth_element(sorted.begin(), middle, sorted.end(),
                         [](const Frame& a, const Frame& b) { return a.stretching < b.stretching; });
        m_stretch = Seconds(middle->stretching).count();
    }
    m_recent.erase(m_recent.begin(), m_recent.begin() + LookedAgain);

    const int fewest = std::min(FewestLines, windowLines);
    const double aim = Seconds(Aim).count();
    // The drawing of the decisive frame without its stretching, and what a frame with so many lines would take.
    const double drawn = std::max(took - (lines < windowLines ? m_stretch : 0), Least);
    const auto reckoned = [&](double wanted) {
        return drawn * std::pow(wanted / lines, 2) + (wanted < windowLines ? m_stretch : 0);
    };
    // The most lines below the window's that fit the aim with the stretch, and however many more the step allows.
    const auto fitting = [&](double most) {
        return lines * std::min(most, std::sqrt(std::max(aim - m_stretch, Least) / drawn));
    };
    double wanted = lines;
    if (slowest > Slow)
        wanted = reckoned(windowLines) <= aim ? windowLines : fitting(1);
    else if (slowest < Quick && lines < windowLines)
        wanted = reckoned(windowLines) <= aim ? windowLines : std::max<double>(lines, fitting(MostGrowth));
    // Even, so that the stretched picture's halves meet on a pixel.
    const int chosen = std::clamp(static_cast<int>(wanted) / 2 * 2, fewest, windowLines);
    const std::optional<int> next = chosen >= windowLines ? std::nullopt : std::optional(chosen);
    if (next == m_lines)
        return false;
    // Frames drawn at the old size say nothing about the new one.
    m_lines = next;
    m_recent.clear();
    return true;
}

} // namespace engine
