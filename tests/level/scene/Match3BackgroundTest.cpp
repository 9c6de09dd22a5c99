#include "level/scene/Match3Background.h"

#include <gtest/gtest.h>

namespace level {
namespace {

TEST(Match3BackgroundTest, ThePictureCoversEveryScreenShape) {
    // The picture is 1024 by 512, drawn at 100 of its pixels a unit.
    struct Case {
        float width, height;
    };
    for (const Case c : {Case{1440, 1080}, Case{1920, 1080}, Case{2000, 1080}, Case{2160, 1080}, Case{2400, 1080}}) {
        const float s = Match3Background::CoverScale(c.width, c.height);
        EXPECT_GE(1024 * s / 100, c.width) << c.width;
        EXPECT_GE(512 * s / 100, c.height) << c.width;
        // And no larger than it must be.
        EXPECT_TRUE(1024 * s / 100 < c.width + 2 || 512 * s / 100 < c.height + 2) << c.width;
    }
}

} // namespace
} // namespace level
