/*
 * Keeps one bit for each tile of a picture: Add sets the bits under a box, and Boxes turns them
 * back into pixel boxes. Boxes in and out are half-open and held within the picture.
 */
#include "engine/render/backend/TileMask.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int WordBits = 64;

} // namespace

// Sizes are rounded up: 100 by 40 pixels make 7 by 3 tiles and one word per row. Each initializer
// uses the members before it, so their order of declaration matters.
TileMask::TileMask(Vec2Int pixels)
    : m_pixels(glm::max(pixels, Vec2Int(0))), m_tiles((m_pixels + TilePixels - 1) / TilePixels),
      m_wordsPerRow((m_tiles.x + WordBits - 1) / WordBits),
      m_bits(static_cast<size_t>(m_wordsPerRow) * static_cast<size_t>(m_tiles.y)) {}

bool TileMask::IsMarked(int x, int y) const {
    const uint64_t word = m_bits[static_cast<size_t>(y * m_wordsPerRow + x / WordBits)];
    return (word >> (x % WordBits) & 1) != 0;
}

void TileMask::Mark(int x, int y) {
    m_bits[static_cast<size_t>(y * m_wordsPerRow + x / WordBits)] |= uint64_t{1} << (x % WordBits);
}

void TileMask::Add(const PixelBox& box) {
    const Vec2Int low = glm::clamp(box.first, Vec2Int(0), m_pixels);
    // Clamping to low as well leaves a reversed box empty.
    const Vec2Int high = glm::clamp(box.second, low, m_pixels);
    if (low.x == high.x || low.y == high.y)
        return;
    const Vec2Int first = low / TilePixels;
    // The high corner is outside the box: one from 0 to 16 marks tile 0 alone, one from 10 to 33
    // tiles 0 to 2.
    const Vec2Int last = (high - 1) / TilePixels;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x)
            Mark(x, y);
    }
}

std::vector<PixelBox> TileMask::Boxes() const {
    std::vector<PixelBox> boxes;
    // The runs of the row before, each with the box that it extends.
    struct Run {
        int first;
        int past;
        size_t box;
    };
    std::vector<Run> open;
    std::vector<Run> row;
    // The last tiles may stick out of the picture, so their far edge is cut back: 112 becomes 100
    // in a picture 100 wide.
    const auto pixelsAt = [this](Vec2Int tile) { return glm::min(tile * TilePixels, m_pixels); };
    for (int y = 0; y < m_tiles.y; ++y) {
        row.clear();
        for (int x = 0; x < m_tiles.x;) {
            if (!IsMarked(x, y)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < m_tiles.x && IsMarked(x, y))
                ++x;
            // Only a run with the same two ends extends a box; a wider or narrower one starts its
            // own.
            const auto same =
                std::ranges::find_if(open, [&](const Run& run) { return run.first == first && run.past == x; });
            if (same != open.end()) {
                boxes[same->box].second.y = pixelsAt({0, y + 1}).y;
                row.push_back(*same);
            } else {
                row.push_back({first, x, boxes.size()});
                boxes.emplace_back(pixelsAt({first, y}), pixelsAt({x, y + 1}));
            }
        }
        // Only runs of the row just finished can be extended, so an empty row ends them all.
        std::swap(open, row);
    }
    return boxes;
}

} // namespace engine
