#include "engine/assets/BundleFile.h"
#include "engine/assets/PackageResolver.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/CameraFilters.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/backend/PicturePreparer.h"
#include "engine/scene/Template.h"
#include "engine/util/Singletons.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace test {
namespace {

using namespace engine;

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

// Frames in a window wait for the pictures that they would draw.
class HeldFramesTest : public WindowDrawingTest {
protected:
    // Runs frames until every picture is in and a frame has been drawn. Until then frames are held for as long as
    // the decoding threads take, which a loaded machine decides.
    void DrawAll() {
        GlDevice& device = engine::Singletons::Get<GlDevice>();
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while ((device.IsWaiting() || !Graphics::LastFrameShown()) && std::chrono::steady_clock::now() < end) {
            runtime->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(device.IsWaiting());
    }

    // Runs a frame that is held back for a page that cannot begin to decode before a frame has uploaded the picture
    // decoded ahead of it, which fills the decoders' allowance of memory with it; the picture stays with the caller.
    std::shared_ptr<Texture> HoldNextFrameForAPage(Color color) {
        std::shared_ptr<Texture> first = Texture::Decode({"First", Bitmap({16, 16}, Blue).EncodePng()});
        EXPECT_TRUE(AwaitDecoded(1));
        Show(Sprite::FromTexture(Texture::Decode({"Page", Bitmap({4096, 4096}, color).EncodePng()})), {0, 30})
            ->Owner()
            .SetLocalScale({0.01f, 0.01f, 1});
        return first;
    }
};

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

// A change of scene made while frames are held back for a picture, such as the level cleared while the town's
// pictures come back, gives back what the scene no longer draws, though the last frame drawn drew it, and keeps what it
// still draws.
TEST_F(HeldFramesTest, AChangeOfSceneInHeldFramesGivesBackWhatTheSceneNoLongerDraws) {
    AddCamera();
    const auto encoded = [](Color color) {
        return Sprite::FromTexture(Texture::Decode({"Picture", Bitmap({8, 8}, color).EncodePng()}));
    };
    const auto gone = Show(encoded(Red), {-30, 0});
    const auto stays = Show(encoded(Green), {30, 0});
    GlDevice& device = Singletons::Get<GlDevice>();
    DrawAll();

    const std::shared_ptr<Texture> first = HoldNextFrameForAPage(Blue);
    gone->Owner().SetActive(false);
    runtime->Frame();
    ASSERT_FALSE(Graphics::LastFrameShown());

    const std::vector<std::weak_ptr<const Texture>> released = Graphics::ReleaseUndrawnPictures();
    EXPECT_FALSE(device.HoldsPicture(*gone->GetSprite()->GetTexture()))
        << "the picture hidden in a held frame was kept";
    EXPECT_TRUE(device.HoldsPicture(*stays->GetSprite()->GetTexture()))
        << "the picture still in the scene was given back";
    // It tells what it gave back, for a scene that comes back to ask for again.
    ASSERT_EQ(released.size(), 1U);
    EXPECT_EQ(released.front().lock(), gone->GetSprite()->GetTexture());
}

// A picture given back before any draw shrank it is decoded again without its smaller copies, which a draw that shrinks
// it later has made from the picture: it looks as one that was drawn small all along.
TEST_F(HeldFramesTest, APictureGivenBackBeforeItWasDrawnSmallLooksTheSameWhenItIs) {
    AddCamera();
    const std::string png = NoisePng(7);
    // A quarter of a unit a texel: four texels a pixel, past the picture itself.
    constexpr float Small = 0.1f;
    Show(Sprite::FromTexture(Texture::Decode({"AllAlong", png})), {-30, 0})->Owner().SetLocalScale({Small, Small, 1});
    const auto later = Show(Sprite::FromTexture(Texture::Decode({"Later", png})), {30, 0});
    const Texture& picture = *later->GetSprite()->GetTexture();
    GlDevice& device = Singletons::Get<GlDevice>();
    DrawAll();
    later->Owner().SetActive(false);
    runtime->Frame();
    Graphics::ReleaseUndrawnPictures();
    ASSERT_FALSE(device.HoldsPicture(picture));

    later->Owner().SetActive(true);
    DrawAll();
    ASSERT_TRUE(device.HoldsPicture(picture));
    later->Owner().SetLocalScale({Small, Small, 1});
    DrawAll();
    // Both are 16 pixels wide, 75 pixels either side of the middle.
    const Bitmap shot = Graphics::Screenshot();
    int differing = 0;
    for (int y = 120; y < 150; ++y) {
        for (int x = 150; x < 180; ++x)
            differing += shot.Pixel(x, y) != shot.Pixel(x + 150, y);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_NE(shot.Pixel(165, 135), shot.Pixel(165, 100)) << "nothing drawn where the picture should be";
}

// A picture that a scene shows only now and then, such as the HUD's over a level's play, gives back its memory after
// the first frame that does not draw it, not while frames still draw it, and comes again when drawn; asked for ahead,
// or decided for by a release of the scene's undrawn pictures, it stays.
TEST_F(HeldFramesTest, APictureShownNowAndThenGivesBackItsMemoryOnceAFrameDoesNotDrawIt) {
    const struct {
        const char* what;
        void (*meanwhile)(const Texture&);
        bool givenBack;
    } cases[] = {
        {"nothing", [](const Texture&) {}, true},
        {"asked for ahead", [](const Texture& picture) { Graphics::PrepareAhead(picture); }, false},
        {"a release of undrawn pictures", [](const Texture&) { Graphics::ReleaseUndrawnPictures(); }, false},
    };
    AddCamera();
    GlDevice& device = Singletons::Get<GlDevice>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto now =
            Show(Sprite::FromTexture(Texture::Decode({"NowAndThen", Bitmap({8, 8}, Red).EncodePng()})), {-30, 0});
        const auto always =
            Show(Sprite::FromTexture(Texture::Decode({"Always", Bitmap({8, 8}, Green).EncodePng()})), {30, 0});
        const Texture& picture = *now->GetSprite()->GetTexture();
        DrawAll();

        Graphics::GiveBackOnceUndrawn(picture);
        runtime->Frame();
        ASSERT_TRUE(Graphics::LastFrameShown());
        EXPECT_TRUE(device.HoldsPicture(picture)) << "given back while a frame drew it";
        c.meanwhile(picture);
        now->Owner().SetActive(false);
        runtime->Frame();
        ASSERT_TRUE(Graphics::LastFrameShown());
        EXPECT_EQ(!device.HoldsPicture(picture), c.givenBack);
        EXPECT_TRUE(device.HoldsPicture(*always->GetSprite()->GetTexture())) << "gave back a picture not asked for";

        now->Owner().SetActive(true);
        DrawAll();
        EXPECT_EQ(Colors({{-75, 0}, {75, 0}}), "RG");
        // Once given back it is done with: shown again, it stays.
        now->Owner().SetActive(false);
        runtime->Frame();
        EXPECT_TRUE(device.HoldsPicture(picture)) << "given back a second time";
        now->Owner().Destroy();
        always->Owner().Destroy();
        runtime->Frame();
    }
}

// A page read ahead for a scene that does not show it, such as the belts' of a level without belts, is given back
// before its upload as well as after: whether it is still being decoded or waits for its upload, no frame uploads it,
// and it is decoded again when it is shown after all.
TEST_F(HeldFramesTest, APageGivenBackBeforeItsUploadIsNotUploaded) {
    AddCamera();
    Show(Sprite::FromTexture(Texture::FromBitmap(Bitmap({8, 8}, Green))), {30, 0});
    GlDevice& device = Singletons::Get<GlDevice>();
    DrawAll();
    for (const bool decoded : {false, true}) {
        SCOPED_TRACE(decoded ? "decoded" : "on its way");
        const std::shared_ptr<Texture> page = Texture::Decode({"Ahead", Bitmap({8, 8}, Red).EncodePng()});
        ASSERT_TRUE(Graphics::IsAwaited(*page));
        if (decoded) {
            ASSERT_TRUE(AwaitDecoded(1));
        }
        Graphics::GiveBackUndrawn(*page);
        EXPECT_FALSE(Graphics::IsAwaited(*page));
        DrawAll();
        for (int frame = 0; frame < 3; ++frame)
            runtime->Frame();
        EXPECT_FALSE(device.HoldsPicture(*page)) << "uploaded after it was given back";

        const auto shown = Show(Sprite::FromTexture(page), {-30, 0});
        DrawAll();
        EXPECT_EQ(Colors({{-75, 0}, {75, 0}}), "RG");
        shown->Owner().Destroy();
        runtime->Frame();
    }
}

// Pictures asked for in turn come the largest first, no more of them decoded at a time than asked, each next one once
// one before it has been uploaded; those loaded undecoded wait for that, and one given back before its turn is never
// asked for.
TEST_F(HeldFramesTest, PicturesAskedForInTurnAreDecodedSoManyAtATimeTheLargestFirst) {
    AddCamera();
    Show(Sprite::FromTexture(Texture::FromBitmap(Bitmap({8, 8}, Green))), {30, 0});
    DrawAll();
    const PicturePreparer& preparer = Singletons::Get<PicturePreparer>();
    const GlDevice& device = Singletons::Get<GlDevice>();
    for (const int atOnce : {1, 2}) {
        SCOPED_TRACE(atOnce);
        std::vector<std::shared_ptr<const Texture>> pictures;
        Graphics::LoadUndecoded([&] {
            for (const int side : {16, 64, 8, 32})
                pictures.push_back(Texture::Decode({"Page", Bitmap({side, side}, Red).EncodePng()}));
        });
        for (const auto& picture : pictures)
            ASSERT_FALSE(Graphics::IsAwaited(*picture) || Graphics::IsOnItsWay(*picture)) << "decoded as it was loaded";
        const std::shared_ptr<const Texture> givenBack = pictures[2];
        Graphics::PrepareForLaterInTurn(pictures, atOnce);
        Graphics::GiveBackUndrawn(*givenBack);
        EXPECT_FALSE(Graphics::IsOnItsWay(*givenBack));

        // By size, with the one given back left out.
        const std::vector<const Texture*> due{pictures[1].get(), pictures[3].get(), pictures[0].get()};
        ASSERT_TRUE(AwaitDecoded(atOnce));
        // Given the time to decode one that it should not have asked for yet.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(preparer.Decoded(), std::vector(due.begin(), due.begin() + atOnce));
        std::vector<const Texture*> uploaded;
        for (int frame = 0; frame < 500 && uploaded.size() < due.size(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_LE(preparer.Decoded().size(), static_cast<size_t>(atOnce));
            runtime->Frame();
            for (const Texture* picture : due) {
                if (device.HoldsPicture(*picture) && std::ranges::find(uploaded, picture) == uploaded.end())
                    uploaded.push_back(picture);
            }
        }
        EXPECT_EQ(uploaded, due);
        for (const Texture* picture : due)
            EXPECT_FALSE(Graphics::IsOnItsWay(*picture));
        for (int frame = 0; frame < 3; ++frame)
            runtime->Frame();
        EXPECT_FALSE(device.HoldsPicture(*givenBack)) << "asked for after it was given back";
    }
}

// A camera that owes its target, such as one on only for frames that were held, draws it with the next frame drawn,
// though it may be off by then: a change of scene meanwhile leaves that frame the pictures it will draw.
TEST_F(HeldFramesTest, AChangeOfSceneInHeldFramesKeepsWhatAnOwedTargetWillDraw) {
    AddCamera();
    const auto studio = AddCamera();
    studio->Owner().SetPosition({-2000, 0, 0});
    studio->SetTarget(RenderTexture::Create({40, 40}));
    const auto ground =
        Show(Sprite::FromTexture(Texture::Decode({"Ground", Bitmap({8, 8}, Blue).EncodePng()})), {-2000, 0});
    GlDevice& device = Singletons::Get<GlDevice>();
    DrawAll();

    const std::shared_ptr<Texture> first = HoldNextFrameForAPage(Red);
    runtime->Frame();
    ASSERT_FALSE(Graphics::LastFrameShown());
    studio->SetEnabled(false);

    Graphics::ReleaseUndrawnPictures();
    EXPECT_TRUE(device.HoldsPicture(*ground->GetSprite()->GetTexture()))
        << "given back before the frame that owes its target drew it";
}

// A target that is kept rather than drawn again still shows its pictures, which therefore outlast a change of scene.
TEST_F(HeldFramesTest, APictureInAKeptTargetKeepsItsStorage) {
    const auto studio = AddCamera();
    studio->Owner().SetPosition({-2000, 0, 0});
    studio->SetTarget(RenderTexture::Create({40, 40}));
    const auto shown =
        Show(Sprite::FromTexture(Texture::Decode({"Page", Bitmap({8, 8}, Blue).EncodePng()})), {-2000, 0});
    GlDevice& device = Singletons::Get<GlDevice>();
    DrawAll();
    for (int frame = 0; frame < 10; ++frame)
        runtime->Frame();
    EXPECT_GT(Graphics::Statistics().keptTargets, 0);
    Graphics::ReleaseUndrawnPictures();
    EXPECT_TRUE(device.HoldsPicture(*shown->GetSprite()->GetTexture())) << "given back while its target shows it";
}

// A still shows what the camera's filters made of its picture when it was taken, whatever the scene does after, and
// lets the pictures that only that camera drew be given back; let go, the camera draws the scene again.
TEST_F(HeldFramesTest, AStillShowsThePictureAsTakenAndLetsTheCamerasPicturesGo) {
    const auto town = AddCamera();
    EXPECT_FALSE(Graphics::HoldStill(*town)) << "held a camera without a filter";
    const auto blur = town->Owner().Add<BlurFilter>();
    const auto ground = Show(Sprite::FromTexture(Texture::Decode({"Ground", Bitmap({8, 8}, Red).EncodePng()})));
    ground->Owner().SetLocalScale({40, 40, 1});
    const Texture& picture = *ground->GetSprite()->GetTexture();
    GlDevice& device = Singletons::Get<GlDevice>();
    DrawAll();
    ASSERT_EQ(Colors({{0, 0}}), "R");

    ASSERT_TRUE(Graphics::HoldStill(*town));
    EXPECT_FALSE(Graphics::IsStill(*town)) << "taken before a frame was drawn";
    runtime->Frame();
    ASSERT_TRUE(Graphics::LastFrameShown());
    EXPECT_TRUE(Graphics::IsStill(*town));
    const auto over = Show(Plain(Green, {200, 200}), {}, 1);
    runtime->Frame();
    EXPECT_EQ(Colors({{0, 0}}), "R") << "the still followed the scene";

    Graphics::ReleaseUndrawnPictures();
    EXPECT_FALSE(device.HoldsPicture(picture)) << "kept for a camera that shows its still";
    runtime->Frame();
    EXPECT_TRUE(Graphics::LastFrameShown()) << "a frame of the still was held for the picture";
    EXPECT_FALSE(Graphics::IsAwaited(picture) || device.HoldsPicture(picture))
        << "a frame of the still asked for the picture again";

    // As a blur that has faded out.
    blur->SetEnabled(false);
    runtime->Frame();
    EXPECT_TRUE(Graphics::LastFrameShown() && Graphics::IsStill(*town));
    EXPECT_FALSE(Graphics::IsAwaited(picture) || device.HoldsPicture(picture)) << "asked for again once unfiltered";
    EXPECT_EQ(Colors({{0, 0}}), "R");

    Graphics::LetGoOfStill(*town);
    over->Owner().SetActive(false);
    DrawAll();
    EXPECT_FALSE(Graphics::IsStill(*town));
    EXPECT_TRUE(device.HoldsPicture(picture));
    EXPECT_EQ(Colors({{0, 0}}), "R");
}

// Until the window shows something it shows only its clear colour, and the frames before the first picture go on at
// once, as the start-up's do.
class FirstPictureTest : public WindowDrawingTest {
protected:
    static int64_t Presented() { return Window::Shown()->Presented(); }
};

// The first picture waits for what it draws, however long its decoding takes, while frames go on meanwhile; each of
// them rests a moment rather than take a core from the decoders.
TEST_F(FirstPictureTest, WaitsForWhatItDrawsWhileTheFramesBeforeItGoOn) {
    AddCamera();
    Show(Plain(Green), {-30, 0});
    const std::shared_ptr<Texture> page = Texture::Decode({"Page", Bitmap({4096, 4096}, Red).EncodePng()});
    Show(Sprite::FromTexture(page), {30, 0})->Owner().SetLocalScale({0.01f, 0.01f, 1});
    Graphics::PrepareAhead(*page);

    const int firstFrame = Time::FrameCount();
    int frames = 0;
    int held = 0;
    int awaited = 0;
    for (bool decoding = false; frames < 100000 && (frames == 0 || !Graphics::LastFrameShown()); ++frames) {
        const auto start = std::chrono::steady_clock::now();
        runtime->PacedFrame();
        if (decoding && std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1))
            ADD_FAILURE() << "a frame followed one held for the decoding without resting";
        decoding = Graphics::LastFrameAwaitedDecoding();
        held += Graphics::LastFrameShown() ? 0 : 1;
        awaited += decoding ? 1 : 0;
    }
    EXPECT_GT(awaited, 0) << "the first frame did not wait for the page being decoded";
    EXPECT_EQ(held, frames - 1) << "a frame was shown before the page was in";
    EXPECT_EQ(Time::FrameCount() - firstFrame, frames) << "a held frame did not run its logic";
    EXPECT_TRUE(Singletons::Get<GlDevice>().HoldsPicture(*page));
    EXPECT_EQ(Presented(), 1);
    EXPECT_EQ(Colors({{-75, 0}, {75, 0}}), "GR");
}

// Until something is drawn, a frame that would show the colour that the window shows already is not drawn again,
// unless the desktop may have lost it.
TEST_F(FirstPictureTest, AFrameThatWouldShowTheSameColourAgainIsNotDrawn) {
    const Handle<Camera> camera = AddCamera();
    const auto expose = [] {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&event);
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        int64_t presented;
    };
    const Step steps[] = {
        {"the first frame", [] {}, 1},
        {"the same colour", [] {}, 1},
        {"another colour", [&] { camera->SetBackground(Red); }, 2},
        {"that colour again", [] {}, 2},
        {"the window uncovered", expose, 3},
        {"something drawn", [&] { Show(Plain(Green)); }, 4},
        {"the same picture, once something is drawn", [] {}, 5},
    };
    for (const Step& step : steps) {
        step.change();
        runtime->PacedFrame();
        EXPECT_TRUE(Graphics::LastFrameShown()) << step.what;
        EXPECT_EQ(Presented(), step.presented) << step.what;
    }
    EXPECT_TRUE(Graphics::ShownAnything());
}

// A frame that leads to the first picture spends no time on a picture decoded ahead that it does not draw: the frames
// after the first picture upload it.
TEST_F(FirstPictureTest, LeavesWhatItDoesNotDrawToTheFramesAfterIt) {
    AddCamera();
    const std::shared_ptr<Texture> ahead = Texture::Decode({"Ahead", Bitmap({16, 16}, Blue).EncodePng()});
    ASSERT_TRUE(AwaitDecoded(1));
    GlDevice& device = Singletons::Get<GlDevice>();
    for (const bool drawsSomething : {false, true}) {
        if (drawsSomething)
            Show(Plain(Green));
        runtime->PacedFrame();
        EXPECT_FALSE(device.HoldsPicture(*ahead)) << "uploaded before anything was shown";
    }
    ASSERT_TRUE(Graphics::ShownAnything());
    runtime->PacedFrame();
    EXPECT_TRUE(device.HoldsPicture(*ahead)) << "not uploaded once something was shown";
}

// Until something is shown, the window need not show a loading screen on its own: the first picture waits for the
// game to have done loading, for a second at most, though its pictures are all in.
TEST_F(FirstPictureTest, WaitsForTheGameToHaveDoneLoading) {
    AddCamera();
    Show(Plain(Green));
    bool loading = true;
    Host::SetLoadingTest([&loading] { return loading; });
    for (int frame = 0; frame < 5; ++frame) {
        runtime->PacedFrame();
        EXPECT_FALSE(Graphics::LastFrameShown()) << "shown while the game was loading";
        // So the next frame goes on with the loading at once.
        EXPECT_FALSE(Graphics::LastFrameAwaitedDecoding()) << "its picture was in";
    }
    loading = false;
    runtime->PacedFrame();
    EXPECT_TRUE(Graphics::LastFrameShown());
    EXPECT_TRUE(Graphics::ShownAnything());
    EXPECT_EQ(Presented(), 1);
}

TEST_F(FirstPictureTest, ALoadThatTakesLongerIsShownAfterASecond) {
    AddCamera();
    Show(Plain(Green));
    Host::SetLoadingTest([] { return true; });
    const auto start = std::chrono::steady_clock::now();
    while (!Graphics::ShownAnything() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30))
        runtime->PacedFrame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(Graphics::ShownAnything());
    EXPECT_GE(seconds, 1.0);
    EXPECT_LT(seconds, 10.0);
}

// A window's first windows, named to the runtime, have their pictures on the way while the window opens; without a
// window nothing is decoded.
TEST_F(EngineTest, TheFirstWindowsPicturesAreDecodedWhileTheWindowOpens) {
    const TemporaryFolder package;
    const std::string window =
        Json{{"name", "Window"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Picture"}}}}}.dump();
    const std::string picture = Bitmap({16, 16}, Color{0, 0, 1, 1}).EncodePng();
    const std::string catalogue = "template\twindow\tpictures\twindow\ntexture\tpicture\tpictures\tpicture\n";
    const BundleEntry resources{"catalogue", "catalogue", TextAsset::Kind, catalogue};
    WriteFile(package.Path() / Resources::FileName, BundleFile::Encode({&resources, 1}));
    const std::vector<BundleEntry> pictures = {{"window", "window", Template::Kind, window},
                                               {"picture", "picture", Texture::Kind, picture}};
    WriteFile(package.Path() / "pictures", BundleFile::Encode(pictures));
    WriteFile(package.Path() / "settings.conf", "");

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options.package = package.Path();
    options.readAhead = [] { return std::vector<std::string>{"Window"}; };
    options.lockstep = false;
    for (const Display display : {Display::None, Display::Window}) {
        options.display = display;
        Relaunch();
        const PicturePreparer* preparer = Singletons::Find<PicturePreparer>();
        EXPECT_EQ(preparer && preparer->IsBusy(), display == Display::Window);
    }
    // The window was opened on another thread meanwhile: this one draws with its context.
    EXPECT_EQ(Graphics::Screenshot().Size(), Screen::Pixels());
}

// Frames that have nothing to show go on while the window opens, for as long as frames before the first picture may go
// unpaced; then the window is taken over all the same, and follows the desktop.
TEST_F(EngineTest, AWindowOpeningWhileNothingIsShownIsTakenOverOnceFramesArePaced) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options.display = Display::Window;
    options.readAhead = [] { return std::vector<std::string>{"Nothing"}; };
    options.lockstep = false;
    Relaunch();
    const auto start = std::chrono::steady_clock::now();
    runtime->PacedFrame();
    EXPECT_TRUE(Window::IsOpening()) << "a frame that shows nothing waited for the window";
    while (!Window::ShownIfOpen() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30))
        runtime->PacedFrame();
    EXPECT_TRUE(Window::ShownIfOpen());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// While the game loads, a frame with something to draw goes on without a window still being opened, shown to nobody as
// a held frame is; the first such frame once the loading is done waits for the window and is drawn in it.
TEST_F(EngineTest, FramesOfALoadGoOnWhileTheWindowOpens) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options.display = Display::Window;
    options.readAhead = [] { return std::vector<std::string>{"Nothing"}; };
    options.lockstep = false;
    Relaunch();
    bool loading = true;
    Host::SetLoadingTest([&loading] { return loading; });
    Node::Create("Camera")->Add<Camera>()->SetOrthographicSize(54);
    const auto renderer = Node::Create("Sprite")->Add<SpriteRenderer>();
    renderer->SetSprite(Sprite::FromTexture(Texture::FromBitmap(Bitmap({20, 20}, Color::White()))));
    for (int frame = 0; frame < 3; ++frame) {
        runtime->PacedFrame();
        EXPECT_TRUE(Window::IsOpening()) << "a frame of the load waited for the window";
        EXPECT_FALSE(Graphics::LastFrameShown()) << "a frame drawn nowhere counted as shown";
    }
    loading = false;
    runtime->PacedFrame();
    EXPECT_FALSE(Window::IsOpening());
    EXPECT_TRUE(Graphics::LastFrameShown());
    EXPECT_TRUE(Graphics::ShownAnything());
}

// A window that the other thread could not open fails where the game first asks for it, with the reason, and at every
// later look again, as the start of a run without it would have.
TEST_F(EngineTest, AWindowThatCouldNotBeOpenedFailsWhereItIsFirstAskedFor) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options.display = Display::Window;
    // Beyond what any context draws.
    options.size = {100000, 100000};
    options.readAhead = [] { return std::vector<std::string>{"Nothing"}; };
    options.lockstep = false;
    Relaunch();
    for (int look = 0; look < 2; ++look) {
        EXPECT_THAT([] { Window::Shown(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Cannot open a window")))
            << look;
    }
}

} // namespace
} // namespace test
