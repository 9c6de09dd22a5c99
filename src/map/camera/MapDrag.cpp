#include "map/camera/MapDrag.h"

#include "buildings/objects/BuildingUpgrade.h"
#include "buildings/story/StoryManager.h"
#include "core/GlobalVars.h"
#include "core/config/CustomConfig.h"
#include "core/device/DeviceInfo.h"
#include "devtools/diagnostics/MapStaticTimeTest.h"
#include "engine/input/Colliders.h"
#include "engine/input/Gestures.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "map/camera/MapBottomRTT.h"
#include "map/camera/MapBound.h"
#include "map/camera/PressableObject.h"
#include "map/characters/Role3DRenderSpace.h"
#include "map/characters/RoleController3D.h"
#include "map/scene/MapGlobal.h"
#include "map/streaming/DynamicLoadManager.h"
#include "map/streaming/MapTreeNode.h"

#include <cmath>

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapDrag);

namespace {

// Used when the configuration gives no usable limit.
constexpr float BuiltInZoomMin = 1.5f;
constexpr float BuiltInZoomMax = 1.0f;
constexpr float UnlimitedZoomMin = 0.1f;
constexpr float LongTapStartSeconds = 0.1f;
constexpr float LongTapSeconds = 1;
constexpr float PinchCoolDownSeconds = 0.3f;
// A drag this far from where the finger went down hides the upgrade ring.
constexpr float UpgradeHideDistance = 50;
// Where the camera looks while a level is being entered, so that nothing counts as seen.
constexpr Vec3 Nowhere{-10000, -10000, 0};

bool StoryPlaying() {
    const buildings::StoryManager* story = buildings::StoryManager::Find();
    return story && story->IsStoryMode();
}

bool MapInputOn() {
    return MapGlobal::Instance().MapEnable;
}

float ConfiguredOr(float configured, float builtIn) {
    return configured > 0 ? configured : builtIn;
}

} // namespace

MapDrag::Shared& MapDrag::Settings() {
    return Singletons::Get<Shared>();
}

void MapDrag::InitZoomFactor() {
    Shared& settings = Settings();
    if (settings.hasInitZoomFactor)
        return;
    settings.hasInitZoomFactor = true;
    if (ToInt(core::DeviceInfo::Performance()) > 1) {
        settings.zoomFactor = 1.3f;
        settings.IsUseZoomInStory = true;
    }
}

float MapDrag::ZoomMin() {
    return ConfiguredOr(core::CustomConfig::Instance().MapMinScale, BuiltInZoomMin);
}

float MapDrag::ZoomMax() {
    return ConfiguredOr(core::CustomConfig::Instance().MapMaxScale, BuiltInZoomMax);
}

void MapDrag::Describe(Fields& fields) {
    fields("ignorEdge", ignorEdge);
    fields("uguiRootFollow", uguiRootFollow);
    fields("mapRoot", mapRoot);
    fields("mapBound", mapBound);
    fields("standardPosition", standardPosition);
}

void MapDrag::Start() {
    Gestures& gestures = Gestures::Instance();
    const auto subscribe = [this](Event<const Gesture&>& event, void (MapDrag::*handler)(const Gesture&)) {
        m_subscriptions.emplace_back(
            &event, event.Subscribe(Bind([this, handler](const Gesture& gesture) { (this->*handler)(gesture); })));
    };
    subscribe(gestures.TouchStart, &MapDrag::OnTouchDown);
    subscribe(gestures.TouchUp, &MapDrag::OnTouchUp);
    subscribe(gestures.Swipe, &MapDrag::OnSwipe);
    subscribe(gestures.SwipeEnd, &MapDrag::OnSwipeEnd);
    subscribe(gestures.PinchIn, &MapDrag::OnPinchIn);
    subscribe(gestures.PinchOut, &MapDrag::OnPinchOut);
    if (mapBound)
        mapBound->InitScreenInfo();
    FollowScreenSize();
}

void MapDrag::OnDestroy() {
    for (const auto& [event, token] : m_subscriptions)
        event->Unsubscribe(token);
    m_subscriptions.clear();
}

void MapDrag::Init() {
    InitZoomFactor();
    zoom = Settings().zoomFactor;
    SetEnabled(true);
    m_mapCamera = MapGlobal::Instance().MapCamera;
    UpdateZoom();
    if (mapBound && m_mapCamera)
        mapBound->UpdateToCurrentCamera(*m_mapCamera);
}

void MapDrag::UpdateZoom() {
    if (m_mapCamera)
        m_mapCamera->SetOrthographicSize(540 / zoom);
    if (mapBound)
        mapBound->UpdateScreenBound(zoom);
    UpdateMapTreeDynamicLoad();
}

bool MapDrag::ChangeZoom(float change) {
    const Shared& settings = Settings();
    const float lower = settings.IsUnlimitZoom ? UnlimitedZoomMin : ZoomMin() * settings.zoomFactor;
    const float upper = ZoomMax() * settings.zoomFactor;
    const float sum = zoom + change;
    const float raised = std::max(sum, lower);
    // When the two limits cross, the upper one wins.
    zoom = std::min(raised, upper);
    UpdateZoom();
    if (mapBound)
        mapBound->UpdateScreenBound(zoom);
    UpdateMapTreeDynamicLoad();
    return sum < lower || raised > upper;
}

void MapDrag::SetStoryMode(bool storyMode) {
    Settings().storyMode = storyMode;
    if (!storyMode)
        UpdateToCurrentCamera();
    DynamicLoadManager::Instance().SetUnloadEnable(!storyMode);
}

void MapDrag::SetCameraCenter(Vec3 center) {
    if (!mapRoot || !m_mapCamera)
        return;
    Node& camera = m_mapCamera->Owner();
    camera.SetLocalPosition({-center.x, -center.y, camera.LocalPosition().z});
    UpdateToCurrentCamera();
    if (Settings().storyMode) {
        ShowTree(CameraPosition());
        DynamicLoadManager::Instance().LoadVisibleDynamicObject();
    }
    Update();
}

void MapDrag::UpdateToCurrentCamera() {
    if (mapBound && m_mapCamera)
        mapBound->UpdateToCurrentCamera(*m_mapCamera);
}

void MapDrag::RefreshMapBound() {
    if (mapBound)
        mapBound->RefreshCurBoundInfo();
}

void MapDrag::ClickDynamicBuild(float seconds) {
    m_rttCameraRefreshTillTime = std::max(m_rttCameraRefreshTillTime, Time::Real() + seconds);
}

bool MapDrag::IsPlayingDynamicBuildAnim() const {
    return m_rttCameraRefreshTillTime > 0 && Time::Real() < m_rttCameraRefreshTillTime;
}

void MapDrag::UpdateMapTreeDynamicLoad() {
    if (StoryPlaying() && m_frame < 20)
        return;
    ShowTree(CameraPosition());
    DynamicLoadManager::Instance().UpdateDynamicLoad();
}

Handle<PressableObject> MapDrag::GetPressObject(Vec2 screenPos) const {
    if (!m_mapCamera)
        return nullptr;
    const Vec3 world = m_mapCamera->ScreenToWorld(screenPos);
    if (const Handle<BoxCollider2D> hit = Colliders::AtPoint(Vec2(world), m_mapCamera->LayerMask())) {
        if (const Handle<PressableObject> pressable = hit->Owner().Get<PressableObject>())
            return pressable;
    }
    Handle<BoxCollider> best;
    for (const Handle<BoxCollider>& hit :
         Colliders::AlongRay(m_mapCamera->ScreenPointToRay(screenPos), 10000, m_mapCamera->LayerMask())) {
        if (!hit)
            continue;
        // The box nearest the front, by its centre; the earlier of two equal ones.
        if (!best || hit->Center().z < best->Center().z)
            best = hit;
    }
    return best ? best->Owner().Get<PressableObject>() : nullptr;
}

// The frame

Vec3 MapDrag::CameraPosition() const {
    return m_mapCamera ? m_mapCamera->Owner().LocalPosition() : Vec3(0);
}

void MapDrag::ShowTree(Vec3 cameraPosition) const {
    if (const Handle<MapTreeRoot> tree = MapGlobal::Instance().treeRoot)
        tree->UpdateCamera(cameraPosition, zoom);
}

void MapDrag::FollowScreenSize() {
    m_screenWidth = Screen::Width();
}

void MapDrag::LookAway() {
    ShowTree(Nowhere);
    DynamicLoadManager::Instance().UpdateDynamicLoad();
    m_needReload = true;
}

void MapDrag::ReloadView() {
    const Vec3 camera = CameraPosition();
    ShowTree({camera.x + static_cast<float>(m_screenWidth), camera.y, camera.z});
    DynamicLoadManager::Instance().UpdateDynamicLoad();
    UpdateMapTreeDynamicLoad();
    m_needReload = false;
}

void MapDrag::Update() {
    if (!m_mapCamera)
        return;
    FollowScreenSize();
    if (core::GlobalVars::Instance().CurAppFlow() == core::TAppFlow::GameMode_Normal) {
        LookAway();
        return;
    }
    if (m_needReload)
        ReloadView();
    UpdateLongTap();
    UpdatePinchCoolDown();
    const Vec2 glided = UpdateGlide();
    if (ignorEdge) {
        Node& camera = m_mapCamera->Owner();
        camera.SetLocalPosition(camera.LocalPosition() - Vec3(glided, 0));
        return;
    }
    if (!Settings().storyMode && mapBound)
        mapBound->UpdateCamera(*m_mapCamera);
    UpdateFollowers(glided);
    devtools::MapStaticTimeTest::Instance().SetMapDrag(Settings().storyMode && !m_isTouch && glided != Vec2(0));
    UpdateMapTreeDynamicLoad();
    UpdateRoleVisibility();
    ++m_frame;
}

void MapDrag::UpdateLongTap() {
    if (!m_isTouch || m_isLongTapCancled)
        return;
    m_touchTime += Time::Delta();
    if (!m_isLongTapStart) {
        if (m_touchTime <= LongTapStartSeconds)
            return;
        OnLongTapStart();
        m_isLongTapStart = true;
    }
    if (m_touchTime > LongTapSeconds) {
        OnLongTap();
        m_isTouch = false;
        m_isLongTapStart = false;
    }
}

void MapDrag::UpdatePinchCoolDown() {
    if (!m_isPinch)
        return;
    m_pinchTime += Time::Delta();
    if (m_pinchTime > PinchCoolDownSeconds)
        m_isPinch = false;
}

Vec2 MapDrag::UpdateGlide() {
    if (!m_glide || m_isTouch)
        return Vec2(0);
    const Vec2 moved = m_glide->Advance(Time::Delta());
    if (mapBound)
        mapBound->newCamPosition -= moved;
    if (m_glide->IsOver()) {
        m_glide.reset();
        DynamicLoadManager::Instance().SetUnloadEnable(true);
    }
    return moved;
}

void MapDrag::UpdateFollowers(Vec2 glided) {
    const Vec3 camera = CameraPosition();
    if (uguiRootFollow) {
        uguiRootFollow->SetLocalPosition(-(camera * zoom));
        uguiRootFollow->SetLocalScale({zoom, zoom, 0});
    }
    MapGlobal& map = MapGlobal::Instance();
    if (const Handle<MapBottomRTT> bottom = map.MapBottom) {
        const Vec3 root = map.mapRoot ? map.mapRoot->LocalPosition() : Vec3(0);
        bottom->SetEnable(root.x + root.y > 6000 || IsPlayingDynamicBuildAnim());
        bottom->UpdateCameraPos(camera, glided);
    }
}

void MapDrag::UpdateRoleVisibility() const {
    const float width = static_cast<float>(m_screenWidth);
    const float height = static_cast<float>(Screen::Height());
    for (const auto& [name, role] : MapGlobal::Instance().Roles) {
        if (!role)
            continue;
        const Vec3 screen = m_mapCamera->WorldToScreen(role->Owner().Position());
        const bool near = screen.x >= -0.25f * width && screen.x <= 1.25f * width && screen.y >= -0.25f * height &&
                          screen.y <= 1.25f * height;
        if (!near) {
            if (role->role3DRenderSpace)
                role->role3DRenderSpace->SetClipVisible(false);
            continue;
        }
        if (!role->role3DRenderSpace)
            role->Init3DRenderSpace(true);
        if (role->role3DRenderSpace)
            role->role3DRenderSpace->SetClipVisible(true);
    }
}

// Gestures

bool MapDrag::TakesDrags() const {
    return MapInputOn() && Owner().IsActiveInHierarchy();
}

void MapDrag::OnTouchDown(const Gesture& gesture) {
    if (!MapInputOn() || m_isTouch || live::UIConsencutivePass_Manager::Instance().isInConsencutivgePasMenu)
        return;
    m_glide.reset();
    m_isTouch = true;
    m_isLongTapStart = false;
    m_isLongTapCancled = false;
    m_isTouchUpCancled = false;
    m_touchTime = 0;
    m_touchStartPos = m_lastTouchRecPos = gesture.position;
    DynamicLoadManager::Instance().SetUnloadEnable(false);
}

void MapDrag::OnTouchUp(const Gesture& gesture) {
    if (m_isTouch && !m_isLongTapCancled)
        OnLongTapCancle();
    m_isTouch = false;
    if (!MapInputOn() || m_isTouchUpCancled)
        return;
    if (const Handle<PressableObject> pressed = GetPressObject(gesture.position))
        pressed->PlayPressAnim();
}

void MapDrag::OnSwipe(const Gesture& gesture) {
    if (!TakesDrags() || gesture.touchCount > 1)
        return;
    if (m_isTouch && !m_isLongTapCancled) {
        m_isLongTapCancled = true;
        OnLongTapCancle();
    }
    if (m_isPinch)
        return;
    m_glide.reset();
    m_isTouchUpCancled = true;
    m_lastTouchRecPos = gesture.position;
    // Positions come in screen units already; the map follows the finger, whatever the zoom.
    const Vec2 moved = gesture.deltaPosition;
    if (mapBound)
        mapBound->newCamPosition -= moved;
    const float delta = Time::Delta();
    const float length = glm::length(moved);
    m_speed = delta > 0 ? length / delta : 0;
    m_lastSpeedVec = length > 0 ? moved / length : Vec2(NAN);
    const Handle<buildings::BuildingUpgrade> upgrade = MapGlobal::Instance().BuildingUpgrade;
    if (upgrade && upgrade->Owner().IsActiveSelf() &&
        glm::length(gesture.position - m_touchStartPos) > UpgradeHideDistance)
        upgrade->Owner().SetActive(false);
}

void MapDrag::OnSwipeEnd(const Gesture& gesture) {
    if (!TakesDrags())
        return;
    const auto tiny = [](Vec2 v) { return std::abs(v.x) < 0.01f && std::abs(v.y) < 0.01f; };
    Vec2 dir = gesture.position - m_lastTouchRecPos;
    if (tiny(dir))
        dir = gesture.position - m_touchStartPos;
    if (tiny(dir))
        return;
    Vec2 speedVec = glm::normalize(dir);
    const bool lastDefined = !std::isnan(m_lastSpeedVec.x) && !std::isnan(m_lastSpeedVec.y);
    // A release that ends in a small twitch back keeps gliding the way the finger went.
    if (lastDefined && (m_lastSpeedVec.y / speedVec.y < 0 || m_lastSpeedVec.x / speedVec.x < 0))
        speedVec = m_lastSpeedVec;
    if (m_speed <= 0)
        return;
    m_glide.emplace(speedVec, m_speed, core::CustomConfig::DragRate);
}

void MapDrag::OnPinchIn(const Gesture& gesture) {
    Pinch(-gesture.deltaPinch);
}

void MapDrag::OnPinchOut(const Gesture& gesture) {
    Pinch(gesture.deltaPinch);
}

void MapDrag::Pinch(float distanceChange) {
    if (!TakesDrags())
        return;
    m_isPinch = true;
    m_pinchTime = 0;
    MapGlobal::HideBuildingUpgrade();
    ChangeZoom(distanceChange * Time::Delta() / core::CustomConfig::PinchRate);
}

void MapDrag::OnLongTapStart() const {
    if (!MapInputOn() || m_isLongTapStart)
        return;
    if (const Handle<PressableObject> pressed = GetPressObject(m_touchStartPos))
        pressed->OnLongTapStart(m_touchStartPos);
}

void MapDrag::OnLongTap() const {
    if (!MapInputOn())
        return;
    if (const Handle<PressableObject> pressed = GetPressObject(m_touchStartPos))
        pressed->OnLongTap();
}

void MapDrag::OnLongTapCancle() {
    MapGlobal::HideBuildingUpgrade();
}

} // namespace map
