#include "engine/render/backend/PaceKeeper.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using namespace std::chrono_literals;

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

} // namespace

bool PaceKeeper::Drawn(int windowLines, Duration drawing) {
    m_recent.push_back(drawing);
    if (m_recent.size() < Looked)
        return false;
    std::vector<Duration> sorted = m_recent;
    const auto decisive = sorted.end() - 1 - Outliers;
    std::nth_element(sorted.begin(), decisive, sorted.end());
    const double took = std::chrono::duration<double>(*decisive).count();
    m_recent.erase(m_recent.begin(), m_recent.begin() + LookedAgain);

    const int lines = std::min(m_lines.value_or(windowLines), windowLines);
    const int fewest = std::min(FewestLines, windowLines);
    const double aim = std::chrono::duration<double>(Aim).count();
    double wanted = lines;
    if (*decisive > Slow)
        wanted = lines * std::sqrt(aim / took);
    else if (*decisive < Quick && lines < windowLines)
        wanted = lines * std::min(MostGrowth, std::sqrt(aim / std::max(took, 1e-4)));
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
