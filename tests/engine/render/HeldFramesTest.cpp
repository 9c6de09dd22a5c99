#include "engine/render/DrawingTest.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/util/Singletons.h"

#include <cstdlib>

namespace test {
namespace {

using namespace engine;

// The engine in a window of its own, drawn offscreen, so that frames wait for the pictures that they would draw.
class HeldFramesTest : public DrawingTest {
protected:
    HeldFramesTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        runtime.reset();
        options.display = Display::Window;
        options.size = {480, 270};
        options.lockstep = false;
        runtime = std::make_unique<Runtime>(options);
    }
};

// While frames are held back for a picture, the frame that uploads it, which takes longer than a frame's share, is
// held too: the first frame drawn then only draws.
TEST_F(HeldFramesTest, TheFrameThatPaysForTheLastUploadIsNotTheOneDrawn) {
    AddCamera();
    Show(Plain(Green), {-30, 0});
    runtime->PacedFrame();
    ASSERT_TRUE(Graphics::ShownAnything());

    // Large enough that decoding it takes frames, and uploading it more than a frame's share.
    const std::string page = Bitmap({4096, 4096}, Red).EncodePng();
    Show(Sprite::FromTexture(Texture::Decode({"Page", page})), {30, 0})->Owner().SetLocalScale({0.01f, 0.01f, 1});
    GlDevice& device = Singletons::Get<GlDevice>();
    bool heldWithAllThere = false;
    int frames = 0;
    for (; frames < 600; ++frames) {
        runtime->PacedFrame();
        if (Graphics::LastFrameShown())
            break;
        heldWithAllThere = !device.IsWaiting();
    }
    ASSERT_LT(frames, 600) << "no frame was drawn";
    EXPECT_GT(frames, 0) << "the picture was there at once";
    EXPECT_TRUE(heldWithAllThere) << "the frame that uploaded the picture was drawn as well";
}

} // namespace
} // namespace test
