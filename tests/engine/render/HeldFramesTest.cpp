#include "engine/render/DrawingTest.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/backend/PicturePreparer.h"
#include "engine/util/Singletons.h"

#include <chrono>
#include <thread>

namespace test {
namespace {

using namespace engine;

// Frames in a window wait for the pictures that they would draw.
using HeldFramesTest = WindowDrawingTest;

// Waits, without running frames, until the decoding threads have done as many pictures as are waiting for upload.
bool AwaitDecoded(size_t count) {
    const PicturePreparer& preparer = Singletons::Get<PicturePreparer>();
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (preparer.Decoded().size() < count) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// While frames are held back for a picture, the frame that uploads it, which takes longer than a frame's share, is
// held too: the first frame drawn then only draws. The test decides which frame finds the picture decoded, so the
// machine's speed decides nothing but whether the upload outlasts a frame's share.
TEST_F(HeldFramesTest, TheFrameThatPaysForTheLastUploadIsNotTheOneDrawn) {
    AddCamera();
    Show(Plain(Green), {-30, 0});
    runtime->PacedFrame();
    ASSERT_TRUE(Graphics::ShownAnything());

    // A picture decoded and not yet uploaded counts against the decoders' allowance of memory, which the page below
    // fills on its own: its decoding cannot begin until a frame has uploaded the first.
    std::shared_ptr<Texture> first = Texture::Decode({"First", Bitmap({16, 16}, Blue).EncodePng()});
    ASSERT_TRUE(AwaitDecoded(1));
    // Large enough that uploading it takes more than a frame's share.
    const std::string page = Bitmap({4096, 4096}, Red).EncodePng();
    Show(Sprite::FromTexture(Texture::Decode({"Page", page})), {30, 0})->Owner().SetLocalScale({0.01f, 0.01f, 1});

    GlDevice& device = Singletons::Get<GlDevice>();
    runtime->PacedFrame();
    EXPECT_FALSE(Graphics::LastFrameShown()) << "a frame was drawn while its picture was still to be decoded";
    ASSERT_TRUE(AwaitDecoded(1)) << "the page was never decoded";

    // The frame that uploads the page.
    runtime->PacedFrame();
    EXPECT_FALSE(device.IsWaiting());
    EXPECT_EQ(Graphics::LastFrameShown(), !device.HasSpentUploadTime())
        << "a frame is held after its upload exactly when that upload spent the frame's share";
    if (!Graphics::LastFrameShown()) {
        runtime->PacedFrame();
        EXPECT_TRUE(Graphics::LastFrameShown());
    }
    // The window's 270 lines show 108 units.
    EXPECT_EQ(Colors({{-75, 0}, {75, 0}}), "GR");
}

} // namespace
} // namespace test
