/*
 * Puts small scenes before a camera, draws them, and checks pixels, draw call and triangle counts,
 * and logged lines. The fixture makes a unit a pixel with the origin in the middle and y upwards,
 * so a test point is a place in the scene and on the screen at once. Colors draws the scene anew
 * at every call, so a change to a node shows in the next string, and Graphics::Statistics is read
 * after such a draw. Scenes for a render texture stand at x = -2000, far outside the 192 units the
 * main camera sees. The last two tests work on ScratchTextures directly, with no scene.
 */
#include "engine/render/DrawingTest.h"

#include "engine/platform/Window.h"
#include "engine/render/CameraFilters.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shaders.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/backend/FilterPasses.h"
#include "engine/util/Singletons.h"

namespace test {

using namespace engine;

namespace {

// A renderer whose drawing is a callback, so that a test can give raw DrawList commands from
// within the ordinary drawing of the scene.
class Sketch : public Renderer {
public:
    explicit Sketch(std::function<void(DrawList&)> draw) : m_draw(std::move(draw)) {}
    void Draw(DrawList& list) override { m_draw(list); }

private:
    std::function<void(DrawList&)> m_draw;
};

class MaterialFilter : public CameraFilter {
public:
    explicit MaterialFilter(Material material) : m_material(std::move(material)) {}
    void Apply(FilterChain& chain) override { chain.Draw(m_material); }

private:
    Material m_material;
};

// Row 0 is the top of the picture as shown on a sprite, while y in the scene grows upwards.
std::shared_ptr<Texture> Painted(Vec2Int size, const std::function<Color(int, int)>& colorAt) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            bitmap.SetPixel(x, y, colorAt(x, y));
    }
    return Texture::FromBitmap(std::move(bitmap));
}

// Red and green above, blue and white below.
std::shared_ptr<Texture> Quarters() {
    return Painted({20, 20}, [](int x, int y) {
        return y < 10 ? Color(x < 10 ? Color{1, 0, 0} : Color{0, 1, 0}) : x < 10 ? Color{0, 0, 1} : Color::White();
    });
}

// Upper left, upper right, lower left, lower right, each 5 units from the middle and so well
// inside its quarter of a 20 by 20 picture. The list is initialised straight from braces, which
// keeps its array alive as long as the list itself.
const std::initializer_list<Vec2Int> FourQuarters{{-5, 5}, {5, 5}, {-5, -5}, {5, -5}};

} // namespace

TEST_F(DrawingTest, NoContextIsMadeUntilAPictureIsAskedFor) {
    Show(Plain(Red));
    int rendered = 0;
    camera->Rendered.Subscribe([&] { ++rendered; });
    RunFrames(3);
    // Batches can be counted without a picture, and counting them must not open a window either.
    EXPECT_EQ(Graphics::BuildBatches().drawCalls, 1);
    EXPECT_EQ(Singletons::Find<Window>(), nullptr);
    EXPECT_EQ(rendered, 3);
}

TEST_F(DrawingTest, SpritesStandUprightAndFlipAndTurn) {
    const auto sprite = Show(Sprite::FromTexture(Quarters()));
    EXPECT_EQ(Colors(FourQuarters), "RGBW");
    sprite->SetFlipX(true);
    EXPECT_EQ(Colors(FourQuarters), "GRWB");
    sprite->SetFlipX(false);
    sprite->Owner().SetLocalAngles({0, 0, 90});
    // A positive angle turns counterclockwise: the upper left point now shows what was at the
    // upper right, green, and the upper right shows the white from the lower right.
    EXPECT_EQ(Colors(FourQuarters), "GWRB");
}

TEST_F(DrawingTest, ATrimmedSpriteKeepsItsLogicalSizeAndPlace) {
    // 20 texels at a raster scale of 2 cover 10 units. With 30 trimmed on the left and 10 on top
    // the whole is 40 by 20, centred on the node, so the visible part runs from x = 10 to 20 and
    // from y = -10 to 0.
    const SpriteShape shape{.texels = {0, 0, 20, 20}, .rasterScale = 2, .trim = {.left = 30, .top = 10}};
    const auto sprite = Show(std::make_shared<Sprite>(Plain(Red)->GetTexture(), shape));
    EXPECT_EQ(sprite->Size(), Vec2(40, 20));
    // The first two points are the lower left and upper right pixels of the visible part; the
    // other two lie just left of it and just above it.
    EXPECT_EQ(Colors({{10, -10}, {19, -1}, {9, -5}, {15, 0}}), "RR..");
}

TEST_F(DrawingTest, SlicingKeepsTheBorderAndTilingRepeatsTheMiddle) {
    const auto framed = Painted({16, 16}, [](int x, int y) {
        // A red border 4 texels wide around a middle of 8 by 8, whose left half is green and right
        // half blue.
        return std::min({x, y, 15 - x, 15 - y}) < 4 ? Red : x < 8 ? Green : Blue;
    });
    const auto panel =
        Show(std::make_shared<Sprite>(framed, SpriteShape{.texels = {0, 0, 16, 16}, .border = {4, 4, 4, 4}}));
    panel->SetSize({80, 40});
    panel->SetDrawMode(SpriteDrawMode::Sliced);
    // The panel spans x = -40 to 40. Its border stays 4 wide, and the middle stretches over the 72
    // units between, green up to 0 and blue after it.
    EXPECT_EQ(Colors({{-41, 0}, {-38, 0}, {-28, 0}, {28, 0}, {38, 0}, {0, 18}}), ".RGBRR");
    panel->SetDrawMode(SpriteDrawMode::Tiled);
    // Tiles of 8 units start at x = -36, so the colour changes every 4: green from -36, blue from
    // -32, green from -28, blue from -24.
    EXPECT_EQ(Colors({{-38, 2}, {-35, 2}, {-31, 2}, {-27, 2}, {-23, 2}}), "RGBGB");
}

TEST_F(DrawingTest, OrderThenDistanceDecideAndGroupsSortAsOne) {
    const auto red = Show(Plain(Red), {}, 5);
    const auto green = Show(Plain(Green), {}, 4);
    EXPECT_EQ(Colors({{0, 0}}), "R");
    green->SetSortingOrder(5);
    // Order and distance are equal now, and green, shown later, comes out on top.
    EXPECT_EQ(Colors({{0, 0}}), "G");
    // The cameras look along positive z, so -1 brings red nearer and breaks the tie in its favour.
    red->Owner().SetLocalPosition({0, 0, -1});
    EXPECT_EQ(Colors({{0, 0}}), "R");

    const auto group = Node::Create("Group")->Add<SortingGroup>();
    Show(Plain(Blue), {}, 1000, group->GetNode());
    Show(Plain(Color::White()), {}, -1000, group->GetNode());
    // The orders 1000 and -1000 count only inside the group. Against red's 5 it is the group's own
    // order that counts, and that has not been raised yet.
    EXPECT_EQ(Colors({{0, 0}}), "R");
    group->SetSortingOrder(6);
    EXPECT_EQ(Colors({{0, 0}}), "B");
}

TEST_F(DrawingTest, OneDrawCallServesEightTexturesAndNothingOffCamera) {
    // Plain makes a new texture at each call, so these are eight textures although there are only
    // two colours. They stand side by side from x = -70 to 70.
    for (int i = 0; i < 8; ++i)
        Show(Plain(i % 2 == 0 ? Red : Blue), {i * 20 - 70, 0});
    // Covers x = 190 to 210, while the screen ends at 96. It must add neither to the renderers nor
    // to the textures of the call.
    Show(Plain(Green), {200, 0});
    EXPECT_EQ(Colors({{-70, 0}, {-50, 0}, {-30, 0}, {-10, 0}, {10, 0}, {30, 0}, {50, 0}, {70, 0}}), "RBRBRBRB");
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_EQ(Graphics::Statistics().renderers, 8);
    // A ninth texture in view no longer fits the first draw call.
    Show(Plain(Green));
    EXPECT_EQ(Graphics::BuildBatches().drawCalls, 2);
}

TEST_F(DrawingTest, PicturesFirstDrawnTogetherAreDecodedAndADamagedOneIsLoggedOnce) {
    const auto stored = [](Color color, size_t keep) {
        Bitmap bitmap({20, 20}, color);
        std::string png = bitmap.EncodePng();
        // The min lets npos stand for the whole file; resize would throw if given npos itself.
        png.resize(std::min(png.size(), keep));
        return Sprite::FromTexture(Texture::Decode({"Picture", png}));
    };
    Show(stored(Red, std::string::npos), {-20, 0});
    Show(stored(Blue, std::string::npos), {0, 0});
    // The header still gives the size, but the pixels are cut off.
    Show(stored(Green, 40), {20, 0});
    EXPECT_EQ(Colors({{-20, 0}, {0, 0}}), "RB");
    EXPECT_EQ(TakeErrors().size(), 1U);
    // The second picture draws the damaged texture again, and the failure must not be logged
    // again.
    EXPECT_EQ(Colors({{-20, 0}, {0, 0}}), "RB");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(DrawingTest, MaterialsFadeAndAddWithoutTouchingOtherRenderers) {
    Show(Plain(Blue, {100, 20}));
    const auto shared = Material::Create(Shaders::Additive);
    Show(Plain(Red), {-20, 0})->SetMaterial(shared);
    const auto faded = Show(Plain(Red), {20, 0});
    faded->SetMaterial(shared);
    // OwnMaterial gives this renderer a material apart from the shared one. The left sprite must
    // therefore stay additive, and red on blue gives (1, 0, 1) there, while here half of each
    // remains.
    faded->OwnMaterial().SetShader(Shaders::Plain);
    faded->OwnMaterial().SetFloat("_Alpha", 0.5f);

    const Bitmap picture = Graphics::Screenshot();
    EXPECT_EQ(At(picture, -20, 0), (Color{1, 0, 1, 1}));
    EXPECT_NEAR(At(picture, 20, 0).r, 0.5f, 0.01f);
    EXPECT_NEAR(At(picture, 20, 0).b, 0.5f, 0.01f);
    // Two shaders and three textures still go out in a single call.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_THROW(Material::Create("Velvet"), std::invalid_argument);
}

TEST_F(DrawingTest, SurfaceShadersTakeTheirParameters) {
    const auto sprite = Show(Plain(Red, {100, 100}));
    Material& material = sprite->OwnMaterial();
    material.SetShader(Shaders::CircleMask);
    material.SetFloat("size", 0.3f);
    material.SetFloat("aspect", 1);
    // Measured against the sprite's 100 units, (25, 0) is 0.25 from the middle and inside the
    // circle of 0.3, which is cut out. (25, 25) is about 0.35 away and stays.
    EXPECT_EQ(Colors({{0, 0}, {25, 0}, {25, 25}}), "..R");

    material.SetShader(Shaders::BoxFlash);
    material.SetColor("_Color", Green);
    EXPECT_EQ(Colors({{0, 0}}), "R");
    material.SetFloat("_rate", 1);
    EXPECT_EQ(Colors({{0, 0}}), "G");
    // The material keeps its parameters when the shader changes, so the green set for BoxFlash
    // fills the silhouette.
    material.SetShader(Shaders::Silhouette);
    EXPECT_EQ(Colors({{0, 0}}), "G");
}

TEST_F(DrawingTest, SpriteMasksCutOnlyThoseThatAskAndAreInRange) {
    const auto mask = Node::Create("Mask")->Add<SpriteMask>();
    mask->SetSize({20, 100});
    const auto inside = Show(Plain(Red, {60, 10}), {0, 20}, 1);
    inside->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    Show(Plain(Green, {60, 10}), {0, 0}, 2)->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    Show(Plain(Blue, {60, 10}), {0, -20}, 3);
    const std::initializer_list<Vec2Int> points{{0, 20}, {20, 20}, {0, 0}, {20, 0}, {0, -20}, {20, -20}};
    // The mask covers x = -10 to 10 over nearly the full height. Red shows only within it, green
    // only beside it, and blue, which asks for nothing, at both points.
    EXPECT_EQ(Colors(points), "R..GBB");

    // Limits the mask to a range of orders that takes in red's 1 but not green's 2, so green is no
    // longer cut and shows at (0, 0) too.
    mask->SetBackSortingOrder(0);
    mask->SetFrontSortingOrder(1);
    EXPECT_EQ(Colors(points), "R.GGBB");
    mask->SetEnabled(false);
    // With no mask left there is no inside, so red vanishes altogether, while green and blue are
    // whole.
    EXPECT_EQ(Colors(points), "..GGBB");
}

TEST_F(DrawingTest, ClipsAndMasksNestAndAThrowLeavesNoneBehind) {
    Node::Create("Sketch")->Add<Sketch>([](DrawList& list) {
        list.PushClip({-100, 0, 200, 100});
        list.PushMask([&list] { list.AddRect({-30, -50, 60, 100}, Color::White()); });
        list.AddRect(list.View(), Red);
        // Nested masks intersect: the first lets x = -30 to 30 through, this one 0 to 60, so green
        // lands on 0 to 30 only, and the clip keeps it above y = 0.
        list.PushMask([&list] { list.AddRect({0, -50, 60, 100}, Color::White()); });
        list.AddRect(list.View(), Green);
        list.PopMask();
        // Thrown while the clip and the first mask are still pushed.
        throw std::runtime_error("smudge");
    });
    // Drawn after the sketch by its order, below the clip and left of the mask, so it shows only
    // if both were undone after the throw.
    Show(Plain(Blue), {-60, -30}, 1);
    EXPECT_EQ(Colors({{-40, 10}, {-10, 10}, {10, 10}, {40, 10}, {10, -10}, {-60, -30}}), ".RG..B");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("smudge")));
}

TEST_F(DrawingTest, LinesFollowTheirPoints) {
    const auto line = Node::Create("Line")->Add<LineRenderer>();
    line->SetPoints({{-40, 0, 0}, {0, 0, 0}, {0, 40, 0}});
    line->SetWidth(10);
    // At a width of 10 the line reaches 5 to each side: y = 3 is on it and 7 is not. The point (3,
    // -4) lies in the outer corner of the bend, which must be filled.
    EXPECT_EQ(Colors({{-20, 3}, {-20, 7}, {3, -4}, {3, 30}, {10, 10}}), "W.WW.");
}

TEST_F(DrawingTest, CoverageWrittenAfterAnUploadShows) {
    const auto glyphs = Texture::CreateCoverage({8, 8});
    // The handler keeps the texture alive through its own shared pointer, as AddQuad is given only
    // a raw one.
    Graphics::Overlay().Subscribe([glyphs](DrawList& list) {
        list.AddQuad(glyphs.get(), list.View(), {0, 1, 1, -1}, Green);
    });
    // Draws the empty texture first, so that the write below has to reach a texture already in
    // use.
    EXPECT_EQ(Colors({{-70, 40}}), ".");
    glyphs->Write({0, 0}, {4, 4}, std::vector<uint8_t>(16, 255));
    // Four of eight texels each way, from the first row, are the upper left quarter of the view.
    EXPECT_EQ(Colors({{-70, 40}, {-70, -40}, {70, 40}}), "G..");
    EXPECT_THROW(glyphs->Write({6, 0}, {4, 4}, std::vector<uint8_t>(16)), std::out_of_range);
}

TEST_F(DrawingTest, CamerasStackByDepthAndConvertInScreenUnits) {
    camera->SetLayerMask(1);
    const auto upper = AddCamera();
    upper->SetDepth(1);
    upper->SetLayerMask(1 << 5);
    // Clearing depth alone keeps the colours of the camera below, so red still shows around the
    // green.
    upper->SetClearMode(ClearMode::Depth);
    Show(Plain(Red, {60, 20}), {}, 100);
    Show(Plain(Green))->Owner().SetLayer(5);
    // Green covers red in spite of red's order of 100: orders are compared within a camera, and
    // the one with the greater depth draws later.
    EXPECT_EQ(Colors({{0, 0}, {20, 0}}), "GR");
    EXPECT_EQ(Camera::ForLayer(5), upper);

    camera->Owner().SetPosition({100, 0, -10});
    // The screen counts 1080 units to its height whatever its pixels, here 10 for a unit of the
    // scene: x is 960 + (110 - 100) * 10, y is 540 + 54 * 10, and z is the distance from the
    // camera.
    EXPECT_EQ(camera->WorldToScreen({110, 54, 0}), Vec3(1060, 1080, 10));
    EXPECT_LT(glm::distance(camera->ScreenToWorld(Vec2(1060, 1080)), Vec3(110, 54, -10)), 1e-3f);
}

TEST_F(DrawingTest, ACameraSwitchedOffLeavesItsPictureInItsTexture) {
    const auto studio = AddCamera();
    studio->Owner().SetPosition({-2000, 0, 0});
    studio->SetOrthographicSize(20);
    studio->SetBackground(Color::Clear());
    studio->SetTarget(RenderTexture::Create({40, 40}));
    Show(Sprite::FromTexture(Quarters()), {-2000, 0});
    const auto screen = Show(nullptr);
    screen->Owner().SetLocalScale({40, 40, 0});
    // A renderer without a sprite draws the texture of its material over a unit square, which the
    // scale makes 40 by 40, a pixel for each pixel of the target.
    screen->OwnMaterial().SetTexture("_Texture", studio->Target());

    RunFrames();
    // The picture has to be drawn before this, as nothing renews it afterwards.
    studio->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Colors(FourQuarters), "RGBW");
    EXPECT_EQ(studio->Target()->ReadPixels().Pixel(15, 15), Red);
    EXPECT_EQ(studio->Target()->ReadPixels().Pixel(0, 0), Color::Clear());
}

TEST_F(DrawingTest, EachFilterChangesItsOwnCameraButNotThoseAbove) {
    // A fine pattern in two colours gives every filter something to change; on a plain area a blur
    // or a twirl would leave no trace.
    Show(Sprite::FromTexture(Painted({192, 108}, [](int x, int y) { return (x / 6 + y / 6) % 2 == 0 ? Red : Blue; })));
    camera->SetLayerMask(1);
    const auto upper = AddCamera();
    upper->SetLayerMask(2);
    upper->SetClearMode(ClearMode::Nothing);
    Show(Sprite::FromTexture(Quarters()))->Owner().SetLayer(1);
    const std::string unfiltered = Graphics::Screenshot().EncodePng();

    Material blast(Shaders::ShockWave);
    for (const char* name : {"PosX", "PosY", "_TimeX", "Speed"})
        blast.SetFloat(name, 0.5f);
    blast.SetFloat("Size", 3);
    Node& node = camera->Owner();
    node.Add<BlurFilter>();
    node.Add<TwirlFilter>();
    node.Add<RadialBlurFilter>();
    node.Add<ShakeFilter>()->amplitude = Vec2(0.06f);
    node.Add<RippleFilter>()->time = 0.2f;
    node.Add<SaturationFilter>()->saturation = 0;
    node.Add<MaterialFilter>(blast);
    // With all the filters on, the quarters drawn by the upper camera must come out untouched.
    EXPECT_EQ(Colors(FourQuarters), "RGBW");

    for (const auto& filter : node.GetAll<CameraFilter>())
        filter->SetEnabled(false);
    for (const auto& filter : node.GetAll<CameraFilter>()) {
        filter->SetEnabled(true);
        // typeid on a reference to a polymorphic type names the actual filter, so a failure tells
        // which one did nothing.
        const CameraFilter& shown = *filter;
        // Compared inside EXPECT_TRUE, so that a failure does not print two whole PNG files.
        EXPECT_TRUE(Graphics::Screenshot().EncodePng() != unfiltered) << TypeName(typeid(shown));
        filter->SetEnabled(false);
    }
    // The only filter enabled now. Going through the filter chain must not by itself alter a
    // single byte.
    node.Add<MaterialFilter>(Material(Shaders::Copy));
    EXPECT_TRUE(Graphics::Screenshot().EncodePng() == unfiltered);
}

namespace {

// How many pixels of the picture are neither clear nor opaque.
int PartlyCovered(const Bitmap& picture) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const float alpha = picture.Pixel(x, y).a;
            // The margins leave out values that are only rounded; a pixel covered by one to three
            // of four samples has an alpha near 0.25, 0.5 or 0.75.
            count += alpha > 0.02f && alpha < 0.98f ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class MultisampleTest : public DrawingTest {
protected:
    // A camera far off that sees a white square turned by 30 degrees, the lower half cut out by a mask.
    MultisampleTest() {
        studio = AddCamera();
        studio->Owner().SetPosition({-2000, 0, 0});
        studio->SetOrthographicSize(20);
        studio->SetBackground(Color::Clear());
        studio->SetTarget(RenderTexture::Create({40, 40}));
        const auto square = Show(Plain(Color::White()), {-2000, 0});
        square->Owner().SetLocalAngles({0, 0, 30});
        square->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
        const auto mask = Node::Create("Mask")->Add<SpriteMask>();
        // Placed 10 up and 20 high, the mask covers y = 0 to 20, the upper half of the square.
        mask->Owner().SetPosition({-2000, 10, 0});
        mask->SetSize({40, 20});
    }

    // Also counts the draw calls of the frame.
    Bitmap Picture() {
        RunFrames();
        // RunFrames lets the scene advance; the screenshot draws, so that the statistics and the
        // studio's target below belong to a finished picture.
        Graphics::Screenshot();
        drawCalls = Graphics::Statistics().drawCalls;
        return studio->Target()->ReadPixels();
    }

    Handle<Camera> studio;
    int drawCalls = 0;
};

TEST_F(MultisampleTest, OnlyASampledCameraSoftensItsSlantedEdges) {
    const Bitmap plain = Picture();
    const int plainDrawCalls = drawCalls;
    EXPECT_EQ(PartlyCovered(plain), 0);
    // Row 15 of 40 is about 4 units above the middle and inside the mask; row 25 is as far below
    // it and cut away.
    EXPECT_EQ(plain.Pixel(20, 15), Color::White());
    EXPECT_EQ(plain.Pixel(20, 25), Color::Clear());

    studio->SetSamples(4);
    const Bitmap smooth = Picture();
    // The edges of the upper half: about 2 by 20 pixels slanted, each with a few partly covered.
    EXPECT_GT(PartlyCovered(smooth), 20);
    EXPECT_EQ(smooth.Pixel(20, 15), Color::White());
    EXPECT_EQ(smooth.Pixel(20, 25), Color::Clear());
    // The resolve counts as one.
    EXPECT_EQ(drawCalls, plainDrawCalls + 1);

    // A new size makes the samples again, and taking one sample lets them go.
    studio->SetTarget(RenderTexture::Create({80, 80}));
    studio->SetOrthographicSize(20);
    // The camera still sees 40 units, now on 80 pixels, so the slanted edges are twice as long and
    // the bound doubles from 20 to 40. Pixel (40, 30) is the place that (20, 15) was.
    const Bitmap larger = Picture();
    EXPECT_GT(PartlyCovered(larger), 40);
    EXPECT_EQ(larger.Pixel(40, 30), Color::White());
    // Filters work on the resolved picture.
    studio->Owner().Add<SaturationFilter>()->saturation = 0;
    EXPECT_GT(PartlyCovered(Picture()), 40);
    studio->SetSamples(1);
    EXPECT_EQ(PartlyCovered(Picture()), 0);
    EXPECT_THAT(LogLines(), testing::Not(testing::Contains(testing::HasSubstr("multisampling"))));
}

TEST_F(MultisampleTest, AContextThatCannotSampleDrawsWithoutAndSaysSoOnce) {
    Graphics::LimitSamples(1);
    studio->SetSamples(4);
    // Two cameras that both ask for samples, over three frames, give six occasions to complain, of
    // which one may be used.
    const auto second = AddCamera();
    second->SetSamples(8);
    second->SetTarget(RenderTexture::Create({40, 40}));
    for (int frame = 0; frame < 3; ++frame) {
        const Bitmap picture = Picture();
        EXPECT_EQ(PartlyCovered(picture), 0);
        EXPECT_EQ(picture.Pixel(20, 15), Color::White());
    }
    EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("without multisampling")).Times(1));

    // A limit above one takes as many as it allows.
    Graphics::LimitSamples(2);
    // The studio still asks for 4, so raising the limit is enough to soften its edges again.
    EXPECT_GT(PartlyCovered(Picture()), 0);
}

// A picture drawn alone, scaled and turned, comes out as it does when a far smaller copy of it in the same draw call
// makes the whole call sample through its mipmaps.
TEST_F(DrawingTest, APictureSampledWithoutItsMipmapsLooksAsWithThem) {
    // Stripes a texel wide, which shrinking blends and a skipped mipmap would not.
    const auto stripes = Sprite::FromTexture(Painted({64, 64}, [](int x, int y) {
        return (x + y / 8) % 2 == 0 ? Color{1, 0, 0} : Color{0, 1, 0};
    }));
    struct Case {
        float texelsPerPixel;
        float degrees;
    };
    for (const Case& drawn : {Case{1, 0}, Case{0.7f, 10}, Case{1.5f, 0}, Case{1.7f, 0}, Case{1.85f, 0}, Case{1.95f, 0},
                              Case{2.5f, 0}, Case{1.3f, 45}, Case{1.6f, 30}}) {
        SCOPED_TRACE(testing::Message() << drawn.texelsPerPixel << " texels a pixel, turned " << drawn.degrees);
        const auto picture = Show(stripes, {20, 0});
        // The scale is the inverse of the case: at 2.5 texels a pixel the 64 texels shrink to 25.6
        // pixels, and at 0.7 they grow to about 91.
        picture->Owner().SetLocalScale({Vec2(1 / drawn.texelsPerPixel), 1});
        picture->Owner().SetLocalAngles({0, 0, drawn.degrees});
        const Bitmap alone = Graphics::Screenshot();
        const auto tiny = Show(stripes, {-80, 40}, 1);
        // 64 texels on 3.2 pixels, 20 texels a pixel, which cannot do without the mipmaps.
        tiny->Owner().SetLocalScale({0.05f, 0.05f, 1});
        const Bitmap withTiny = Graphics::Screenshot();
        int differing = 0;
        for (int y = 0; y < alone.Height(); ++y) {
            // Skips the left quarter, where the tiny copy is. Even the largest case, turned by 10
            // degrees, begins at about x = -33, to the right of the edge at -48.
            for (int x = alone.Width() / 4; x < alone.Width(); ++x)
                differing += alone.Pixel(x, y) != withTiny.Pixel(x, y);
        }
        EXPECT_EQ(differing, 0);
        picture->Owner().Destroy();
        tiny->Owner().Destroy();
        // Lets the destroyed nodes go before the next case, whose first screenshot must show its
        // picture alone.
        RunFrames(1);
    }
}

// Over green: an opaque picture covers it, and one that lets anything through, or is faded, shows it.
// Quarters of a board's cells, each placed from its cell's middle, so that the sides of neighbours differ in their last
// bits, with the frame's pieces between the columns and a piece over two columns; then cells seen through and turned.
// Drawn as plain sprites, the cells take fewer triangles for the very same pixels.
TEST_F(DrawingTest, PlainSpritesThatMeetAreJoinedIntoRectanglesOfTheSamePixels) {
    // As the packer lays a page out: the sprite, in a gutter that repeats it, and something else around.
    const auto page = Painted({64, 64}, [](int x, int y) {
        return x >= 5 && x < 37 && y >= 5 && y < 37 ? Color{0.16f, 0.23f, 0.42f} : Red;
    });
    // The plain area runs from 5 to 36, so the sprite's 24 texels from 9 have a gutter of 4 on
    // each side.
    SpriteShape shape{.texels = {9, 9, 24, 24}};
    const auto asItIs = std::make_shared<Sprite>(page, shape);
    shape.plain = true;
    const auto plain = std::make_shared<Sprite>(page, shape);

    // Noise behind everything makes a pixel that is missed, or blended twice, show up in the
    // comparison.
    Show(Sprite::FromTexture(Texture::Decode({"Noise", NoisePng(7)})), {}, -1)->Owner().SetLocalScale({3, 1.7f, 1});
    const NodeHandle board = Node::Create("Board");
    board->SetLocalPosition({-95.3f, 41.2f, 0});
    board->SetLocalScale({0.6f, 0.6f, 1});
    constexpr float Cell = 48.37f;
    const Vec3 quarterScale(Cell / 2 / 24, Cell / 2 / 24, 1);
    std::vector<Handle<SpriteRenderer>> cells;
    // Column i and row j choose the cell, m and n its left or right and upper or lower quarter.
    // For cell (0, 0) with m = n = 1 the middle is (24.185, -24.185), and the quarter goes 12.0925
    // further right and down.
    const auto quarter = [&](int i, int j, int m, int n, std::shared_ptr<Sprite> sprite) {
        const Vec2 middle(Cell / 2 + static_cast<float>(i) * Cell, -Cell / 2 - static_cast<float>(j) * Cell);
        const Vec2 at =
            middle + Vec2(-Cell / 4 + static_cast<float>(m) * Cell / 2, Cell / 4 - static_cast<float>(n) * Cell / 2);
        const auto renderer = Show(std::move(sprite), at, 0, board);
        renderer->Owner().SetLocalScale(quarterScale);
        return renderer;
    };
    const auto frame = Sprite::FromTexture(Quarters(), Vec2(0.5f), 20.0f / 24);
    for (int i = 0; i < 5; ++i) {
        // Every other column begins a row lower, so neighbouring columns differ in height and
        // cannot make one rectangle together. Three columns of 3 cells and two of 2, at 4 quarters
        // each, give the 52.
        const int top = i % 2;
        quarter(i, top - 1, 0, 1, frame);
        quarter(i, top - 1, 1, 1, frame);
        for (int j = top; j < 3; ++j) {
            for (int m = 0; m < 2; ++m) {
                for (int n = 0; n < 2; ++n)
                    cells.push_back(quarter(i, j, m, n, asItIs));
            }
        }
        // Shown between the columns 2 and 3 and lying over both, this piece has to stay above the
        // one and below the other, so joining must not move cells past it.
        if (i == 2)
            Show(Plain(Green), {-8, 0});
    }
    cells.push_back(Show(asItIs, {60, 20}));
    // Touches the one above, as the sprite is 24 high. Both are half transparent, so they must not
    // count as plain.
    cells.push_back(Show(asItIs, {60, -4}));
    for (int k = 0; k < 2; ++k)
        cells[cells.size() - 1 - k]->SetColor({1, 1, 1, 0.5f});
    cells.push_back(Show(asItIs, {80, 30}));
    cells.back()->Owner().SetLocalAngles({0, 0, 30});

    // Changes only the sprite of the cells, so that the two pictures differ in nothing but the
    // plain flag.
    const auto draw = [&](const std::shared_ptr<Sprite>& sprite) {
        for (const Handle<SpriteRenderer>& cell : cells)
            cell->SetSprite(sprite);
        const Bitmap picture = Graphics::Screenshot();
        return std::pair(std::vector<uint8_t>(picture.Bytes().begin(), picture.Bytes().end()),
                         Graphics::Statistics().triangles);
    };
    const auto [drawn, triangles] = draw(asItIs);
    const auto [joined, fewer] = draw(plain);
    EXPECT_TRUE(joined == drawn);
    // The board's 52 quarters make five rectangles: three before the piece over two columns, and two after it.
    EXPECT_EQ(triangles - fewer, 2 * (52 - 5));
}

TEST_F(DrawingTest, OnlyWhatLetsNothingThroughCoversWhatIsUnder) {
    Show(Plain(Green, {192, 108}));
    const auto holed = Painted({20, 20}, [](int x, int y) { return x < 10 && y < 10 ? Color::Clear() : Red; });
    Show(Plain(Red), {-60, 0}, 1);
    Show(Sprite::FromTexture(holed), {0, 0}, 1);
    Show(Plain(Red), {60, 0}, 1)->SetColor({1, 1, 1, 0.5f});
    const Bitmap picture = Graphics::Screenshot();
    EXPECT_EQ(At(picture, -60, 0), Red);
    // The hole is the upper left quarter of the picture, so the green must be drawn there although
    // most of the sprite is opaque.
    EXPECT_EQ(At(picture, -5, 5), Green);
    EXPECT_EQ(At(picture, 5, 5), Red);
    const Color faded = At(picture, 60, 0);
    EXPECT_NEAR(faded.r, 0.5f, 0.01f);
    EXPECT_NEAR(faded.g, 0.5f, 0.01f);
}

// A new target holds transparent pixels wherever it is looked at before something covers it: read, drawn with, or
// drawn on in part. Earlier targets of its size were filled, so that memory handed on would show.
TEST_F(DrawingTest, ANewTargetIsTransparentUntilDrawnOn) {
    for (int i = 0; i < 3; ++i) {
        const auto filled = RenderTexture::Create({40, 40});
        const auto painter = AddCamera();
        painter->SetBackground(Red);
        painter->SetTarget(filled);
        Graphics::Screenshot();
        EXPECT_EQ(filled->ReadPixels().Pixel(5, 5), Red);
        painter->Owner().Destroy();
        // The target is let go at the end of each round, so the next one of that size may get its
        // red memory.
        RunFrames();
    }
    EXPECT_EQ(RenderTexture::Create({40, 40})->ReadPixels().Pixel(5, 5), Color::Clear());

    Show(Plain(Green, {40, 40}));
    // Lies over the green and samples a target nobody has drawn on; anything but transparent
    // pixels would hide the green.
    const auto unseen = Show(nullptr, {}, 1);
    unseen->Owner().SetLocalScale({40, 40, 0});
    unseen->OwnMaterial().SetTexture("_Texture", RenderTexture::Create({40, 40}));
    EXPECT_EQ(Colors({{0, 0}}), "G");

    const auto studio = AddCamera();
    studio->Owner().SetPosition({-2000, 0, 0});
    studio->SetOrthographicSize(20);
    // Without a clear by the camera, what surrounds the blue square comes from the target itself.
    studio->SetClearMode(ClearMode::Nothing);
    studio->SetTarget(RenderTexture::Create({40, 40}));
    Show(Plain(Blue, {10, 10}), {-2000, 0});
    RunFrames();
    Graphics::Screenshot();
    EXPECT_EQ(studio->Target()->ReadPixels().Pixel(20, 20), Blue);
    EXPECT_EQ(studio->Target()->ReadPixels().Pixel(2, 2), Color::Clear());
}

TEST_F(DrawingTest, TexturesSurviveTheirContext) {
    const auto sprite = Plain(Green);
    Show(sprite);
    EXPECT_EQ(Colors({{0, 0}}), "G");
    // Only the sprite is carried over; the camera and the renderer are made anew, and the texture
    // has to reach the new context with its pixels.
    Relaunch();
    AddCamera();
    Show(sprite);
    EXPECT_EQ(Colors({{0, 0}}), "G");
}

// Targets that filters worked in stay for a while, for the next frame's filters; a change of scene lets go at once of
// those that nobody holds.
TEST(ScratchTexturesTest, AChangeOfSceneLetsGoOfThoseThatNobodyHolds) {
    ScratchTextures scratch;
    const std::shared_ptr<RenderTexture> held = scratch.Borrow({8, 8});
    // The borrowed pointer dies with this statement, so from here on only scratch keeps the
    // texture alive.
    std::weak_ptr<RenderTexture> dropped = scratch.Borrow({8, 8});
    scratch.Age();
    ASSERT_FALSE(dropped.expired());
    const RenderTexture* again = scratch.Borrow({8, 8}).get();
    EXPECT_EQ(again, dropped.lock().get()) << "a free one was not lent again";

    scratch.ReleaseIdle();
    EXPECT_TRUE(dropped.expired());
    // The free one has just been released, so this has to be a new texture.
    EXPECT_NE(scratch.Borrow({8, 8}), held) << "one that is held was lent again";
}

// A frame that needs a new target, as a blur that grows stronger and shrinks its picture further, lets go of those
// that sat out the frame before it; one that the last frame used stays for the next.
TEST(ScratchTexturesTest, ANewTargetLetsGoOfThoseThatTheLastFrameLeftAlone) {
    ScratchTextures scratch;
    const std::weak_ptr<RenderTexture> weaker = scratch.Borrow({8, 8});
    const std::weak_ptr<RenderTexture> lastFrame = scratch.Borrow({4, 4});
    scratch.Age();
    scratch.Borrow({4, 4});
    scratch.Age();
    // The third frame asks for a new size. The 8 by 8 was last used in the first frame and goes;
    // the 4 by 4 was used in the second and stays.
    scratch.Borrow({2, 2});
    EXPECT_TRUE(weaker.expired());
    EXPECT_FALSE(lastFrame.expired());
    // Without a new one, each stays its second.
    scratch.Age();
    // The 2 by 2 is there already, so nothing new is made, and the 4 by 4 survives although the
    // third and fourth frames left it alone.
    scratch.Borrow({2, 2});
    scratch.Age();
    scratch.Borrow({2, 2});
    EXPECT_FALSE(lastFrame.expired());
}

} // namespace test
