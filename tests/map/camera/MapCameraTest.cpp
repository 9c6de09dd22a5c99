#include "app/StoredKeys.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/CustomConfig.h"
#include "core/device/DeviceInfo.h"
#include "engine/input/Gestures.h"
#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFilters.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "map/camera/MapBlurEffect.h"
#include "map/camera/MapBottomRTT.h"
#include "map/camera/MapBound.h"
#include "map/camera/MapDrag.h"
#include "map/scene/MapGlobal.h"
#include "map/streaming/DynamicLoadManager.h"
#include "support/EngineTest.h"

namespace map {
namespace {

using namespace engine;

class MapCameraTest : public test::EngineTest {
protected:
    MapCameraTest() { Screen::SetPixels({2340, 1080}); }

    // The zoom after a change from `from`, and whether a limit was applied.
    std::pair<float, bool> Zoomed(float from, float change) {
        MapDrag::LoadZoomLimits();
        const Handle<MapDrag> drag = Node::Create("MapGlobal")->Add<MapDrag>();
        drag->zoom = from;
        const bool limited = drag->ChangeZoom(change);
        return {drag->zoom, limited};
    }

    core::CustomConfig& config = core::CustomConfig::Instance();
    MapDrag::Shared& settings = MapDrag::Settings();
};

TEST_F(MapCameraTest, HoldsTheZoomWithinTheConfiguredLimits) {
    config.MapMinScale = 0.9f;
    config.MapMaxScale = 1.6f;
    settings.zoomFactor = 1.3f;
    const auto [high, limitedHigh] = Zoomed(1.2f, 5);
    EXPECT_FLOAT_EQ(high, 2.08f);
    EXPECT_TRUE(limitedHigh);
    const auto [low, limitedLow] = Zoomed(1.2f, -5);
    EXPECT_FLOAT_EQ(low, 1.17f);
    EXPECT_TRUE(limitedLow);
    const auto [inside, limitedInside] = Zoomed(1.2f, 0.3f);
    EXPECT_FLOAT_EQ(inside, 1.5f);
    EXPECT_FALSE(limitedInside);

    // A brand-new player may look from far away, but no closer than the upper limit.
    settings._IsUnlimitZoom = true;
    EXPECT_FLOAT_EQ(Zoomed(1.2f, -5).first, 0.1f);
    EXPECT_FLOAT_EQ(Zoomed(1.2f, 5).first, 2.08f);
}

TEST_F(MapCameraTest, FallsBackToTheBuiltInLimitsWhenNoneIsConfigured) {
    settings.zoomFactor = 1;
    config.MapMinScale = 0;
    config.MapMaxScale = 0;
    // The built-in limits cross, and the upper one wins.
    for (const float change : {-1.0f, 0.0f, 0.4f, 3.0f})
        EXPECT_FLOAT_EQ(Zoomed(1.2f, change).first, 1) << change;
    config.MapMinScale = 0.9f;
    EXPECT_FLOAT_EQ(Zoomed(1, -1).first, 0.9f);
}

TEST_F(MapCameraTest, AFingerHeldStillStartsALongTapThatADragOrTheConsecutivePassMenuPrevents) {
    MapGlobal& map = MapGlobal::Instance();
    map.MapEnable = true;
    map.MapCamera = Node::Create("CameraMap")->Add<Camera>();
    const Handle<MapDrag> drag = Node::Create("MapGlobal")->Add<MapDrag>();
    drag->Init();
    RunFrames(1);
    Gestures& gestures = Gestures::Instance();
    const Gesture finger{.position = {600, 500}};

    // Over the consecutive pass's menu the map takes no touch.
    live::UIConsencutivePass_Manager::Instance().isInConsencutivgePasMenu = true;
    gestures.TouchStart(finger);
    EXPECT_FALSE(drag->isTouch);
    live::UIConsencutivePass_Manager::Instance().isInConsencutivgePasMenu = false;

    gestures.TouchStart(finger);
    EXPECT_TRUE(drag->isTouch);
    EXPECT_FALSE(DynamicLoadManager::Instance().IsUnloadEnabled());
    RunSeconds(0.5f);
    EXPECT_TRUE(drag->isLongTapStart);
    // A drag cancels it, and the release is then no tap.
    gestures.Swipe(Gesture{.position = {640, 500}, .deltaPosition = {40, 0}});
    EXPECT_TRUE(drag->isLongTapCancled);
    EXPECT_TRUE(drag->isTouchUpCancled);
    RunSeconds(1);
    EXPECT_TRUE(drag->isTouch);
    gestures.TouchUp(Gesture{.position = {640, 500}});
    EXPECT_FALSE(drag->isTouch);

    // Held on without a drag, it completes after a second and lets the finger go.
    gestures.TouchStart(finger);
    RunSeconds(1.2f);
    EXPECT_FALSE(drag->isTouch);
    EXPECT_FALSE(drag->isLongTapStart);
}

TEST_F(MapCameraTest, GlidesFromTheReleaseSpeedToRestInAFixedTime) {
    const Handle<MapDrag> drag = Node::Create("MapGlobal")->Add<MapDrag>();
    drag->StartAcceleration({1, 0, 0}, 1000);
    EXPECT_NEAR(drag->t, 0.731f, 0.001f);
    // A frame of 16.7 ms makes 16 steps of a millisecond, at about the release speed.
    const Vec3 first = drag->UpdateAcceleration(0.0167f);
    EXPECT_NEAR(first.x, 16 * 1000 * 0.001f, 1.0f);
    EXPECT_EQ(first.y, 0);
    EXPECT_NEAR(drag->x, 0.016f, 1e-5f);
    EXPECT_GT(drag->oldSpeed, drag->speed);
    float travelled = first.x;
    while (drag->isAcceleration)
        travelled += drag->UpdateAcceleration(0.0167f).x;
    // k ln((t + n) / n) - m t, the area under the curve.
    EXPECT_NEAR(travelled, 242, 3);
    EXPECT_TRUE(DynamicLoadManager::Instance().IsUnloadEnabled());

    // A frame shorter than a millisecond moves nothing.
    drag->StartAcceleration({0, 1, 0}, 500);
    EXPECT_EQ(drag->UpdateAcceleration(0.0005f), Vec3(0));
    EXPECT_TRUE(drag->isAcceleration);

    // A release after a drag that did not move has no curve; it stops at once and lets streaming unload again.
    DynamicLoadManager::Instance().SetUnloadEnable(false);
    drag->StartAcceleration({1, 0, 0}, 0);
    EXPECT_EQ(drag->UpdateAcceleration(0.0167f), Vec3(0));
    EXPECT_FALSE(drag->isAcceleration);
    EXPECT_TRUE(DynamicLoadManager::Instance().IsUnloadEnabled());
}

// A tutorial glides the town to what it speaks of: the point given ends in the middle of the view, not its mirror.
TEST_F(MapCameraTest, AGlideBringsThePointItIsGivenToTheMiddleOfTheView) {
    MapGlobal& map = MapGlobal::Instance();
    map.MapEnable = true;
    map.MapCamera = Node::Create("CameraMap")->Add<Camera>();
    const Handle<MapDrag> drag = Node::Create("MapGlobal")->Add<MapDrag>();
    drag->mapRoot = Node::Create("MapRoot");
    drag->Init();
    RunFrames(1);
    drag->GlideTo({-2150, -1110, 0}, 0.6f);
    RunSeconds(1);
    EXPECT_EQ(Vec2(map.MapCamera->Owner().LocalPosition()), Vec2(-2150, -1110));
}

class MapBoundTest : public MapCameraTest {
protected:
    MapBoundTest() {
        const NodeHandle node = Node::Create("MapBound");
        bound = node->Add<MapBound>();
        camera = Node::Create("CameraMap")->Add<Camera>();
        bound->InitScreenInfo();
    }

    Handle<MapBoundInfo> Area(Vec2 center, Vec2 size) {
        const Handle<MapBoundInfo> info = Node::Create("Chapter", bound->GetNode())->Add<MapBoundInfo>();
        info->center = center;
        info->size = size;
        return info;
    }

    Vec2 CameraAt() const { return Vec2(camera->Owner().LocalPosition()); }

    Handle<MapBound> bound;
    Handle<Camera> camera;
};

TEST_F(MapBoundTest, KeepsTheAreaAndTheScreenCornersAtTheZoomInForce) {
    bound->boundByChapter = {Area({100, -50}, {2000, 1500})};
    bound->SelectChapter(3);
    EXPECT_EQ(std::tuple(bound->left, bound->right, bound->top, bound->bottom), std::tuple(-900, 1100, 700, -800));
    EXPECT_EQ(bound->screenBoundVec[ToInt(MapBound::CheckPoint::LeftTop)], Vec2(-1170, 540));
    bound->UpdateScreenBound(2);
    EXPECT_EQ(bound->screenBoundVec[ToInt(MapBound::CheckPoint::RightBottom)], Vec2(585, -270));
    EXPECT_EQ(bound->screenBoundVecStandard[ToInt(MapBound::CheckPoint::RightBottom)], Vec2(1170, -540));
    EXPECT_EQ(bound->PosToSide({100, 0}, MapBound::CheckPoint::RightTop), Vec2(485, 270));
}

TEST_F(MapBoundTest, TakesTheAreaOfTheChapterAndKeepsTheViewInside) {
    const Handle<MapBoundInfo> narrow = Area({0, 0}, {2000, 1500});
    const Handle<MapBoundInfo> wide = Area({0, 0}, {6000, 3000});
    bound->boundByChapter = {narrow, wide};
    bound->SelectChapter(0);
    EXPECT_EQ(bound->curBoundInfo, narrow);
    bound->SelectChapter(45);
    EXPECT_EQ(bound->curBoundInfo, wide);

    bound->SelectChapter(1);
    bound->newCamPosition = {500, 900};
    bound->UpdateCamera(*camera);
    // An area narrower than the view: the right edge wins.
    EXPECT_EQ(CameraAt(), Vec2(-170, 210));

    bound->SelectChapter(2);
    bound->newCamPosition = {-5000, -5000};
    bound->UpdateCamera(*camera);
    EXPECT_EQ(CameraAt(), Vec2(-3000 + 1170, -1500 + 540));
    // Zoomed in, the view is smaller and may go further.
    bound->UpdateScreenBound(2);
    bound->newCamPosition = {-5000, -5000};
    bound->UpdateCamera(*camera);
    EXPECT_EQ(CameraAt(), Vec2(-3000 + 585, -1500 + 270));
}

TEST_F(MapBoundTest, ASlopedEdgeTurnsADragIntoASlideAlongIt) {
    const Handle<MapBoundInfo> area = Area({0, 0}, {100000, 100000});
    // y = x + 2000, which the right-top corner must stay below.
    const NodeHandle edgeNode = Node::Create("RightTop", area->GetNode());
    const Handle<MapLinePrograming> edge = edgeNode->Add<MapLinePrograming>();
    edge->checkPoint = MapLinePrograming::CheckPoint::RightTop;
    edge->k = 1;
    edge->a = 2000;
    edge->normalVector = Vec2(1, 1) / std::sqrt(2.0f);
    area->lineProgrammings = {edge};
    bound->boundByChapter = {area};
    bound->SelectChapter(1);
    bound->UpdateToCurrentCamera(*camera);

    // The corner starts at (1170, 540), 2630 below the line; a drag of 3000 to the left crosses it.
    bound->newCamPosition = {-3000, 0};
    bound->UpdateCamera(*camera);
    const Vec2 corner = CameraAt() + Vec2(1170, 540);
    EXPECT_NEAR(edge->CalcLP(corner.x, corner.y), 0, 0.5f);
    // It went on along the edge, down to the left, by what it overshot.
    EXPECT_LT(CameraAt().y, -200);
    EXPECT_LT(CameraAt().x, -2850);

    // A vertical drag into the edge uses the crossing too.
    bound->UpdateToCurrentCamera(*camera);
    bound->newCamPosition = CameraAt() + Vec2(0, 500);
    bound->UpdateCamera(*camera);
    const Vec2 after = CameraAt() + Vec2(1170, 540);
    EXPECT_NEAR(edge->CalcLP(after.x, after.y), 0, 0.5f);
}

TEST_F(MapCameraTest, TheBlurBuildsUpBehindWindowsAndFadesWhenTheyGo) {
    const NodeHandle cameraNode = Node::Create("CameraMap");
    MapGlobal::Instance().MapCamera = cameraNode->Add<Camera>();
    const Handle<BlurFilter> filter = cameraNode->Add<BlurFilter>();
    filter->SetEnabled(false);
    const Handle<MapBlurEffect> blur = Node::Create("MapGlobal")->Add<MapBlurEffect>();

    blur->SetBlur(true);
    EXPECT_TRUE(filter->IsEnabled());
    EXPECT_EQ(filter->iterations, 0);
    RunSeconds(0.15f);
    EXPECT_GT(filter->iterations, 0);
    EXPECT_LT(filter->iterations, 3);
    RunSeconds(0.5f);
    EXPECT_EQ(filter->iterations, 3);

    blur->SetBlur(false);
    RunSeconds(0.1f);
    EXPECT_TRUE(filter->IsEnabled());
    EXPECT_LE(filter->iterations, 3);
    RunSeconds(0.5f);
    EXPECT_FALSE(filter->IsEnabled());
}

class MapBottomTest : public MapCameraTest {
protected:
    MapBottomTest() {
        settings.zoomFactor = 1;
        const NodeHandle node = Node::Create("CameraMapBottom");
        node->Add<Camera>();
        bottom = node->Add<MapBottomRTT>();
    }

    Handle<MapBottomRTT> bottom;
};

TEST_F(MapBottomTest, CachesSomewhatMoreThanTheScreen) {
    core::DB::SetInt(core::keys::NewPlayerFinished, 1);
    bottom->CalcSize();
    EXPECT_EQ(bottom->RTTWidth, 3276);
    EXPECT_EQ(bottom->RTTHeight, 1512);
    EXPECT_FALSE(settings._IsUnlimitZoom);

    // The slack is 468 to either side: a move of 500 at once redraws round the view.
    bottom->UpdateCameraPos({0, 0, 0}, Vec2(0));
    bottom->UpdateCameraPos({460, 0, 0}, Vec2(0));
    EXPECT_EQ(bottom->Owner().LocalPosition(), Vec3(0, 0, -100));
    bottom->UpdateCameraPos({960, 0, 0}, Vec2(0));
    EXPECT_EQ(bottom->Owner().LocalPosition(), Vec3(960, 0, -100));
    // Gliding right, the picture is drawn ahead of the view, to the right.
    bottom->UpdateCameraPos({1500, 0, 0}, Vec2(-30, 0));
    EXPECT_EQ(bottom->Owner().LocalPosition(), Vec3(1968, 0, -100));
}

TEST_F(MapBottomTest, ADeviceShortOfMemoryCachesLessAtHalfTheColourDepth) {
    core::DB::SetInt(core::keys::NewPlayerFinished, 1);
    bottom->CreateRenderTexture();
    ASSERT_TRUE(bottom->renderTexture);
    EXPECT_EQ(bottom->renderTexture->GetLayout().channelBits, 8);
    EXPECT_EQ(bottom->renderTexture->GetLayout().depthBits, 24);
    bottom->ReleaseRenderTexture();

    const HostDevice device = Host::Device();
    Host::Device().memoryMegabytes = 1000;
    Singletons::Destroy<core::DeviceInfo>();
    core::DeviceInfo::Create();
    ASSERT_EQ(core::DeviceInfo::Memory(), core::DeviceInfo::MemoryLevel::Low);
    bottom->CreateRenderTexture();
    EXPECT_EQ(bottom->RTTWidth, 3042);
    EXPECT_EQ(bottom->RTTHeight, 1404);
    EXPECT_EQ(bottom->renderTexture->GetLayout().channelBits, 4);
    EXPECT_EQ(bottom->renderTexture->GetLayout().depthBits, 0);
    Host::Device() = device;
    Singletons::Destroy<core::DeviceInfo>();
}

TEST_F(MapBottomTest, ABrandNewPlayerMayLookFromFarAway) {
    bottom->CalcSize();
    EXPECT_TRUE(settings._IsUnlimitZoom);
    EXPECT_EQ(bottom->RTTWidth, 3744);
    EXPECT_EQ(bottom->RTTHeight, 1728);
}

} // namespace
} // namespace map
