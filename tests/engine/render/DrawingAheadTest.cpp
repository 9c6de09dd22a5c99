#include "engine/render/DrawingTest.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/backend/PicturePreparer.h"
#include "engine/util/Singletons.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <thread>

namespace test {

using namespace engine;

namespace {

std::shared_ptr<Sprite> Encoded(Color color) {
    const std::string png = Bitmap({20, 20}, color).EncodePng();
    return Sprite::FromTexture(Texture::Decode({"Encoded", png}));
}

bool IsSoftware() {
    Graphics::Screenshot();
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

} // namespace

// Pictures decoded ahead on other threads draw as those decoded on demand, and a damaged one fails as it would there.
TEST_F(DrawingTest, APictureDecodedAheadDrawsAsOneDecodedOnDemand) {
    const std::shared_ptr<Sprite> green = Encoded(Green);
    PicturePreparer& preparer = Singletons::Get<PicturePreparer>();
    preparer.Add(*green->GetTexture());
    Show(green, {-30, 0});
    Show(Encoded(Red), {30, 0});
    // The other threads work in real time.
    for (int wait = 0; wait < 500 && preparer.Decoded().empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(preparer.Decoded().size(), 1U);
    EXPECT_EQ(Colors({{-30, 0}, {30, 0}}), "GR");
    EXPECT_TRUE(preparer.Decoded().empty());

    std::string damaged = Bitmap({20, 20}, Blue).EncodePng();
    damaged.resize(damaged.size() / 2);
    const std::shared_ptr<Texture> cut = Texture::Decode({"Cut", damaged});
    preparer.Add(*cut);
    Show(Sprite::FromTexture(cut), {0, 30});
    EXPECT_EQ(Colors({{0, 30}, {-30, 0}}), ".G");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

// A frame that needs a picture which no thread has begun, while the pictures decoded ahead fill their allowance and
// wait for the very frame to upload them, decodes it itself rather than wait for ever.
TEST_F(DrawingTest, AFrameNeverWaitsForAPictureThatNoThreadMayBegin) {
    PicturePreparer& preparer = Singletons::Get<PicturePreparer>();
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 10; ++i) {
        sprites.push_back(Encoded(i % 2 == 0 ? Red : Green));
        preparer.Add(*sprites.back()->GetTexture());
    }
    // As many as may wait are decoded; the rest stay queued behind them.
    for (int wait = 0; wait < 500 && preparer.Decoded().size() < 6; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(preparer.Decoded().size(), 6U);
    // The queued ones are drawn, and so uploaded, first.
    for (int i = 0; i < 10; ++i)
        Show(sprites[i], {i * 18 - 81, 0}, -i);
    EXPECT_EQ(Colors({{-81, 0}, {-63, 0}, {-45, 0}, {81, 0}}), "RGRG");
    EXPECT_TRUE(preparer.Decoded().empty());
}

// The smaller copies made ahead, from which a picture drawn small is sampled, come out as the device's own.
TEST_F(DrawingTest, APictureDecodedAheadLooksTheSameDrawnSmall) {
    Bitmap noise({64, 64});
    uint32_t state = 7;
    for (uint8_t& byte : noise.Bytes()) {
        state = state * 1664525 + 1013904223;
        byte = static_cast<uint8_t>(state >> 24);
    }
    const std::string png = noise.EncodePng();
    const auto small = [&](bool ahead) {
        const std::shared_ptr<Texture> texture = Texture::Decode({"Noise", png});
        if (ahead)
            Singletons::Get<PicturePreparer>().Add(*texture);
        const auto shown = Show(Sprite::FromTexture(texture));
        shown->Owner().SetLocalScale({0.3f, 0.3f, 1});
        const Bitmap picture = Graphics::Screenshot();
        shown->Owner().Destroy();
        RunFrames();
        return picture;
    };
    const Bitmap onDemand = small(false);
    const Bitmap ahead = small(true);
    int most = 0;
    for (size_t i = 0; i < onDemand.Bytes().size(); ++i)
        most = std::max(most, std::abs(onDemand.Bytes()[i] - ahead.Bytes()[i]));
    EXPECT_LE(most, 1);
}

// On a software rasteriser a target is drawn again only when what its camera sees has changed.
TEST_F(DrawingTest, ATargetIsKeptUntilWhatItsCameraSeesChanges) {
    if (!IsSoftware())
        GTEST_SKIP() << "targets are kept only by a software rasteriser";
    const auto studio = AddCamera();
    studio->SetBackground(Color::Clear());
    studio->Owner().SetPosition({-2000, 0, 0});
    studio->SetTarget(RenderTexture::Create({40, 40}));
    const auto subject = Show(Plain(Red), {-2000, 0});
    const auto picture = [&] {
        Graphics::Screenshot();
        return studio->Target()->ReadPixels().Pixel(20, 20);
    };
    EXPECT_EQ(picture(), Red);
    EXPECT_EQ(Graphics::Statistics().keptTargets, 0);
    EXPECT_EQ(picture(), Red);
    EXPECT_EQ(Graphics::Statistics().keptTargets, 1);
    subject->SetSprite(Plain(Green));
    EXPECT_EQ(picture(), Green);
    EXPECT_EQ(Graphics::Statistics().keptTargets, 0);
    subject->Owner().SetPosition({-2000, 30, 0});
    EXPECT_EQ(picture(), Color::Clear());
    studio->SetBackground(Blue);
    EXPECT_EQ(picture(), Blue);
}

} // namespace test
