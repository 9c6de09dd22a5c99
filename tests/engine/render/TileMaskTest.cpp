#include "engine/render/backend/TileMask.h"

#include <gtest/gtest.h>

#include <vector>

namespace test {

using namespace engine;

namespace {

bool Within(const PixelBox& box, Vec2Int pixel) {
    return glm::all(glm::greaterThanEqual(pixel, box.first)) && glm::all(glm::lessThan(pixel, box.second));
}

} // namespace

// The boxes over the tiles that boxes reached cover every pixel of those tiles within the picture once, and nothing
// else, also where the picture ends part-way through a tile.
TEST(TileMaskTest, ItsBoxesCoverTheTilesReachedOnce) {
    const Vec2Int size{100, 70};
    const std::vector<std::vector<PixelBox>> cases{
        {},
        {{{0, 0}, {1, 1}}},
        {{{10, 5}, {40, 20}}, {{35, 18}, {99, 69}}},
        {{{90, 60}, {200, 200}}, {{-5, -5}, {3, 80}}},
        {{{0, 0}, {100, 70}}},
        // Runs that differ from row to row, and a gap between two of a row.
        {{{20, 0}, {30, 16}}, {{16, 16}, {48, 32}}, {{0, 32}, {10, 48}}, {{60, 32}, {70, 48}}, {{20, 48}, {30, 70}}},
    };
    for (size_t at = 0; at < cases.size(); ++at) {
        SCOPED_TRACE(testing::Message() << "case " << at);
        TileMask mask(size);
        for (const PixelBox& box : cases[at])
            mask.Add(box);
        const std::vector<PixelBox> boxes = mask.Boxes();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Vec2Int tile = Vec2Int(x, y) / TileMask::TilePixels;
                const bool reached = std::ranges::any_of(cases[at], [&](const PixelBox& box) {
                    const Vec2Int low = glm::max(box.first, Vec2Int(0)) / TileMask::TilePixels;
                    const Vec2Int high = (glm::min(box.second, size) - 1) / TileMask::TilePixels;
                    return glm::all(glm::greaterThanEqual(tile, low)) && glm::all(glm::lessThanEqual(tile, high));
                });
                const auto covering = std::ranges::count_if(boxes, [&](const PixelBox& box) {
                    return Within(box, {x, y});
                });
                ASSERT_EQ(covering, reached ? 1 : 0) << x << ", " << y;
            }
        }
    }
}

} // namespace test
