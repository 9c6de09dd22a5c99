#include "content/atlases/ArrivalPictures.h"

#include "engine/assets/PackageResolver.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/util/Singletons.h"
#include "pack/PackedTree.h"
#include "support/EngineTest.h"

#include <chrono>
#include <thread>

namespace {

using namespace engine;
using namespace testing;
using content::ArrivalPictures;

class ArrivalPicturesTest : public test::EngineTest {
protected:
    // A package whose arrival is a map of one atlas, beside an atlas that it does not name.
    void Launch(Display display) {
        tree.Write("town/Ground.atlas/Dot.svg", test::PackedTree::Square(4, "red"));
        tree.Write("town/Other.atlas/Dot.svg", test::PackedTree::Square(4, "blue"));
        tree.Write("town/Map.template.jsonnet", "{ components: [{ type: 'SpriteRenderer', sprite: 'Ground/Dot' }] }");
        tree.Deliver("{ arrival: ['Map'] }");
        ASSERT_THAT(tree.Pack(), IsEmpty());
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.package = tree.Package();
        options.display = display;
        options.size = {480, 270};
        options.lockstep = false;
        Relaunch();
    }

    void UnloadUnused() {
        const auto operation = Resources::UnloadUnusedAssets();
        EXPECT_TRUE(RunUntil([&] { return operation->IsDone(); }));
    }

    test::PackedTree tree;
};

// In a window the listed pictures are loaded, decoded and uploaded without a frame asking for them, and kept through
// the unloading of unused assets until they are let go of.
TEST_F(ArrivalPicturesTest, InAWindowTheListedPicturesAreUploadedAndHeldUntilReleased) {
    Launch(Display::Window);
    ArrivalPictures::Prepare();
    const std::weak_ptr<SpriteAtlas> ground = PackageResolver::TryFind<SpriteAtlas>("Ground");
    ASSERT_FALSE(ground.expired());
    const Texture& page = *ground.lock()->Sprites().begin()->second->GetTexture();
    const GlDevice& device = Singletons::Get<GlDevice>();
    for (int wait = 0; wait < 500 && !device.HoldsPicture(page); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runtime->PacedFrame();
    }
    EXPECT_TRUE(device.HoldsPicture(page));
    UnloadUnused();
    EXPECT_FALSE(ground.expired());

    ArrivalPictures::Release();
    UnloadUnused();
    EXPECT_TRUE(ground.expired());
}

TEST_F(ArrivalPicturesTest, WithoutAWindowNothingIsLoaded) {
    Launch(Display::None);
    ArrivalPictures::Prepare();
    RunFrames(3);
    const std::weak_ptr<SpriteAtlas> ground = PackageResolver::TryFind<SpriteAtlas>("Ground");
    UnloadUnused();
    EXPECT_TRUE(ground.expired());
}

} // namespace
