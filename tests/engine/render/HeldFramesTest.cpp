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

} // namespace
} // namespace test
