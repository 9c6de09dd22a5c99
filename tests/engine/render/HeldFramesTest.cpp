#include "engine/render/DrawingTest.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/util/Singletons.h"

namespace test {
namespace {

using namespace engine;

// Frames in a window wait for the pictures that they would draw.
using HeldFramesTest = WindowDrawingTest;

// While frames are held back for a picture, the frame that uploads it, which takes longer than a frame's share, is
// held too: the first frame drawn then only draws.
TEST_F(HeldFramesTest, TheFrameThatPaysForTheLastUploadIsNotTheOneDrawn) {
    // Frames are held for a picture for so many frames at most; then a frame waits for it and draws.
    constexpr int MostHeld = 60;
    AddCamera();
    Show(Plain(Green), {-30, 0});
    runtime->PacedFrame();
    ASSERT_TRUE(Graphics::ShownAnything());

    // Large enough that decoding it takes frames, and uploading it more than a frame's share.
    const std::string page = Bitmap({4096, 2048}, Red).EncodePng();
    Show(Sprite::FromTexture(Texture::Decode({"Page", page})), {30, 0})->Owner().SetLocalScale({0.01f, 0.01f, 1});
    GlDevice& device = Singletons::Get<GlDevice>();
    for (int held = 0; held < 600; ++held) {
        runtime->PacedFrame();
        const bool allThere = !device.IsWaiting();
        if (allThere && device.HasSpentUploadTime()) {
            if (held >= MostHeld)
                GTEST_SKIP() << "decoding took longer than frames may be held";
            EXPECT_FALSE(Graphics::LastFrameShown()) << "the frame that uploaded the picture was drawn as well";
            runtime->PacedFrame();
            EXPECT_TRUE(Graphics::LastFrameShown());
            return;
        }
        if (allThere && Graphics::LastFrameShown())
            GTEST_SKIP() << "the upload took less than a frame's share";
    }
    FAIL() << "the picture never came";
}

// What a closed window leaves behind stays loaded, but its pictures do not stay in the context: a picture that no
// frame has drawn for about two seconds gives back its storage, one that frames still draw keeps it, and the one given
// back comes back when it is drawn again.
TEST_F(HeldFramesTest, APictureThatNoFrameDrawsForAWhileGivesBackItsStorage) {
    AddCamera();
    // A unit is two and a half of the window's pixels.
    const auto encoded = [](Color color) {
        return Sprite::FromTexture(Texture::Decode({"Page", Bitmap({8, 8}, color).EncodePng()}));
    };
    Show(encoded(Green), {-30, 0});
    const std::shared_ptr<Sprite> red = encoded(Red);
    const auto closed = Show(red, {30, 0});
    GlDevice& device = Singletons::Get<GlDevice>();
    const auto drawAll = [&] {
        for (int frame = 0; frame < 300 && (device.IsWaiting() || !Graphics::LastFrameShown()); ++frame)
            runtime->Frame();
    };
    drawAll();
    ASSERT_FALSE(device.IsWaiting());

    closed->Owner().SetActive(false);
    int frames = 0;
    while (frames < 240 && !device.IsWaiting()) {
        runtime->Frame();
        ++frames;
    }
    EXPECT_GT(frames, 100) << "given back too soon";
    EXPECT_LT(frames, 200) << "never given back";
    EXPECT_EQ(Colors({{-75, 0}, {75, 0}}), "G.");

    closed->Owner().SetActive(true);
    drawAll();
    EXPECT_FALSE(device.IsWaiting());
    EXPECT_EQ(Colors({{-75, 0}, {75, 0}}), "GR");
}

// A target that is kept rather than drawn again still shows its pictures, which therefore stay.
TEST_F(HeldFramesTest, APictureInAKeptTargetKeepsItsStorage) {
    const auto studio = AddCamera();
    studio->Owner().SetPosition({-2000, 0, 0});
    studio->SetTarget(RenderTexture::Create({40, 40}));
    Show(Sprite::FromTexture(Texture::Decode({"Page", Bitmap({8, 8}, Blue).EncodePng()})), {-2000, 0});
    GlDevice& device = Singletons::Get<GlDevice>();
    for (int frame = 0; frame < 300 && (device.IsWaiting() || !Graphics::LastFrameShown()); ++frame)
        runtime->Frame();
    ASSERT_FALSE(device.IsWaiting());
    int given = 0;
    for (int frame = 0; frame < 240; ++frame) {
        runtime->Frame();
        given += device.IsWaiting() ? 1 : 0;
    }
    EXPECT_GT(Graphics::Statistics().keptTargets, 0);
    EXPECT_EQ(given, 0) << "given back and decoded again";
}

} // namespace
} // namespace test
