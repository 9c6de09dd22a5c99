#pragma once

#include "engine/util/Math.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// In pixels of a picture: the low corner is in it, the high one just past it.
using PixelBox = std::pair<Vec2Int, Vec2Int>;

// Where a picture has been drawn on, in tiles of a few pixels. A box around each run of sprites would be fewer
// numbers, but the pieces of one atlas lie all over a board, and each such box spans most of it.
class TileMask {
public:
    static constexpr int TilePixels = 16;

    explicit TileMask(Vec2Int pixels);

    // Marks every tile that the box reaches.
    void Add(const PixelBox& box);
    // Boxes over the tiles marked, within the picture, no two of them overlapping: each run of tiles along a row, with
    // the same run in the rows that follow.
    std::vector<PixelBox> Boxes() const;

private:
    bool IsMarked(int x, int y) const;
    void Mark(int x, int y);

    Vec2Int m_pixels;
    Vec2Int m_tiles;
    int m_wordsPerRow;
    std::vector<uint64_t> m_bits;
};

} // namespace engine
