#include "engine/render/CameraFilters.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/backend/TileMask.h"

#include <cmath>
#include <string>
#include <vector>

namespace test {

using namespace engine;

namespace {

bool Within(const std::vector<PixelBox>& boxes, Vec2Int pixel) {
    return std::ranges::any_of(boxes, [&](const PixelBox& box) {
        return glm::all(glm::greaterThanEqual(pixel, box.first)) && glm::all(glm::lessThan(pixel, box.second));
    });
}

// Boxes of fractions of a picture as boxes of its pixels from its bottom row, rounded outwards, as they are drawn.
std::vector<PixelBox> InPixels(const std::vector<Rect>& boxes, Vec2Int pixels) {
    std::vector<PixelBox> inPixels;
    for (const Rect& box : boxes)
        inPixels.emplace_back(Vec2Int(glm::floor(box.Min() * Vec2(pixels))),
                              Vec2Int(glm::ceil(box.Max() * Vec2(pixels))));
    return inPixels;
}

// A picture of noise that lets nothing through: any pixel read from the wrong place shows.
std::shared_ptr<Sprite> OpaqueNoise(uint32_t seed) {
    Bitmap noise({64, 64});
    for (uint8_t& byte : noise.Bytes()) {
        seed = seed * 1664525 + 1013904223;
        byte = static_cast<uint8_t>(seed >> 24);
    }
    for (size_t alpha = 3; alpha < noise.Bytes().size(); alpha += 4)
        noise.Bytes()[alpha] = 0xFF;
    return Sprite::FromTexture(Texture::FromBitmap(std::move(noise)));
}

} // namespace

// Every pixel that the ring's shader changes, and every pixel that it reads for one, lies within the boxes that the
// filter gives, as the shader works it out: where the ring is still a disc, where it runs off an edge or a corner or
// comes from beyond the picture, on a tall picture, and none once it has faded out. The boxes hold little else.
TEST(RippleFilterTest, ItsBoxesHoldWhatTheRingChangesAndReads) {
    struct Case {
        Vec2 center;
        float reach;
        Vec2Int pixels;
    };
    const std::vector<Case> cases{
        {{0.5f, 0.5f}, 0.02f, {320, 180}},  {{0.5f, 0.5f}, 0.3f, {320, 180}},  {{0.03f, 0.96f}, 0.2f, {320, 180}},
        {{1.1f, -0.1f}, 0.35f, {320, 180}}, {{0.4f, 0.6f}, 0.45f, {180, 320}}, {{0.5f, 0.3f}, 0.6f, {256, 144}},
        {{0.5f, 0.5f}, 0.63f, {320, 180}},
    };
    for (const Case& ring : cases) {
        SCOPED_TRACE(testing::Message() << "reach " << ring.reach << " from " << ring.center.x << ", "
                                        << ring.center.y);
        const Vec2Int size = ring.pixels;
        const std::vector<PixelBox> boxes = InPixels(RippleFilter::Reached(ring.center, ring.reach, size), size);
        int64_t boxed = 0;
        for (const auto& [low, high] : boxes)
            boxed += static_cast<int64_t>(high.x - low.x) * (high.y - low.y);
        const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
        const Vec2 proportions(1, 1 / aspect);
        int64_t changed = 0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // The ripple shader, step by step.
                const Vec2 point = (Vec2(x, y) + 0.5f) / Vec2(size);
                const Vec2 offset = (point - ring.center) * proportions;
                const float away = std::max(glm::length(offset), 0.0001f);
                const float across = std::clamp((away - ring.reach) / 0.06f, -1.0f, 1.0f);
                const float swell =
                    (1 - across * across) * (1 - across * across) * std::max(0.0f, 1 - ring.reach * 1.6f);
                if (swell == 0)
                    continue;
                ++changed;
                ASSERT_TRUE(Within(boxes, {x, y})) << "changes " << x << ", " << y;
                const Vec2 read = point - offset / away / proportions * across * swell * 0.06f * 0.7f;
                const Vec2Int texel = Vec2Int(glm::floor(read * Vec2(size) - 0.5f));
                for (const Vec2Int& blended : {texel, texel + Vec2Int(1, 0), texel + Vec2Int(0, 1), texel + 1}) {
                    const Vec2Int clamped = glm::clamp(blended, Vec2Int(0), size - 1);
                    ASSERT_TRUE(Within(boxes, clamped))
                        << "reads " << clamped.x << ", " << clamped.y << " for " << x << ", " << y;
                }
            }
        }
        if (ring.reach * 1.6f >= 1) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        EXPECT_GT(changed, 0);
        EXPECT_LT(boxed, 3 * changed);
    }
}

// A camera whose filters are rings has them run on the frame's own picture, within the rings alone. Every frame, as
// rings run out over runs that are kept and a square that moves, under a camera that draws after it, shows what a pass
// over all of a picture of the camera's own shows: a filter first that leaves the picture as it is, and cannot run in
// place, has the camera drawn that way. So do two rings, one that runs off the picture's corner, and a ring with a
// filter after it, which cannot run in place either.
TEST_F(WindowDrawingTest, RingsRunInPlaceShowWhatAPassOverAllShows) {
    if (!IsSoftware())
        GTEST_SKIP() << "filters run in place only on a software rasteriser";
    const Vec2Int size = Screen::Pixels();
    Graphics::LimitHeight(size.y / 2);
    // As in a level: a camera that only clears, the board's, and one over it.
    AddCamera()->SetLayerMask(0);
    const auto board = AddCamera();
    board->SetDepth(1);
    board->SetOrthographicSize(static_cast<float>(size.y) / 2);
    board->SetClearMode(ClearMode::Nothing);
    board->SetLayerMask(1);
    Show(Plain(Red, {4, 4}))->Owner().SetLocalScale({130, 80, 1});
    Show(OpaqueNoise(3), {-40, 0}, 1)->Owner().SetLocalScale({5, 3, 1});
    const auto square = Show(Plain(Blue, {8, 8}), {}, 2);
    const auto over = AddCamera();
    over->SetDepth(2);
    over->SetOrthographicSize(static_cast<float>(size.y) / 2);
    over->SetClearMode(ClearMode::Nothing);
    over->SetLayerMask(2);
    Show(Plain(Green, {40, 10}), {0, 120})->Owner().SetLayer(1);
    // Until the runs under the square are kept.
    for (int frame = 0; frame < 12; ++frame)
        FrameInWindow();

    struct Case {
        std::string name;
        std::vector<Vec2> rings;
        bool twirlAfter = false;
    };
    const auto frames = [&](const Case& filters, bool apart) {
        std::vector<Handle<CameraFilter>> added;
        if (apart)
            added.push_back(board->Owner().Add<SaturationFilter>());
        for (const Vec2& center : filters.rings) {
            const auto ring = board->Owner().Add<RippleFilter>();
            ring->center = center;
            ring->speed = 0.9f;
            added.push_back(ring);
        }
        if (filters.twirlAfter)
            added.push_back(board->Owner().Add<TwirlFilter>());
        const bool inPlace = !apart && !filters.rings.empty() && !filters.twirlAfter;
        std::vector<Bitmap> shown;
        for (int frame = 0; frame < 40; ++frame) {
            square->Owner().SetLocalPosition(
                {-160.0f + 8.0f * static_cast<float>(frame), 40.0f * std::sin(static_cast<float>(frame)), 0});
            shown.push_back(FrameInWindow());
            EXPECT_EQ(Graphics::Statistics().filteredInPlace, inPlace ? 1 : 0) << filters.name << " frame " << frame;
        }
        for (const Handle<CameraFilter>& filter : added)
            filter->SetEnabled(false);
        return shown;
    };
    const std::vector<Case> cases{
        {"one ring", {{0.5f, 0.5f}}},
        {"a ring off the corner", {{0.95f, 0.9f}}},
        {"two rings", {{0.3f, 0.4f}, {0.6f, 0.55f}}},
        {"a ring and a twirl", {{0.5f, 0.5f}}, true},
    };
    const std::vector<Bitmap> plain = frames({"no ring", {}}, false);
    for (const Case& filters : cases) {
        const std::vector<Bitmap> inPlace = frames(filters, false);
        const std::vector<Bitmap> apart = frames(filters, true);
        for (size_t frame = 0; frame < inPlace.size(); ++frame) {
            EXPECT_TRUE(std::ranges::equal(inPlace[frame].Bytes(), apart[frame].Bytes()))
                << filters.name << " frame " << frame;
        }
        EXPECT_FALSE(std::ranges::equal(inPlace[20].Bytes(), plain[20].Bytes())) << filters.name;
    }
}

} // namespace test
