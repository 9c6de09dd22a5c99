#include "engine/platform/Window.h"
#include "engine/render/CameraFilters.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/backend/PicturePreparer.h"
#include "engine/scene/Template.h"
#include "engine/util/Singletons.h"

#include <GLES3/gl3.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <thread>

namespace test {

using namespace engine;

namespace {

std::shared_ptr<Sprite> Encoded(Color color) {
    const std::string png = Bitmap({20, 20}, color).EncodePng();
    return Sprite::FromTexture(Texture::Decode({"Encoded", png}));
}

// One sprite, decoded from its file when first asked for and kept, as the content keeps what it loads.
class OnePicture : public AssetResolver {
public:
    std::shared_ptr<Asset> Find(std::string_view kind, const std::string& name) override {
        if (kind != Sprite::Kind || name != "Picture")
            return nullptr;
        ++asked;
        if (!sprite)
            sprite = Encoded({0, 1, 0, 1});
        return sprite;
    }

    int asked = 0;
    std::shared_ptr<Sprite> sprite;
};

const Json PictureWindow = {{"name", "Window"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Picture"}}}}};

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

// A frame that needs a picture which no thread has begun, while the pictures decoded ahead fill their allowance of
// memory and wait for the very frame to upload them, gets it rather than wait for ever.
TEST_F(DrawingTest, AFrameNeverWaitsForAPictureThatNoThreadMayBegin) {
    PicturePreparer& preparer = Singletons::Get<PicturePreparer>();
    // Pages the size of an atlas's, so that a few fill the allowance.
    const std::array<std::string, 2> pages{Bitmap({2048, 2048}, Red).EncodePng(),
                                           Bitmap({2048, 2048}, Green).EncodePng()};
    constexpr int Count = 12;
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < Count; ++i) {
        sprites.push_back(Sprite::FromTexture(Texture::Decode({"Page", pages[i % 2]})));
        preparer.Add(*sprites.back()->GetTexture());
    }
    // As many as fit are decoded, give or take those that the threads had begun; the rest stay queued. A loaded
    // machine may leave a thread unscheduled for a while, so a pause before the second means nothing.
    size_t decoded = 0;
    for (int still = 0, wait = 0; (still < 10 || decoded < 2) && wait < 1500; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const size_t now = preparer.Decoded().size();
        still = now == decoded && now > 0 ? still + 1 : 0;
        decoded = now;
    }
    ASSERT_GE(decoded, 2U);
    ASSERT_LT(decoded, size_t{Count});
    // The queued ones are drawn, and so uploaded, first.
    for (int i = 0; i < Count; ++i)
        Show(sprites[i], {i * 9 - 50, 0}, -i)->Owner().SetLocalScale({4.0f / 2048, 4.0f / 2048, 1});
    EXPECT_EQ(Colors({{-50, 0}, {-41, 0}, {-32, 0}, {49, 0}}), "RGRG");
    EXPECT_TRUE(preparer.Decoded().empty());
}

// A template read ahead in a window has its pictures decoded by the time an instance is made, whose first frame then
// waits for nothing; without a screen nothing is read ahead.
TEST_F(DrawingTest, WithoutAScreenATemplateReadsNothingAhead) {
    const auto pictures = std::make_shared<OnePicture>();
    AssetResolver::SetCurrent(pictures);
    Template(PictureWindow).LoadAhead();
    EXPECT_EQ(pictures->asked, 0);
}

TEST_F(WindowDrawingTest, ATemplateReadAheadHasItsPicturesDecodedForItsFirstInstance) {
    AddCamera();
    Show(Plain(Red), {-30, 0});
    runtime->PacedFrame();
    ASSERT_TRUE(Graphics::ShownAnything());
    const auto pictures = std::make_shared<OnePicture>();
    AssetResolver::SetCurrent(pictures);
    const Template window(PictureWindow);
    window.LoadAhead();
    ASSERT_EQ(pictures->asked, 1);
    const PicturePreparer& preparer = Singletons::Get<PicturePreparer>();
    for (int wait = 0; wait < 500 && preparer.Decoded().empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(preparer.Decoded(), std::vector<const Texture*>{pictures->sprite->GetTexture().get()});

    const NodeHandle shown = window.Instantiate();
    EXPECT_EQ(shown->Get<SpriteRenderer>()->GetSprite(), pictures->sprite);
    runtime->PacedFrame();
    EXPECT_TRUE(Graphics::LastFrameShown());
    EXPECT_TRUE(preparer.Decoded().empty());
}

// A picture uploaded ahead of the frame that needs it outlasts a change of scene that gives back what the last frame
// did not draw; once drawn, it is given back like any other, and can be asked for ahead again.
TEST_F(DrawingTest, APictureUploadedAheadIsKeptUntilItHasBeenDrawn) {
    const std::shared_ptr<Sprite> green = Encoded(Green);
    const Texture& texture = *green->GetTexture();
    Graphics::Screenshot();
    GlDevice& device = Singletons::Get<GlDevice>();
    Singletons::Get<PicturePreparer>().Add(texture);
    for (int wait = 0; wait < 500 && !device.MakeReady(texture); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(device.IsWaiting());
    // A frame drawn without it, and then the change of scene.
    Graphics::Screenshot();
    device.ReleaseUndrawnPictures();
    EXPECT_FALSE(device.IsWaiting());

    const auto shown = Show(green);
    EXPECT_EQ(Colors({{0, 0}}), "G");
    shown->Owner().Destroy();
    RunFrames();
    Graphics::Screenshot();
    device.ReleaseUndrawnPictures();
    EXPECT_TRUE(device.IsWaiting());
    // Asked for ahead again, it comes back before any frame draws it.
    device.PrepareAhead(texture);
    for (int wait = 0; wait < 500 && device.IsWaiting(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        device.BeginFrame();
        device.UploadDecoded();
    }
    EXPECT_FALSE(device.IsWaiting());
    Show(green);
    EXPECT_EQ(Colors({{0, 0}}), "G");
}

// The smaller copies made ahead, from which a picture drawn small is sampled, come out as the device's own, whether
// they wait for the first draw that shrinks the picture or come with it, as for a picture known to be drawn smaller.
TEST_F(DrawingTest, APictureDecodedAheadLooksTheSameDrawnSmall) {
    const std::string png = NoisePng(7);
    enum class Way { OnDemand, Ahead, AheadDrawnSmaller };
    const auto small = [&](Way way) {
        const std::shared_ptr<Texture> texture = Texture::Decode({"Noise", png});
        if (way == Way::Ahead)
            Singletons::Get<PicturePreparer>().Add(*texture);
        if (way == Way::AheadDrawnSmaller) {
            GlDevice& device = Singletons::Get<GlDevice>();
            device.WillDrawSmaller(*texture);
            device.PrepareAhead(*texture);
            // Uploaded before it is drawn, as in the frames before the one that needs it.
            for (int wait = 0; wait < 500 && !device.HoldsPicture(*texture); ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                device.BeginFrame();
                device.UploadDecoded();
            }
            EXPECT_TRUE(device.HoldsPicture(*texture));
        }
        const auto shown = Show(Sprite::FromTexture(texture));
        shown->Owner().SetLocalScale({0.3f, 0.3f, 1});
        const Bitmap picture = Graphics::Screenshot();
        shown->Owner().Destroy();
        RunFrames();
        return picture;
    };
    const Bitmap onDemand = small(Way::OnDemand);
    for (const Way way : {Way::Ahead, Way::AheadDrawnSmaller}) {
        const Bitmap ahead = small(way);
        int most = 0;
        for (size_t i = 0; i < onDemand.Bytes().size(); ++i)
            most = std::max(most, std::abs(onDemand.Bytes()[i] - ahead.Bytes()[i]));
        EXPECT_LE(most, 1) << static_cast<int>(way);
    }
}

// An atlas read ahead of need, on another thread, hands none of its pages on to be decoded: each waits until it is
// asked for ahead, and then draws as the page of an atlas loaded at once.
TEST_F(WindowDrawingTest, AnAtlasReadLeavingItsPagesHasThemDecodedOnlyOnceAskedFor) {
    AddCamera();
    const std::string stored =
        SpriteAtlas::Encode(std::vector<std::string>{NoisePng(5)},
                            std::vector<SpriteAtlas::Entry>{{"Noise", 0, {.texels = {0, 0, 64, 64}}}});
    const std::shared_ptr<SpriteAtlas> loaded = SpriteAtlas::Decode({"Loaded", stored});
    const auto left = std::dynamic_pointer_cast<SpriteAtlas>(SpriteAtlas::DecodeLeavingPages({"Left", stored}));
    ASSERT_TRUE(left);
    const Texture& page = *left->Find("Noise")->GetTexture();
    EXPECT_TRUE(Graphics::IsAwaited(*loaded->Find("Noise")->GetTexture()));
    EXPECT_FALSE(Graphics::IsAwaited(page));
    Graphics::PrepareAhead(page);
    EXPECT_TRUE(Graphics::IsAwaited(page));

    const auto drawn = [&](const std::shared_ptr<SpriteAtlas>& atlas) {
        const Handle<SpriteRenderer> shown = Show(atlas->Find("Noise"));
        Bitmap picture = FrameInWindow();
        for (int frame = 0; !Graphics::LastFrameShown() && frame < 600; ++frame)
            picture = FrameInWindow();
        shown->Owner().SetActive(false);
        return picture;
    };
    const Bitmap fromLeft = drawn(left);
    const Bitmap fromLoaded = drawn(loaded);
    EXPECT_TRUE(std::ranges::equal(fromLeft.Bytes(), fromLoaded.Bytes()));
}

// Pictures asked for later, for a scene that may come, wait behind those asked for since, and are uploaded a page a
// frame, in frames that upload nothing else; one of them that a frame needs goes before the rest.
TEST_F(WindowDrawingTest, PicturesForLaterWaitBehindTheOthersUnlessAFrameNeedsOne) {
    AddCamera();
    Show(Plain(Red), {-30, 0});
    runtime->PacedFrame();
    ASSERT_TRUE(Graphics::ShownAnything());
    // Pages the size of an atlas's, so that a few fill the decoders' allowance and the rest are queued.
    const std::string page = Bitmap({2048, 2048}, Green).EncodePng();
    std::vector<std::shared_ptr<Texture>> later;
    Graphics::LoadForLater([&] {
        for (int i = 0; i < 12; ++i)
            later.push_back(Texture::Decode({"Page", page}));
    });
    const std::shared_ptr<Sprite> now = Encoded(Blue);
    GlDevice& device = Singletons::Get<GlDevice>();
    const auto uploaded = [&] {
        return std::ranges::count_if(later, [&](const auto& texture) { return device.HoldsPicture(*texture); });
    };
    // Frames without drawing, each uploading what is decoded.
    const auto frame = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto before = uploaded();
        device.BeginFrame();
        device.UploadDecoded();
        EXPECT_LE(uploaded() - before, 1);
    };
    for (int wait = 0; wait < 500 && !device.HoldsPicture(*now->GetTexture()); ++wait)
        frame();
    ASSERT_TRUE(device.HoldsPicture(*now->GetTexture()));
    EXPECT_LT(uploaded(), 6);

    // The last one is needed by a frame drawn now, which waits for it rather than for those before it.
    const Texture& needed = *later.back();
    Show(Sprite::FromTexture(later.back()), {30, 0})->Owner().SetLocalScale({0.01f, 0.01f, 1});
    for (int wait = 0; wait < 500 && !device.HoldsPicture(needed); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runtime->PacedFrame();
    }
    ASSERT_TRUE(device.HoldsPicture(needed));
    EXPECT_LT(uploaded(), 11);
    for (int wait = 0; wait < 500 && uploaded() < 12; ++wait)
        frame();
    EXPECT_EQ(uploaded(), 12);
}

// Small pictures asked for later share a frame, which takes no more of them than a full page's worth.
TEST_F(WindowDrawingTest, SmallPicturesForLaterShareAFrame) {
    AddCamera();
    Show(Plain(Red));
    runtime->PacedFrame();
    ASSERT_TRUE(Graphics::ShownAnything());
    const std::string small = Bitmap({256, 256}, Green).EncodePng();
    std::vector<std::shared_ptr<Texture>> later;
    Graphics::LoadForLater([&] {
        for (int i = 0; i < 4; ++i)
            later.push_back(Texture::Decode({"Small", small}));
    });
    const PicturePreparer& preparer = Singletons::Get<PicturePreparer>();
    for (int wait = 0; wait < 2000 && preparer.Decoded().size() < later.size(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(preparer.Decoded().size(), later.size());

    GlDevice& device = Singletons::Get<GlDevice>();
    device.BeginFrame();
    device.UploadDecoded();
    EXPECT_GE(std::ranges::count_if(later, [&](const auto& texture) { return device.HoldsPicture(*texture); }), 2);
}

// A frame drawn in the window still uploads what was decoded ahead of need, on a software rasteriser once its drawing
// has been sent off, and shows what it drew.
TEST_F(WindowDrawingTest, AFrameDrawnUploadsWhatWasDecodedAheadOfNeed) {
    AddCamera();
    Show(Plain(Red));
    runtime->PacedFrame();
    ASSERT_TRUE(Graphics::ShownAnything());
    const std::shared_ptr<Texture> ahead = Texture::Decode({"Ahead", Bitmap({256, 256}, Green).EncodePng()});
    const PicturePreparer& preparer = Singletons::Get<PicturePreparer>();
    for (int wait = 0; wait < 2000 && preparer.Decoded().empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(preparer.Decoded().size(), 1U);

    const Bitmap shown = FrameInWindow();
    EXPECT_TRUE(Graphics::LastFrameShown());
    EXPECT_TRUE(Singletons::Get<GlDevice>().HoldsPicture(*ahead));
    EXPECT_EQ(At(shown, 0, 0), Red);
}

// A picture uploaded ahead of the frame that draws it need not make a frame late: one that the frame's share has too
// little left for, judged by the uploads before it, goes first in a frame of its own.
TEST_F(WindowDrawingTest, AnUploadAheadThatWouldOutlastTheFramesShareWaitsForAFrameOfItsOwn) {
    AddCamera();
    Show(Plain(Red));
    runtime->PacedFrame();
    ASSERT_TRUE(Graphics::ShownAnything());
    // A megabyte, whose upload tells what uploading costs, and then a page 32 times its size.
    const std::shared_ptr<Texture> small = Texture::Decode({"Small", Bitmap({512, 512}, Green).EncodePng()});
    const std::shared_ptr<Texture> page = Texture::Decode({"Page", Bitmap({4096, 2048}, Blue).EncodePng()});
    const PicturePreparer& preparer = Singletons::Get<PicturePreparer>();
    for (int wait = 0; wait < 24000 && preparer.Decoded().size() < 2; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(preparer.Decoded().size(), 2);

    GlDevice& device = Singletons::Get<GlDevice>();
    device.BeginFrame();
    device.UploadDecoded();
    EXPECT_TRUE(device.HoldsPicture(*small));
    EXPECT_FALSE(device.HoldsPicture(*page)) << "uploaded in a frame that had spent part of its share";
    device.BeginFrame();
    device.UploadDecoded();
    EXPECT_TRUE(device.HoldsPicture(*page)) << "a picture larger than any frame's share was never uploaded";
}

// A picture decoded ahead and first drawn at its size lets go of its smaller copies; drawn small later, it looks as one
// drawn small at once, which samples the copies made ahead.
TEST_F(DrawingTest, APictureFirstDrawnAtItsSizeLooksTheSameWhenLaterDrawnSmall) {
    const std::string png = NoisePng(11);
    const auto small = [&](bool firstAtItsSize) {
        const std::shared_ptr<Texture> texture = Texture::Decode({"Noise", png});
        Singletons::Get<PicturePreparer>().Add(*texture);
        const auto shown = Show(Sprite::FromTexture(texture));
        if (firstAtItsSize)
            Graphics::Screenshot();
        shown->Owner().SetLocalScale({0.3f, 0.3f, 1});
        Bitmap picture = Graphics::Screenshot();
        // And again, from the copies that it now holds.
        EXPECT_TRUE(std::ranges::equal(Graphics::Screenshot().Bytes(), picture.Bytes()));
        shown->Owner().Destroy();
        RunFrames();
        return picture;
    };
    const Bitmap atOnce = small(false);
    const Bitmap later = small(true);
    EXPECT_TRUE(std::ranges::equal(later.Bytes(), atOnce.Bytes()));
}

// A picture uploaded without its smaller copies and then drawn small gets them from those stored beside it, which give
// the pixels of copies made with it; it falls back on its own bytes when they are damaged.
TEST_F(DrawingTest, APictureFirstDrawnSmallAfterItsUploadSamplesTheCopiesStoredBesideIt) {
    const std::string png = NoisePng(13);
    const auto packed = [](const std::string& file) {
        Bitmap picture = Bitmap::Decode(file);
        Premultiply(picture);
        return PackSmallerCopies(picture);
    };
    const auto small = [&](const std::optional<std::vector<std::string>>& stored) {
        std::vector<AssetData> bands;
        for (const std::string& band : stored.value_or(std::vector<std::string>{}))
            bands.push_back({"Noise", band});
        const std::shared_ptr<Texture> texture = Texture::Decode({"Noise", png}, bands);
        // Without copies unless it is known to be drawn smaller, as a window's decoders take a picture.
        Singletons::Get<PicturePreparer>().Add(*texture, false, !stored);
        const auto shown = Show(Sprite::FromTexture(texture));
        Graphics::Screenshot();
        shown->Owner().SetLocalScale({0.3f, 0.3f, 1});
        Bitmap picture = Graphics::Screenshot();
        shown->Owner().Destroy();
        RunFrames();
        return picture;
    };
    const Bitmap madeWithIt = small(std::nullopt);
    EXPECT_TRUE(std::ranges::equal(small(packed(png)).Bytes(), madeWithIt.Bytes()));
    std::vector<std::string> damaged = packed(png);
    damaged.front().resize(damaged.front().size() / 2);
    EXPECT_TRUE(std::ranges::equal(small(damaged).Bytes(), madeWithIt.Bytes()));
    // Only a software rasteriser waits for a draw that shrinks the picture: another is given them with it.
    if (IsSoftware()) {
        EXPECT_FALSE(std::ranges::equal(small(packed(NoisePng(14))).Bytes(), madeWithIt.Bytes()))
            << "the stored copies were not what the picture was sampled from";
    }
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

// In a window, a software rasteriser copies the runs at the start of a camera's list that have not changed, under an
// opaque picture over the whole view, from a picture of them: the same pixels as drawing them, and drawn again once
// they change.
TEST_F(WindowDrawingTest, RunsThatStayAsTheyWereAreCopiedWithTheSamePixels) {
    if (!IsSoftware())
        GTEST_SKIP() << "runs are kept only by a software rasteriser";
    // A unit a pixel.
    AddCamera()->SetOrthographicSize(static_cast<float>(Screen::Pixels().y) / 2);
    const auto backdrop = Show(Plain(Red, {4, 4}), {}, 0);
    backdrop->Owner().SetLocalScale({130, 80, 1});
    const auto still = Show(Plain(Green), {-40, 0}, 1);
    const auto moving = Show(Plain({0, 0, 0.5f, 0.5f}), {40, 0}, 2);
    Graphics::Screenshot();
    const Bitmap drawn = Graphics::Screenshot();
    EXPECT_EQ(Graphics::Statistics().keptRuns, 0);

    // The run that moves is drawn over the copy of those under it, wherever it goes.
    for (const float x : {20.0f, 40.0f}) {
        moving->Owner().SetLocalPosition({x, 0, 0});
        EXPECT_EQ(Colors({{-40, 0}, {x, 0}, {0, 30}}), "G?R");
        EXPECT_EQ(Graphics::Statistics().keptRuns, 2);
    }
    EXPECT_TRUE(std::ranges::equal(Graphics::Screenshot().Bytes(), drawn.Bytes()));

    // A kept run that changes is drawn again, and kept again once it has stayed as it is for a moment, not at once:
    // a piece that stops only for a moment would have the kept ones drawn aside again twice.
    still->Owner().SetLocalPosition({-40, 30, 0});
    EXPECT_EQ(Colors({{-40, 0}, {-40, 30}}), "RG");
    EXPECT_EQ(Graphics::Statistics().keptRuns, 1);
    int frames = 0;
    for (; frames < 30 && Graphics::Statistics().keptRuns < 3; ++frames)
        EXPECT_EQ(Colors({{-40, 0}, {-40, 30}}), "RG");
    EXPECT_EQ(Graphics::Statistics().keptRuns, 3);
    EXPECT_GT(frames, 2);
    EXPECT_LE(frames, 12);

    // Without an opaque picture over all of the view nothing is kept.
    backdrop->Owner().SetLocalScale({20, 20, 1});
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Colors({{-40, 30}, {90, 50}}), "G.");
        EXPECT_EQ(Graphics::Statistics().keptRuns, 0);
    }
}

// In a frame drawn to the window, a software rasteriser leaves out what a picture drawn later covers whole with texels
// that let nothing through, as the curtain between town and level does: the cameras before it, and the runs before it
// in its own camera's list. The window shows what it would show with them drawn, and what was left out still counts as
// drawn for a change of scene; a picture drawn for the first time is drawn under it. Where what it samples of the
// picture lets something through, all is drawn.
TEST_F(WindowDrawingTest, WhatAPictureCoversWholeIsLeftOut) {
    if (!IsSoftware())
        GTEST_SKIP() << "only a software rasteriser leaves out what is covered";
    const Vec2Int size = Screen::Pixels();
    constexpr int OverLayer = 1;
    const auto below = AddCamera();
    below->SetLayerMask(1U << 0);
    below->SetOrthographicSize(static_cast<float>(size.y) / 2);
    const auto over = AddCamera();
    over->SetDepth(1);
    over->SetLayerMask(1U << OverLayer);
    over->SetClearMode(ClearMode::Nothing);
    over->SetOrthographicSize(static_cast<float>(size.y) / 2);
    const auto under = Show(Encoded(Green), {-40, 0});
    const auto before = Show(Encoded(Blue), {40, 0});
    // Opaque but for its first and last four rows, which lie out of sight at four times the view's height.
    Bitmap awning({16, 16}, Color::White());
    for (const int row : {0, 1, 2, 3, 12, 13, 14, 15}) {
        for (int x = 0; x < awning.Width(); ++x)
            awning.SetPixel(x, row, Color::Clear());
    }
    const auto cover = Show(Sprite::FromTexture(Texture::FromBitmap(awning)), {}, 1);
    cover->Owner().SetLocalScale({static_cast<float>(size.x) / 8, static_cast<float>(size.y) / 4, 1});
    const auto star = Show(Plain(Red, {10, 10}), {0, 0}, 2);
    for (const NodeHandle& node : {before->GetNode(), cover->GetNode(), star->GetNode()})
        node->SetLayer(OverLayer);
    // The frame after the one that uploads what it draws: a picture is known to let nothing through once it is there.
    const auto shown = [&](bool covering) {
        cover->Owner().SetActive(covering);
        FrameInWindow();
        for (int frame = 0; frame < 500 && !Graphics::LastFrameShown(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            FrameInWindow();
        }
        return FrameInWindow();
    };
    const auto at = [&](const Bitmap& picture, int x, int y) { return picture.Pixel(size.x / 2 + x, size.y / 2 + y); };
    // Both drawn, so that a release would give them back once a frame no longer draws them.
    const Bitmap bare = shown(false);
    ASSERT_EQ(at(bare, -40, 0), Green);
    ASSERT_EQ(at(bare, 40, 0), Blue);
    ASSERT_EQ(Graphics::Statistics().covered, 0);

    const Bitmap covered = shown(true);
    EXPECT_EQ(Graphics::Statistics().covered, 2);
    EXPECT_EQ(at(covered, -40, 0), Color::White());
    EXPECT_EQ(at(covered, 0, 0), Red);
    EXPECT_TRUE(Graphics::ReleaseUndrawnPictures().empty());
    under->Owner().SetActive(false);
    before->Owner().SetActive(false);
    EXPECT_TRUE(std::ranges::equal(shown(true).Bytes(), covered.Bytes()));
    under->Owner().SetActive(true);
    before->Owner().SetActive(true);

    // A picture that has not been drawn since its upload is drawn under the cover, once.
    const Texture& fresh = *Show(Encoded(Red), {0, 40})->GetSprite()->GetTexture();
    for (int frame = 0; frame < 500 && !Graphics::HasDrawn(fresh); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        FrameInWindow();
    }
    ASSERT_TRUE(Graphics::HasDrawn(fresh));
    EXPECT_EQ(Graphics::Statistics().covered, 0);
    FrameInWindow();
    EXPECT_EQ(Graphics::Statistics().covered, 2);

    // Raised until its last clear rows come into sight, over the squares, it covers nothing whole.
    cover->Owner().SetLocalPosition({0, static_cast<float>(size.y) * 1.6f, 0});
    const Bitmap raised = shown(true);
    EXPECT_EQ(Graphics::Statistics().covered, 0);
    EXPECT_EQ(at(raised, -40, 0), Green);
    EXPECT_EQ(at(raised, 40, 0), Blue);
}

// With fewer lines the frames are drawn in one picture, over which the kept runs are copied again only where the frame
// before drew: whatever moved away, however many things did, leaves nothing behind.
TEST_F(WindowDrawingTest, KeptRunsAreCopiedAgainWhereTheFrameBeforeDrewOverThem) {
    if (!IsSoftware())
        GTEST_SKIP() << "runs are kept only by a software rasteriser";
    const Vec2Int size = Screen::Pixels();
    Graphics::LimitHeight(size.y / 2);
    // As in a level: a camera that only clears, under one that draws, a unit a pixel of the window.
    AddCamera()->SetLayerMask(0);
    const auto seeing = AddCamera();
    seeing->SetDepth(1);
    seeing->SetOrthographicSize(static_cast<float>(size.y) / 2);
    seeing->SetClearMode(ClearMode::Nothing);
    Show(Plain(Red, {4, 4}))->Owner().SetLocalScale({130, 80, 1});
    Show(Plain(Green), {-200, 100}, 1);
    // More squares than the boxes that are kept apart, each a picture of its own.
    std::vector<Handle<SpriteRenderer>> squares;
    const auto x = [](size_t square) { return -180 + 15 * static_cast<int>(square); };
    for (size_t square = 0; square < 24; ++square)
        squares.push_back(Show(Plain(Blue, {8, 8}), {x(square), -60}, 2));
    const auto at = [&](const Bitmap& picture, int px, int py) {
        return picture.Pixel(size.x / 2 + px, size.y / 2 + py);
    };
    int kept = 0;
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const int y = frame % 2 ? 60 : -60;
        for (size_t square = 0; square < squares.size(); ++square)
            squares[square]->Owner().SetLocalPosition({static_cast<float>(x(square)), static_cast<float>(y), 0});
        const Bitmap picture = FrameInWindow();
        kept = std::max(kept, Graphics::Statistics().keptRuns);
        for (size_t square = 0; square < squares.size(); ++square) {
            EXPECT_EQ(at(picture, x(square), y), Blue) << square;
            EXPECT_EQ(at(picture, x(square), -y), Red) << square;
        }
        EXPECT_EQ(at(picture, -200, 100), Green);
    }
    EXPECT_EQ(kept, 2);
}

// A red backdrop, a green square that stays and a blue one that moves away and back, drawn to the window itself,
// which stands the other way up, until the frames copy the backdrop and the green square.
class KeptRunsInTheWindowTest : public WindowDrawingTest {
protected:
    void SetUp() override {
        if (!IsSoftware())
            GTEST_SKIP() << "runs are kept only by a software rasteriser";
        AddCamera()->SetOrthographicSize(static_cast<float>(Screen::Pixels().y) / 2);
        Show(Plain(Red, {4, 4}))->Owner().SetLocalScale({130, 80, 1});
        Show(Plain(Green), {-40, 30}, 1);
        const auto moving = Show(Plain(Blue), {40, 0}, 2);
        FrameInWindow();
        drawn = FrameInWindow();
        ASSERT_EQ(Graphics::Statistics().keptRuns, 0);
        moving->Owner().SetLocalPosition({40, -30, 0});
        FrameInWindow();
        moving->Owner().SetLocalPosition({40, 0, 0});
        copied = FrameInWindow();
        ASSERT_EQ(Graphics::Statistics().keptRuns, 2);
    }

    const Vec2Int size = Screen::Pixels();
    // Before anything was kept, and once the two runs are.
    Bitmap drawn;
    Bitmap copied;
};

TEST_F(KeptRunsInTheWindowTest, RunsCopiedIntoTheWindowStandTheRightWayUp) {
    EXPECT_TRUE(std::ranges::equal(copied.Bytes(), drawn.Bytes()));
    // Read from the bottom row up: the green square stands above the middle.
    EXPECT_EQ(copied.Pixel(size.x / 2 - 40, size.y / 2 + 30), Green);
    EXPECT_EQ(copied.Pixel(size.x / 2 - 40, size.y / 2 - 30), Red);
}

// A screenshot taken while the window's frames copy kept runs shows them as the window does, and the window's frames
// after it copy them the right way up still.
TEST_F(KeptRunsInTheWindowTest, AScreenshotBetweenFramesThatKeepRunsShowsThemTheRightWayUp) {
    const Bitmap shot = Graphics::Screenshot();
    // A screenshot reads from the top row down, the window from the bottom up.
    EXPECT_EQ(shot.Pixel(size.x / 2 - 40, size.y / 2 - 30), Green);
    EXPECT_EQ(shot.Pixel(size.x / 2 - 40, size.y / 2 + 30), Red);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            ASSERT_EQ(shot.Pixel(x, y), copied.Pixel(x, size.y - 1 - y)) << x << "," << y;
    }
    const Bitmap after = FrameInWindow();
    EXPECT_TRUE(std::ranges::equal(after.Bytes(), copied.Bytes()));
}

// In a window wider than the widest picture, the runs are copied to where the picture stands between its bars.
TEST_F(WindowDrawingTest, RunsCopiedBesideBarsLandWhereThePictureStands) {
    if (!IsSoftware())
        GTEST_SKIP() << "runs are kept only by a software rasteriser";
    Reopen({800, 270});
    ASSERT_FALSE(Window::Shown()->PictureFills());
    AddCamera()->SetOrthographicSize(static_cast<float>(Screen::Pixels().y) / 2);
    Show(Plain(Red, {4, 4}))->Owner().SetLocalScale({200, 80, 1});
    Show(Plain(Green), {-40, 30}, 1);
    const auto moving = Show(Plain(Blue), {40, 0}, 2);
    const auto window = [&] {
        runtime->Frame();
        Bitmap picture(options.size);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, options.size.x, options.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes().data());
        return picture;
    };
    window();
    const Bitmap drawn = window();
    ASSERT_EQ(Graphics::Statistics().keptRuns, 0);
    moving->Owner().SetLocalPosition({40, -30, 0});
    window();
    moving->Owner().SetLocalPosition({40, 0, 0});
    const Bitmap copied = window();
    ASSERT_EQ(Graphics::Statistics().keptRuns, 2);
    EXPECT_TRUE(std::ranges::equal(copied.Bytes(), drawn.Bytes()));
    EXPECT_EQ(copied.Pixel(options.size.x / 2 - 40, options.size.y / 2 + 30), Green);
    EXPECT_EQ(copied.Pixel(2, options.size.y / 2), Color::Black()) << "the bar";
}

// The window has no stencil: what masks draw straight on it is drawn on a picture of it, which then covers it, with
// the same pixels as a picture drawn with a stencil of its own. Frames without masks draw on the window itself.
TEST_F(WindowDrawingTest, MasksDrawnOnTheWindowCutAsOnAPicture) {
    GLint stencil = GL_NONE;
    Graphics::Screenshot();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &stencil);
    if (IsSoftware()) {
        EXPECT_EQ(stencil, GL_NONE);
    }

    AddCamera()->SetOrthographicSize(static_cast<float>(Screen::Pixels().y) / 2);
    Show(Plain({0.2f, 0.4f, 0.6f, 1}, {4, 4}))->Owner().SetLocalScale({100, 60, 1});
    const auto mask = Node::Create("Mask")->Add<SpriteMask>();
    mask->SetSize({40, 200});
    Show(Plain(Red, {120, 20}), {0, 30}, 1)->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    const auto outside = Show(Plain({0, 1, 0, 0.5f}, {120, 20}), {0, 0}, 2);
    outside->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    Show(Plain(Blue, {120, 20}), {0, -30}, 3);

    const Vec2Int size = Screen::Pixels();
    const auto sameAsPicture = [&] {
        const Bitmap window = FrameInWindow();
        const Bitmap picture = Graphics::Screenshot();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (window.Pixel(x, size.y - 1 - y) != picture.Pixel(x, y))
                    return false;
            }
        }
        return true;
    };
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_TRUE(sameAsPicture());
    const Bitmap window = FrameInWindow();
    const auto at = [&](int x, int y) { return window.Pixel(size.x / 2 + x, size.y / 2 + y); };
    EXPECT_EQ(at(0, 30), Red);
    EXPECT_EQ(at(40, 30), at(-45, 50));
    EXPECT_NE(at(40, 30), Red);
    EXPECT_NE(at(40, 0), at(0, 0));
    EXPECT_EQ(at(40, -30), Blue);

    mask->SetEnabled(false);
    outside->SetMaskInteraction(MaskInteraction::None);
    EXPECT_TRUE(sameAsPicture());
}

// The picture that masks drawn on the window are lent is work of the frame, which a filter's picture of the window's
// size takes in the frames that filter the camera: one picture for both, and the masks cut as before after it.
TEST_F(WindowDrawingTest, MasksOnTheWindowAndAFilteredCameraShareOnePictureOfItsSize) {
    const auto seeing = AddCamera();
    seeing->SetOrthographicSize(static_cast<float>(Screen::Pixels().y) / 2);
    Show(Plain({0.2f, 0.4f, 0.6f, 1}, {4, 4}))->Owner().SetLocalScale({100, 60, 1});
    Node::Create("Mask")->Add<SpriteMask>()->SetSize({40, 200});
    Show(Plain(Red, {120, 20}), {0, 30}, 1)->SetMaskInteraction(MaskInteraction::VisibleInsideMask);

    const Vec2Int size = Screen::Pixels();
    const int64_t all = static_cast<int64_t>(size.x) * size.y;
    const Bitmap first = FrameInWindow();
    EXPECT_EQ(Graphics::Statistics().workPixels, all);
    const auto twirl = seeing->Owner().Add<TwirlFilter>();
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_FALSE(std::ranges::equal(FrameInWindow().Bytes(), first.Bytes()));
        EXPECT_EQ(Graphics::Statistics().workPixels, all);
    }
    twirl->SetEnabled(false);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(std::ranges::equal(FrameInWindow().Bytes(), first.Bytes()));
        EXPECT_EQ(Graphics::Statistics().workPixels, all);
    }
    const Bitmap picture = Graphics::Screenshot();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            ASSERT_EQ(first.Pixel(x, size.y - 1 - y), picture.Pixel(x, y));
    }
}

// A frame drawn with fewer lines than the window has draws a camera with a filter with those lines too, rather than
// with all of the window's and then squeezed into them: the same pixels as the camera without its filter.
// Masks drawn on the window over runs kept from earlier frames, which the window shows copied from their picture, cut
// as when everything was drawn: frames that move the same sprites back and forth show the same pixels once runs are
// kept as they did before.
TEST_F(WindowDrawingTest, MasksDrawnOverKeptRunsCutAsWithoutThem) {
    if (!IsSoftware())
        GTEST_SKIP() << "runs are kept only by a software rasteriser";
    AddCamera()->SetOrthographicSize(static_cast<float>(Screen::Pixels().y) / 2);
    Show(Plain({0.2f, 0.4f, 0.6f, 1}, {4, 4}))->Owner().SetLocalScale({400, 300, 1});
    Show(Plain(Green), {-60, 30}, 1);
    const auto before = Show(Plain({1, 1, 0, 0.5f}, {30, 30}), {0, 0}, 2);
    const auto mask = Node::Create("Mask")->Add<SpriteMask>();
    mask->SetSize({40, 200});
    mask->SetBackSortingOrder(2);
    mask->SetFrontSortingOrder(3);
    const auto inside = Show(Plain(Red, {120, 20}), {0, 30}, 3);
    inside->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    const auto after = Show(Plain(Blue, {20, 20}), {0, -30}, 4);

    std::vector<Bitmap> drawn;
    for (int frame = 0; frame < 16; ++frame) {
        for (const auto& moving : {before, inside, after})
            moving->Owner().SetLocalPosition(moving->Owner().LocalPosition() + Vec3(frame % 2 ? 3 : -3, 0, 0));
        drawn.push_back(FrameInWindow());
        if (frame < 2)
            EXPECT_EQ(Graphics::Statistics().keptRuns, 0);
        else
            EXPECT_EQ(Graphics::Statistics().keptRuns, 2) << "frame " << frame;
    }
    for (size_t frame = 2; frame < drawn.size(); ++frame)
        EXPECT_TRUE(std::ranges::equal(drawn[frame].Bytes(), drawn[frame % 2].Bytes())) << "frame " << frame;
    // The masked sprite shows inside the mask only.
    const Vec2Int size = Screen::Pixels();
    EXPECT_EQ(drawn.back().Pixel(size.x / 2, size.y / 2 + 30), Red);
    EXPECT_NE(drawn.back().Pixel(size.x / 2 + 40, size.y / 2 + 30), Red);
}

TEST_F(WindowDrawingTest, AFilteredCameraIsDrawnWithTheLinesOfTheFrame) {
    const Vec2Int size = Screen::Pixels();
    Graphics::LimitHeight(size.y / 2);
    // A unit a pixel of the window; the square's edges fall in the middle of the fewer lines' pixels.
    const auto seeing = AddCamera();
    seeing->SetOrthographicSize(static_cast<float>(size.y) / 2);
    Show(Plain(Red), {1, 1});
    const auto window = [&] { return FrameInWindow(); };
    const Bitmap plain = window();
    // Leaves the picture as it is.
    seeing->Owner().Add<SaturationFilter>();
    EXPECT_TRUE(std::ranges::equal(window().Bytes(), plain.Bytes()));
    // All of the window's lines give another picture, so the lines are what the test tells apart.
    Graphics::LimitHeight(size.y);
    EXPECT_FALSE(std::ranges::equal(window().Bytes(), plain.Bytes()));
}

// In a frame drawn with fewer lines, a blurred camera under another is drawn in the frame's own picture, which the
// blur reads whole before it draws there again: the same pixels as through a picture of its own, which is not kept.
TEST_F(WindowDrawingTest, ABlurredCameraIsDrawnInTheFramesOwnPicture) {
    const Vec2Int size = Screen::Pixels();
    Graphics::LimitHeight(size.y / 2);
    const auto blurred = AddCamera();
    blurred->SetOrthographicSize(static_cast<float>(size.y) / 2);
    blurred->SetLayerMask(1);
    Show(Plain(Red), {-60, 0})->Owner().SetLocalScale({2, 2, 1});
    const auto sharp = AddCamera();
    sharp->SetDepth(1);
    sharp->SetOrthographicSize(static_cast<float>(size.y) / 2);
    sharp->SetClearMode(ClearMode::Nothing);
    sharp->SetLayerMask(2);
    Show(Plain(Green), {60, 0})->Owner().SetLayer(1);
    const auto window = [&] { return FrameInWindow(); };
    const int64_t frame = static_cast<int64_t>(size.x / 2) * (size.y / 2);

    // A filter before the blur that leaves the picture as it is has the camera drawn in a picture of its own.
    const auto unchanged = blurred->Owner().Add<SaturationFilter>();
    blurred->Owner().Add<BlurFilter>();
    const Bitmap apart = window();
    EXPECT_GE(Graphics::Statistics().workPixels, 2 * frame);
    unchanged->SetEnabled(false);
    for (int frames = 0; frames < 2; ++frames) {
        const Bitmap shared = window();
        EXPECT_TRUE(std::ranges::equal(shared.Bytes(), apart.Bytes()));
    }
    // What the pictures apart were kept in is let go once not wanted for a while.
    for (int frames = 0; frames < 70; ++frames)
        runtime->Frame();
    EXPECT_LT(Graphics::Statistics().workPixels, 2 * frame);
    const Bitmap shared = window();
    EXPECT_TRUE(std::ranges::equal(shared.Bytes(), apart.Bytes()));
    EXPECT_EQ(shared.Pixel(size.x / 2 + 60, size.y / 2), Green);
}

// Work kept at one size of frame is let go as soon as the frames have another, as when the pace keeper changes the
// lines, and a still keeps only its own picture: it stands in for the one that its camera would be drawn in.
TEST_F(WindowDrawingTest, TheWorkOfAFrameKeepsOnlyWhatFramesOfItsSizeUse) {
    const Vec2Int size = Screen::Pixels();
    const auto town = AddCamera();
    town->SetOrthographicSize(static_cast<float>(size.y) / 2);
    Show(Plain(Red), {-60, 0})->Owner().SetLocalScale({2, 2, 1});
    const auto window = [&] { return FrameInWindow(); };
    Graphics::LimitHeight(size.y / 2);
    window();
    EXPECT_EQ(Graphics::Statistics().workPixels, static_cast<int64_t>(size.x / 2) * (size.y / 2));
    Graphics::LimitHeight(size.y);
    window();
    EXPECT_EQ(Graphics::Statistics().workPixels, 0);

    const int64_t all = static_cast<int64_t>(size.x) * size.y;
    town->Owner().Add<BlurFilter>();
    window();
    ASSERT_GE(Graphics::Statistics().workPixels, all);
    ASSERT_TRUE(Graphics::HoldStill(*town));
    window();
    ASSERT_TRUE(Graphics::IsStill(*town));
    const Bitmap still = window();
    // The still, and the blur's smaller pictures.
    EXPECT_LT(Graphics::Statistics().workPixels, 2 * all);
    EXPECT_EQ(still.Pixel(size.x / 2 - 60, size.y / 2), Red);
}

// While a picture given back is still held, each frame looks through what it draws for pictures on their way and
// draws from what that filled: the scene as it stands in that frame, at the frame's lines.
TEST_F(WindowDrawingTest, FramesThatLookForPicturesOnTheirWayDrawTheSceneAsItStands) {
    const Vec2Int size = Screen::Pixels();
    AddCamera()->SetOrthographicSize(static_cast<float>(size.y) / 2);
    const auto given = Show(Encoded(Blue), {0, 60});
    GlDevice& device = Singletons::Get<GlDevice>();
    for (int frame = 0; frame < 1000 && (device.IsWaiting() || !Graphics::LastFrameShown()); ++frame) {
        runtime->Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    given->Owner().SetActive(false);
    FrameInWindow();
    device.ReleaseUndrawnPictures();
    ASSERT_TRUE(device.IsWaiting());

    const auto square = Show(Plain(Red), {-60, 0});
    for (const int lines : {size.y, size.y / 2}) {
        Graphics::LimitHeight(lines);
        for (const int x : {-60, 60, -60}) {
            square->Owner().SetLocalPosition({static_cast<float>(x), 0, 0});
            const Bitmap picture = FrameInWindow();
            ASSERT_TRUE(Graphics::LastFrameShown());
            EXPECT_EQ(picture.Pixel(size.x / 2 + x, size.y / 2), Red) << lines << " lines, at " << x;
            EXPECT_NE(picture.Pixel(size.x / 2 - x, size.y / 2), Red) << lines << " lines, at " << x;
        }
    }
    EXPECT_TRUE(device.IsWaiting()) << "frames stopped looking, and the test no longer shows anything";
}

#ifdef __GLIBC__
// A blur drawn frame after frame keeps a software rasteriser's batches of work busy, and the idle ones then hold the
// pictures that they drew with: the pictures let go once the blur stops are freed all the same by the next frame.
// Freed, not handed back: a block that the tests before this one left free in a heap is taken in place of new mapped
// memory, so the memory in use is what tells, wherever it lies.
TEST_F(WindowDrawingTest, PicturesLetGoAfterABlurAreFreedByTheNextFrame) {
    if (!IsSoftware())
        GTEST_SKIP() << "the batches are a software rasteriser's";
    Reopen({1920, 1080});
    const Vec2Int size = Screen::Pixels();
    const auto blurred = AddCamera();
    blurred->SetOrthographicSize(static_cast<float>(size.y) / 2);
    Show(Plain({0.2f, 0.4f, 0.6f, 1}, {4, 4}))->Owner().SetLocalScale({400, 250, 1});
    const auto blur = blurred->Owner().Add<BlurFilter>();
    for (int frame = 0; frame < 10; ++frame)
        runtime->Frame();
    blur->SetEnabled(false);
    runtime->Frame();
    const auto inUse = [] {
        const struct mallinfo2 heaps = mallinfo2();
        return heaps.uordblks + heaps.hblkhd;
    };
    const size_t before = inUse();
    ASSERT_GE(Graphics::Statistics().workPixels, static_cast<int64_t>(size.x) * size.y);
    // As on a change of scene: what the blur kept goes at once.
    Graphics::ReleaseUndrawnPictures();
    runtime->Frame();
    EXPECT_EQ(Graphics::Statistics().workPixels, 0);
    const size_t picture = static_cast<size_t>(size.x) * size.y * Bitmap::BytesPerPixel;
    EXPECT_GE(before - std::min(before, inUse()), picture);
}
#endif

// A frame drawn with fewer lines leaves out the clears that what follows covers, and only those: under a first camera
// that clears nothing, the picture is cleared still, and what an earlier frame drew there does not stay.
TEST_F(WindowDrawingTest, FewerLinesStartFromBlackUnderACameraThatClearsNothing) {
    const Vec2Int size = Screen::Pixels();
    Graphics::LimitHeight(size.y / 2);
    const auto seeing = AddCamera();
    seeing->SetOrthographicSize(static_cast<float>(size.y) / 2);
    seeing->SetClearMode(ClearMode::Nothing);
    const auto square = Show(Plain(Red), {-60, 0});
    const auto window = [&] { return FrameInWindow(); };
    const auto at = [&](const Bitmap& picture, int x) { return picture.Pixel(size.x / 2 + x, size.y / 2); };
    EXPECT_EQ(at(window(), -60), Red);
    square->Owner().SetLocalPosition({60, 0, 0});
    for (int frame = 0; frame < 3; ++frame) {
        const Bitmap picture = window();
        EXPECT_EQ(at(picture, -60), Color::Black());
        EXPECT_EQ(at(picture, 60), Red);
    }
}

// The picture that a filtered camera is drawn in starts black too, though its clear waits for what would see it: what
// the camera drew there in the frame before does not stay.
TEST_F(WindowDrawingTest, AFilteredCameraThatClearsNothingStartsFromBlack) {
    const Vec2Int size = Screen::Pixels();
    const auto seeing = AddCamera();
    seeing->SetOrthographicSize(static_cast<float>(size.y) / 2);
    seeing->SetClearMode(ClearMode::Nothing);
    // Leaves the picture as it is.
    seeing->Owner().Add<SaturationFilter>();
    const auto square = Show(Plain(Red), {-60, 0});
    const auto at = [&](const Bitmap& picture, int x) { return picture.Pixel(size.x / 2 + x, size.y / 2); };
    for (const int lines : {size.y, size.y / 2}) {
        SCOPED_TRACE(testing::Message() << lines << " lines");
        Graphics::LimitHeight(lines);
        for (const int x : {-60, 60, -60}) {
            square->Owner().SetLocalPosition({static_cast<float>(x), 0, 0});
            const Bitmap picture = FrameInWindow();
            EXPECT_EQ(at(picture, x), Red) << "at " << x;
            EXPECT_EQ(at(picture, -x), Color::Black()) << "at " << x;
        }
    }
}

// A camera that only clears, as the backdrop's does, has its clear made by the first camera that draws after it, or
// at the end of the frame when none does: it is left out only under kept runs that cover all of it.
TEST_F(WindowDrawingTest, ACameraThatOnlyClearsStillClearsUnderWhatIsNotKept) {
    const Vec2Int size = Screen::Pixels();
    const auto backdrop = AddCamera();
    backdrop->SetLayerMask(0);
    backdrop->SetBackground(Blue);
    const auto seeing = AddCamera();
    seeing->SetDepth(1);
    seeing->SetOrthographicSize(static_cast<float>(size.y) / 2);
    seeing->SetClearMode(ClearMode::Nothing);
    const auto square = Show(Plain(Red), {-60, 0});
    const auto window = [&] { return FrameInWindow(); };
    const auto at = [&](const Bitmap& picture, int x) { return picture.Pixel(size.x / 2 + x, size.y / 2); };
    for (const int lines : {size.y, size.y / 2}) {
        SCOPED_TRACE(testing::Message() << lines << " lines");
        Graphics::LimitHeight(lines);
        square->Owner().SetActive(true);
        for (int frame = 0; frame < 3; ++frame) {
            const Bitmap picture = window();
            EXPECT_EQ(at(picture, -60), Red);
            EXPECT_EQ(at(picture, 60), Blue);
        }
        // With nothing drawn after it.
        square->Owner().SetActive(false);
        EXPECT_EQ(at(window(), -60), Blue);
    }
}

// The same under a still of a camera that has gone off its filters: drawn over the clear, not cleared away after.
TEST_F(WindowDrawingTest, ACameraThatOnlyClearsIsClearedUnderAStill) {
    const auto backdrop = AddCamera();
    backdrop->SetLayerMask(0);
    backdrop->SetBackground(Blue);
    const auto town = AddCamera();
    town->SetDepth(1);
    town->SetClearMode(ClearMode::Nothing);
    const auto blur = town->Owner().Add<BlurFilter>();
    // Wide enough that the blur leaves its middle as it is.
    Show(Plain(Red), {-55, 0})->Owner().SetLocalScale({4, 4, 1});
    runtime->Frame();
    ASSERT_TRUE(Graphics::HoldStill(*town));
    for (const bool filtered : {true, false}) {
        SCOPED_TRACE(filtered ? "filtered" : "its filter gone off");
        blur->SetEnabled(filtered);
        for (int frame = 0; frame < 3; ++frame)
            runtime->Frame();
        ASSERT_TRUE(Graphics::IsStill(*town));
        EXPECT_EQ(Colors({{-55, 0}, {55, 0}}), "RB");
    }
}

} // namespace test
