#include "content/atlases/ArrivalPictures.h"

#include "engine/assets/PackageResolver.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/util/Singletons.h"
#include "pack/PackedTree.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace {

using namespace engine;
using namespace testing;
using content::ArrivalPictures;

class ArrivalPicturesTest : public test::EngineTest {
protected:
    // A package whose arrival is, unless told otherwise, a map of one atlas and two atlases named for code, beside one
    // that it does not name.
    void Launch(Display display, const std::string& arrival = "['Map', 'Shown', 'Unshown']",
                const std::string& windows = "[]") {
        for (const char* atlas : {"Ground", "Shown", "Unshown", "Elsewhere"})
            tree.Write(fmt::format("town/{}.atlas/Dot.svg", atlas), test::PackedTree::Square(4, "red"));
        tree.Write("town/Map.template.jsonnet", "{ components: [{ type: 'SpriteRenderer', sprite: 'Ground/Dot' }] }");
        tree.Deliver(fmt::format("{{ arrival: {}, arrivalWindows: {} }}", arrival, windows));
        ASSERT_THAT(tree.Pack(), IsEmpty());
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.package = tree.Package();
        options.display = display;
        options.size = {480, 270};
        options.lockstep = false;
        Relaunch();
    }

    // As at the login, the window shows something already, and then the listed pictures are asked for and uploaded.
    void PrepareAtTheLogin(std::vector<std::string> placed = {}) {
        ShowSomething();
        ArrivalPictures::Prepare(placed);
        ground = Find("Ground");
        if (!placed.empty())
            return;
        shown = Find("Shown");
        unshown = Find("Unshown");
        ASSERT_FALSE(ground.expired() || shown.expired() || unshown.expired());
        const GlDevice& device = Singletons::Get<GlDevice>();
        const auto uploaded = [&] { return device.HoldsPicture(Page(ground)) && device.HoldsPicture(Page(unshown)); };
        for (int wait = 0; wait < 500 && !uploaded(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            runtime->PacedFrame();
        }
        ASSERT_TRUE(uploaded());
    }

    void ShowSomething() {
        Node::Create("Camera")->Add<Camera>()->SetOrthographicSize(135);
        Node::Create("Sprite")->Add<SpriteRenderer>()->SetSprite(
            Sprite::FromTexture(Texture::FromBitmap(Bitmap({4, 4}, Color::White()))));
        for (int wait = 0; wait < 100 && !Graphics::ShownAnything(); ++wait)
            runtime->PacedFrame();
        ASSERT_TRUE(Graphics::ShownAnything());
    }

    // Runs frames until the picture is in the context, for a few seconds at most.
    bool UploadedSoon(const Texture& picture) {
        const GlDevice& device = Singletons::Get<GlDevice>();
        for (int wait = 0; wait < 500 && !device.HoldsPicture(picture); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            runtime->PacedFrame();
        }
        return device.HoldsPicture(picture);
    }

    // The town shows the map, and holds a sprite of another atlas that it has not drawn, for a few frames.
    struct Town {
        NodeHandle map;
        std::shared_ptr<Sprite> held;
    };
    Town ShowTheTown() {
        Town town{Require(PackageResolver::TryFind<Template>("Map")).Instantiate(),
                  PackageResolver::TryFind<Sprite>("Shown/Dot")};
        for (int frame = 0; frame < 3; ++frame)
            runtime->PacedFrame();
        return town;
    }

    void UnloadUnused() {
        const auto operation = Resources::UnloadUnusedAssets();
        EXPECT_TRUE(RunUntil([&] { return operation->IsDone(); }));
    }

    // Whether something holds the atlas through the unloading of unused assets.
    bool StaysLoaded(const std::string& name) {
        const std::weak_ptr<SpriteAtlas> probe = Find(name);
        UnloadUnused();
        return !probe.expired();
    }

    static std::weak_ptr<SpriteAtlas> Find(const std::string& name) {
        return PackageResolver::TryFind<SpriteAtlas>(name);
    }

    static const Texture& Page(const std::weak_ptr<SpriteAtlas>& atlas) {
        return *atlas.lock()->Sprites().begin()->second->GetTexture();
    }

    test::PackedTree tree;
    std::weak_ptr<SpriteAtlas> ground;
    std::weak_ptr<SpriteAtlas> shown;
    std::weak_ptr<SpriteAtlas> unshown;
};

// In a window the listed pictures are loaded, decoded and uploaded without a frame asking for them, and kept through
// the unloading of unused assets on the way into the town; once released, they go with the next.
TEST_F(ArrivalPicturesTest, InAWindowTheListedPicturesAreUploadedAndHeldUntilReleased) {
    Launch(Display::Window);
    PrepareAtTheLogin();
    UnloadUnused();
    EXPECT_FALSE(ground.expired() || shown.expired() || unshown.expired());
    ArrivalPictures::Release();
    UnloadUnused();
    EXPECT_TRUE(ground.expired() && shown.expired() && unshown.expired());
}

// Once nothing more opens on arrival, what a frame drew, or something still holds, stays loaded as any asset does;
// what the arrival did not show goes at once.
TEST_F(ArrivalPicturesTest, OnceArrivedWhatTheTownDidNotShowGoesAtOnce) {
    Launch(Display::Window);
    PrepareAtTheLogin();
    // The town showed the map, which has gone again, and holds a sprite of another atlas that it has not drawn.
    auto [map, held] = ShowTheTown();
    ASSERT_TRUE(Graphics::HasDrawn(Page(ground)));
    map->Destroy();
    RunFrames();
    ArrivalPictures::Arrived();
    EXPECT_TRUE(unshown.expired());
    EXPECT_FALSE(ground.expired() || shown.expired());

    UnloadUnused();
    EXPECT_TRUE(ground.expired());
    EXPECT_FALSE(shown.expired());
    held.reset();
    UnloadUnused();
    EXPECT_TRUE(shown.expired());
}

// Of an atlas whose pages hold what is drawn apart, only the pages of what the town will place are asked for; another
// page is decoded once a frame draws it.
TEST_F(ArrivalPicturesTest, OfAnAtlasDrawnApartOnlyThePagesOfWhatIsPlacedAreAskedFor) {
    for (const char* group : {"Built", "Plot"})
        tree.Write(fmt::format("town/Houses.atlas/{}.svg", group),
                   test::PackedTree::Square(4, "red", fmt::format("data-group='{}'", group)));
    tree.Write("town/resources/Placed.template.jsonnet",
               "{ children: [{ name: 'Plot', components: [{ type: 'SpriteRenderer', "
               "sprite: 'Houses/Plot' }] }] }");
    Launch(Display::Window, "['Map', 'Houses']");
    PrepareAtTheLogin({"Placed", "Missing"});
    const std::shared_ptr<SpriteAtlas> houses = Find("Houses").lock();
    ASSERT_TRUE(houses && houses->PagesApart());
    const Texture& plot = *Require(houses->Find("Plot")).GetTexture();
    const Texture& built = *Require(houses->Find("Built")).GetTexture();
    ASSERT_NE(&plot, &built);
    const GlDevice& device = Singletons::Get<GlDevice>();
    for (int wait = 0; wait < 500 && !device.HoldsPicture(plot); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runtime->PacedFrame();
    }
    EXPECT_TRUE(device.HoldsPicture(plot));
    EXPECT_FALSE(device.HoldsPicture(built) || Graphics::IsAwaited(built));
    // Nor is it asked for when what a release gave back of the arrival is asked for again.
    ArrivalPictures::AskAgain();
    EXPECT_FALSE(Graphics::IsAwaited(built));

    const NodeHandle later = Node::Create("Built");
    later->Add<SpriteRenderer>()->SetSprite(houses->Find("Built"));
    for (int wait = 0; wait < 500 && !Graphics::HasDrawn(built); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runtime->PacedFrame();
    }
    EXPECT_TRUE(Graphics::HasDrawn(built));
}

// The placed pages that the town's first frame, drawn under its loading screen, leaves out give back their memory while
// the screen covers the town. A town that no window covers asks for them again as the screen goes, as a drag could
// bring them into sight; one that a window opened on arrival covers, whether it opened before the town was drawn or
// after, waits for the arrival's end, as does one whose windows' pictures are still on their way as the screen goes,
// since a window is about to cover it; if none does, they are asked for as the arrival ends. One drawn only once the
// screen has gone keeps them.
TEST_F(ArrivalPicturesTest, PlacedPagesOutOfSightWaitForTheArrivalsEndUnderAWindow) {
    for (const char* group : {"Built", "Plot"})
        tree.Write(fmt::format("town/Houses.atlas/{}.svg", group),
                   test::PackedTree::Square(4, "red", fmt::format("data-group='{}'", group)));
    tree.Write("town/resources/Placed.template.jsonnet", R"({ children: [
        { name: 'Plot', components: [{ type: 'SpriteRenderer', sprite: 'Houses/Plot' }] },
        { name: 'Built', components: [{ type: 'SpriteRenderer', sprite: 'Houses/Built' }] }] })");
    tree.Write("town/Gift.template.jsonnet", "{ components: [{ type: 'SpriteRenderer', sprite: 'Unshown/Dot' }] }");
    enum class Arrival { CoveredBefore, CoveredAfter, Uncovered, ShownAfterTheScreen, WindowsPicturesComing };
    for (const Arrival arrival : {Arrival::CoveredBefore, Arrival::CoveredAfter, Arrival::Uncovered,
                                  Arrival::ShownAfterTheScreen, Arrival::WindowsPicturesComing}) {
        SCOPED_TRACE(static_cast<int>(arrival));
        Launch(Display::Window, "['Map', 'Houses']", arrival == Arrival::WindowsPicturesComing ? "['Gift']" : "[]");
        PrepareAtTheLogin({"Placed"});
        const std::shared_ptr<SpriteAtlas> houses = Find("Houses").lock();
        ASSERT_TRUE(houses && houses->PagesApart());
        const Texture& plot = *Require(houses->Find("Plot")).GetTexture();
        const Texture& built = *Require(houses->Find("Built")).GetTexture();
        ASSERT_NE(&plot, &built);
        ASSERT_TRUE(UploadedSoon(plot) && UploadedSoon(built));
        const NodeHandle inSight = Node::Create("Plot");
        inSight->Add<SpriteRenderer>()->SetSprite(houses->Find("Plot"));
        for (int wait = 0; wait < 100 && !Graphics::HasDrawn(plot); ++wait)
            runtime->PacedFrame();
        ASSERT_TRUE(Graphics::HasDrawn(plot));

        if (arrival == Arrival::CoveredBefore)
            ArrivalPictures::TownCovered();
        if (arrival == Arrival::ShownAfterTheScreen)
            ArrivalPictures::ScreenGone();
        ArrivalPictures::TownShown();
        const GlDevice& device = Singletons::Get<GlDevice>();
        EXPECT_EQ(device.HoldsPicture(built), arrival == Arrival::ShownAfterTheScreen);
        RunFrames(3);
        if (arrival == Arrival::CoveredAfter)
            ArrivalPictures::TownCovered();
        EXPECT_TRUE(device.HoldsPicture(plot));
        if (arrival == Arrival::ShownAfterTheScreen) {
            RunFrames(3);
            EXPECT_TRUE(device.HoldsPicture(built));
            continue;
        }
        if (arrival == Arrival::WindowsPicturesComing) {
            ArrivalPictures::PrepareWindows();
            ASSERT_TRUE(ArrivalPictures::WindowsOnTheirWay());
        }
        ArrivalPictures::ScreenGone();
        if (arrival == Arrival::Uncovered) {
            EXPECT_TRUE(UploadedSoon(built));
            EXPECT_TRUE(ArrivalPictures::Arrived());
            // A window opened once the arrival has ended gives nothing back.
            ArrivalPictures::TownCovered();
            ArrivalPictures::PrepareOutOfSight();
            RunFrames(3);
            EXPECT_TRUE(device.HoldsPicture(built));
            continue;
        }
        EXPECT_FALSE(device.HoldsPicture(built) || Graphics::IsAwaited(built));
        RunFrames(3);
        EXPECT_FALSE(device.HoldsPicture(built));
        EXPECT_TRUE(ArrivalPictures::Arrived());
        if (arrival == Arrival::WindowsPicturesComing) {
            EXPECT_TRUE(UploadedSoon(built)) << "no window covered the town";
            continue;
        }
        EXPECT_FALSE(ArrivalPictures::Arrived());
        RunFrames(3);
        EXPECT_FALSE(device.HoldsPicture(built) || Graphics::IsAwaited(built));
        ArrivalPictures::PrepareOutOfSight();
        EXPECT_TRUE(UploadedSoon(built));
        EXPECT_TRUE(device.HoldsPicture(plot));
    }
}

// Before a level, and when the town goes for it, what stays loaded of the arrival keeps the pages that a frame drew and
// gives back the memory of those that none did, which come again if drawn; whether or not the arrival had ended.
TEST_F(ArrivalPicturesTest, BeforeALevelThePagesThatNoFrameDrewGiveBackTheirMemory) {
    const struct {
        bool arrived;
        const char* name;
        void (*giveBack)();
    } cases[] = {{true, "GiveBackUndrawn", &ArrivalPictures::GiveBackUndrawn},
                 {false, "GiveBackUndrawn", &ArrivalPictures::GiveBackUndrawn},
                 {true, "Release", &ArrivalPictures::Release},
                 {false, "Release", &ArrivalPictures::Release}};
    for (const auto& [arrived, name, giveBack] : cases) {
        SCOPED_TRACE(std::string(name) + (arrived ? ", arrived" : ", still arriving"));
        Launch(Display::Window);
        PrepareAtTheLogin();
        auto [map, held] = ShowTheTown();
        if (arrived)
            ArrivalPictures::Arrived();
        const GlDevice& device = Singletons::Get<GlDevice>();
        ASSERT_TRUE(device.HoldsPicture(Page(shown)));

        giveBack();
        EXPECT_TRUE(device.HoldsPicture(Page(ground)));
        EXPECT_FALSE(device.HoldsPicture(Page(shown)));
        EXPECT_FALSE(shown.expired());
        const NodeHandle shownAtLast = Node::Create("Shown");
        shownAtLast->Add<SpriteRenderer>()->SetSprite(held);
        for (int wait = 0; wait < 500 && !Graphics::HasDrawn(Page(shown)); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            runtime->PacedFrame();
        }
        EXPECT_TRUE(Graphics::HasDrawn(Page(shown)));
        shownAtLast->Destroy();
        map->Destroy();
        held.reset();
        RunFrames();
    }
}

// The pictures that only the windows opening on arrival draw are not loaded at the login, but once the town has
// loaded, and then held as the others until the arrival ends; one that no window drew goes then.
TEST_F(ArrivalPicturesTest, TheWindowsPicturesComeOnlyOnceTheTownHasLoaded) {
    tree.Write("town/Gift.template.jsonnet", R"({ children: [
        { name: 'Box', components: [{ type: 'SpriteRenderer', sprite: 'Unshown/Dot' }] },
        { name: 'Floor', components: [{ type: 'SpriteRenderer', sprite: 'Ground/Dot' }] }] })");
    Launch(Display::Window, "['Map', 'Shown']", "['Gift']");
    ShowSomething();
    ArrivalPictures::Prepare();
    ground = Find("Ground");
    ASSERT_FALSE(ground.expired());
    EXPECT_TRUE(UploadedSoon(Page(ground)));
    // Nor is a window's picture asked for with what a release gave back.
    ArrivalPictures::AskAgain();
    RunFrames(3);
    EXPECT_FALSE(StaysLoaded("Unshown"));

    EXPECT_FALSE(ArrivalPictures::WindowsOnTheirWay());
    ArrivalPictures::PrepareWindows();
    unshown = Find("Unshown");
    ASSERT_FALSE(unshown.expired());
    EXPECT_TRUE(ArrivalPictures::WindowsOnTheirWay());
    // A window waits for them for as long as it is told to at most, from the first time it asks.
    EXPECT_TRUE(ArrivalPictures::WaitForWindows(60));
    EXPECT_FALSE(ArrivalPictures::WaitForWindows(0));
    EXPECT_TRUE(UploadedSoon(Page(unshown)));
    EXPECT_FALSE(ArrivalPictures::WindowsOnTheirWay());
    EXPECT_FALSE(ArrivalPictures::WaitForWindows(60));
    EXPECT_TRUE(StaysLoaded("Unshown"));
    // Asked for once only.
    ArrivalPictures::PrepareWindows();
    ArrivalPictures::Arrived();
    EXPECT_TRUE(unshown.expired());
    ArrivalPictures::PrepareWindows();
    EXPECT_FALSE(StaysLoaded("Unshown"));
}

TEST_F(ArrivalPicturesTest, WithoutAWindowNothingIsLoaded) {
    Launch(Display::None);
    ArrivalPictures::Prepare();
    RunFrames(3);
    const std::weak_ptr<SpriteAtlas> listed = Find("Ground");
    UnloadUnused();
    EXPECT_TRUE(listed.expired());
}

} // namespace
