/*
 * Turns touches into movement and zoom of the map's camera and brings along what depends on the
 * view. Drags do not move the camera themselves: they shift newCamPosition in the bounds. Update
 * then advances the long tap, the pinch cool-down and the glide, lets the bounds place the camera
 * and passes its final position to the UI root, the cached ground, the streaming and the roles. It
 * does nothing until _mapCamera is set, which Init does. Code that moves the camera directly must
 * follow with UpdateToCurrentCamera, or the bounds put it back.
 */
#include "map/camera/MapDrag.h"

#include "buildings/objects/BuildingUpgrade.h"
#include "core/CampaignPosition.h"
#include "core/GlobalVars.h"
#include "core/config/CustomConfig.h"
#include "core/device/DeviceInfo.h"
#include "engine/input/Colliders.h"
#include "engine/input/Gestures.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/util/Singletons.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "map/camera/MapBottomRTT.h"
#include "map/camera/MapBound.h"
#include "map/camera/PressableObject.h"
#include "map/characters/Role3DRenderSpace.h"
#include "map/characters/RoleController3D.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MapStaticTimeTest.h"
#include "map/streaming/DynamicLoadManager.h"
#include "map/streaming/MapTreeNode.h"

#include <cmath>

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapDrag);

namespace {

// Replaces the configured lower limit while _IsUnlimitZoom is set; the upper limit still holds.
constexpr float UnlimitedZoomMin = 0.1f;
constexpr float LongTapStartSeconds = 0.1f;
constexpr float LongTapSeconds = 1;
constexpr float PinchCoolDownSeconds = 0.3f;
// A drag this far from where the finger went down hides the upgrade ring.
constexpr float UpgradeHideDistance = 50;
// Where the camera looks while a level is being entered, so that nothing counts as seen.
constexpr Vec3 Nowhere{-10000, -10000, 0};

bool StoryPlaying() {
    return core::StoryState::Get().IsStoryMode();
}

bool MapInputOn() {
    return MapGlobal::Instance().MapEnable;
}

} // namespace

MapDrag::Shared& MapDrag::Settings() {
    return Singletons::Get<Shared>();
}

void MapDrag::InitZoomFactor() {
    Shared& settings = Settings();
    // Both Init and the cached ground's CalcSize come here, in either order, and the first call
    // decides.
    if (settings.hasInitZoomFactor)
        return;
    settings.hasInitZoomFactor = true;
    if (ToInt(core::DeviceInfo::Performance()) > 1) {
        settings.zoomFactor = 1.3f;
        settings.IsUseZoomInStory = true;
    }
}

void MapDrag::LoadZoomLimits() {
    // A key missing from the configuration reads as 0, which would collapse the range and be divided by.
    const core::CustomConfig& config = core::CustomConfig::Instance();
    Shared& settings = Settings();
    if (config.MapMinScale > 0)
        settings.zoomMin = config.MapMinScale;
    if (config.MapMaxScale > 0)
        settings.zoomMax = config.MapMaxScale;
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
        // The event is kept beside its token because OnDestroy needs both. The handlers hold
        // `this`, so they must not outlive the component.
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
    // Converts window pixels to design units. In a window twice as tall as the design it is 0.5,
    // so a finger's 100 pixels count as 50.
    screenRate = static_cast<float>(Screen::DesignHeight) / static_cast<float>(Screen::Height());
    LoadZoomLimits();
    FollowScreenSize();
}

void MapDrag::OnDestroy() {
    for (const auto& [event, token] : m_subscriptions)
        event->Unsubscribe(token);
    m_subscriptions.clear();
}

void MapDrag::Init() {
    InitZoomFactor();
    LoadZoomLimits();
    zoom = Settings().zoomFactor;
    SetEnabled(true);
    // The camera has to be fetched before UpdateZoom, which sets its size, and before the bounds
    // take over its position.
    _mapCamera = MapGlobal::Instance().MapCamera;
    UpdateZoom();
    if (mapBound && _mapCamera)
        mapBound->UpdateToCurrentCamera(*_mapCamera);
}

void MapDrag::UpdateZoom() {
    // The size shrinks as the zoom grows: 540 at zoom 1, 400 at zoom 1.35.
    if (_mapCamera)
        _mapCamera->SetOrthographicSize(540 / zoom);
    if (mapBound)
        mapBound->UpdateScreenBound(zoom);
    UpdateMapTreeDynamicLoad();
}

// Adds to the zoom within its limits and returns true when a limit cut the change. With limits of
// 0.8 and 2, going from 1.9 by 0.3 gives 2 and true, while landing exactly on 2 gives false.
bool MapDrag::ChangeZoom(float change) {
    const Shared& settings = Settings();
    const float lower = settings._IsUnlimitZoom ? UnlimitedZoomMin : settings.zoomMin * settings.zoomFactor;
    const float upper = settings.zoomMax * settings.zoomFactor;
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
    Settings()._storyMode = storyMode;
    // In story mode Update leaves the bounds out, so their position may be stale. They take over
    // the camera's place first, or the next Update would throw it back.
    if (!storyMode)
        UpdateToCurrentCamera();
    DynamicLoadManager::Instance().SetUnloadEnable(!storyMode);
}

void MapDrag::SetCameraCenter(Vec3 center) {
    if (!mapRoot || !_mapCamera)
        return;
    Node& camera = _mapCamera->Owner();
    // The centre is given as a position of the map, opposite to the camera's: (300, -200) puts the
    // camera at (-300, 200). Its depth stays.
    camera.SetLocalPosition({-center.x, -center.y, camera.LocalPosition().z});
    // Has to come before Update below, which would otherwise restore the bounds' former position.
    UpdateToCurrentCamera();
    // Done here directly because UpdateMapTreeDynamicLoad skips the first frames of a story.
    if (Settings()._storyMode) {
        ShowTree(CameraPosition());
        DynamicLoadManager::Instance().LoadVisibleDynamicObject();
    }
    Update();
}

void MapDrag::GlideTo(Vec3 point, float seconds) {
    if (!mapRoot || !_mapCamera)
        return;
    // `point` is a camera position, without the change of sign that SetCameraCenter makes. A glide
    // still under way is dropped, so that two do not pull at the camera.
    const Vec3 from = _mapCamera->Owner().LocalPosition();
    m_glide.Kill();
    // Through the bounds, which otherwise put the camera back where they last had it.
    m_glide = Tweens::Value(Vec2(from), Vec2(point), seconds,
                            [this](Vec2 at) {
                                Node& camera = _mapCamera->Owner();
                                camera.SetLocalPosition({at.x, at.y, camera.LocalPosition().z});
                                UpdateToCurrentCamera();
                            })
                  .SetEase(Ease::OutQuad)
                  .SetTarget(this);
}

void MapDrag::UpdateToCurrentCamera() {
    if (mapBound && _mapCamera)
        mapBound->UpdateToCurrentCamera(*_mapCamera);
}

void MapDrag::RefreshMapBound() {
    if (mapBound)
        mapBound->RefreshCurBoundInfo();
}

void MapDrag::ClickDynamicBuild(float seconds) {
    // Extends the period but does not shorten it: a call for 1 s while 3 s remain changes nothing.
    rttCameraRefreshTillTime = std::max(rttCameraRefreshTillTime, Time::Real() + seconds);
}

bool MapDrag::IsPlayingDynamicBuildAnim() const {
    return rttCameraRefreshTillTime > 0 && Time::Real() < rttCameraRefreshTillTime;
}

void MapDrag::UpdateMapTreeDynamicLoad() {
    // Leaves the streaming alone during a story until Update has run to its end 20 times, which is
    // what `frame` counts.
    if (StoryPlaying() && frame < 20)
        return;
    ShowTree(CameraPosition());
    DynamicLoadManager::Instance().UpdateDynamicLoad();
}

Handle<PressableObject> MapDrag::GetPressObject(Vec2 screenPos) const {
    if (!_mapCamera)
        return nullptr;
    const Vec3 world = _mapCamera->ScreenToWorld(screenPos);
    // A flat collider with a PressableObject comes first. A hit without one does not end the
    // search, which goes on with the boxes along the ray.
    if (const Handle<BoxCollider2D> hit = Colliders::AtPoint(Vec2(world), _mapCamera->LayerMask())) {
        if (const Handle<PressableObject> pressable = hit->Owner().Get<PressableObject>())
            return pressable;
    }
    Handle<BoxCollider> best;
    for (const Handle<BoxCollider>& hit :
         Colliders::AlongRay(_mapCamera->ScreenPointToRay(screenPos), 10000, _mapCamera->LayerMask())) {
        if (!hit)
            continue;
        // The box nearest the front, by its centre; the earlier of two equal ones.
        if (!best || hit->Center().z < best->Center().z)
            best = hit;
    }
    // The frontmost box alone decides: if it has no PressableObject the result is empty, even with
    // a pressable one behind it.
    return best ? best->Owner().Get<PressableObject>() : nullptr;
}

// The frame

Vec3 MapDrag::CameraPosition() const {
    return _mapCamera ? _mapCamera->Owner().LocalPosition() : Vec3(0);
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
    // Makes the first Update after the level restore the view through ReloadView.
    needReload = true;
}

void MapDrag::ReloadView() {
    const Vec3 camera = CameraPosition();
    // The tree is first shown a place one screen width to the right, and the real position follows
    // through UpdateMapTreeDynamicLoad.
    ShowTree({camera.x + static_cast<float>(m_screenWidth), camera.y, camera.z});
    DynamicLoadManager::Instance().UpdateDynamicLoad();
    UpdateMapTreeDynamicLoad();
    needReload = false;
}

void MapDrag::Update() {
    if (!_mapCamera)
        return;
    FollowScreenSize();
    if (core::GlobalVars::Instance().CurAppFlow() == core::TAppFlow::GameMode_Normal) {
        // Nothing below runs during a level, so a glide or a long tap stands still meanwhile.
        LookAway();
        return;
    }
    if (needReload)
        ReloadView();
    UpdateLongTap();
    UpdatePinchCoolDown();
    // Read before UpdateGlide, which may clear isAcceleration, so that the frame in which a glide
    // ends still counts as gliding.
    const bool gliding = isAcceleration && !isTouch;
    const Vec3 glided = UpdateGlide();
    if (ignorEdge) {
        Node& camera = _mapCamera->Owner();
        // Without edges the glide goes straight to the camera, and the bounds, the followers, the
        // streaming and the roles are left out.
        camera.SetLocalPosition(camera.LocalPosition() - glided);
        return;
    }
    // In a story the camera stays where the story puts it. Otherwise this is where drags and
    // glides reach the camera, so what reads its position has to come after.
    if (!Settings()._storyMode && mapBound)
        mapBound->UpdateCamera(*_mapCamera);
    if (uguiRootFollow) {
        const Vec3 camera = CameraPosition();
        // Keeps UI points over their map points. With the camera at x = 100 and zoom 1.3 the root
        // goes to -130, and a child at 100, scaled to 130, lands in the centre.
        uguiRootFollow->SetLocalPosition(-(camera * zoom));
        uguiRootFollow->SetLocalScale({zoom, zoom, 0});
    }
    oldPosition = position;
    if (mapRoot)
        position = mapRoot->LocalPosition();
    map::MapStaticTimeTest::Instance().SetMapDrag(Settings()._storyMode && gliding);
    UpdateFollowers(glided);
    UpdateMapTreeDynamicLoad();
    UpdateRoleVisibility();
    ++frame;
}

void MapDrag::UpdateLongTap() {
    if (!isTouch || isLongTapCancled)
        return;
    touchTime += Time::Delta();
    if (!isLongTapStart) {
        if (touchTime <= LongTapStartSeconds)
            return;
        // The flag is set after the call because OnLongTapStart returns at once when it finds it
        // set.
        OnLongTapStart();
        isLongTapStart = true;
    }
    if (touchTime > LongTapSeconds) {
        OnLongTap();
        // Ends the touch for the timer, so the long tap fires once and lifting the finger does not
        // cancel it afterwards.
        isTouch = false;
        isLongTapStart = false;
    }
}

void MapDrag::UpdatePinchCoolDown() {
    if (!isPinch)
        return;
    pinchTime += Time::Delta();
    // OnSwipe ignores movement until this clears, so a finger left over from a pinch does not drag
    // the map. Each further pinch starts the time again.
    if (pinchTime > PinchCoolDownSeconds)
        isPinch = false;
}

void MapDrag::StartAcceleration(Vec3 direction, float releaseSpeed) {
    speedVec = direction;
    // The curve starts at the speed of the last drag.
    speed = releaseSpeed;
    const float v = releaseSpeed;
    // A faster release glides longer: a speed of 10000 gives 1.3 s and one of 16 gives 0.26 s.
    t = 0.13f * std::pow(v, 0.25f);
    k = std::pow(v, 0.1f) * core::CustomConfig::DragRate;
    const float vt = v * t;
    // The positive root of v * n * n + v * t * n = k * t. With m below it makes k / (x + n) - m
    // equal to the release speed at x = 0 and zero at x = t. A release speed of 0 makes n NaN,
    // which UpdateAcceleration takes as the end of the glide.
    n = (std::sqrt(vt * vt + 4 * k * vt) - vt) / (2 * v);
    m = k / (t + n);
    x = 0;
    isAcceleration = true;
}

Vec3 MapDrag::UpdateAcceleration(float seconds) {
    // A frame of 0.0167 s makes 16 steps.
    const int steps = static_cast<int>(seconds * 1000);
    Vec3 moved(0);
    for (int i = 0; i < steps; ++i) {
        x += 0.001f;
        const float l = k / (x + n) - m;
        // Past the end of the curve the speed turns negative and must not pull the map back.
        if (l > 0)
            moved += speedVec * l * 0.001f;
        oldSpeed = speed;
        speed = l;
    }
    if (x > t || speed < 0 || std::isnan(n)) {
        isAcceleration = false;
        // OnTouchDown switched unloading off; it comes back once the map has come to rest.
        DynamicLoadManager::Instance().SetUnloadEnable(true);
    }
    return moved;
}

Vec3 MapDrag::UpdateGlide() {
    if (!isAcceleration || isTouch)
        return Vec3(0);
    const Vec3 moved = UpdateAcceleration(Time::Delta());
    // The glide is the map's movement, so the camera's target goes the opposite way.
    if (mapBound)
        mapBound->newCamPosition -= Vec2(moved);
    return moved;
}

void MapDrag::UpdateFollowers(Vec3 glided) {
    MapGlobal& map = MapGlobal::Instance();
    if (const Handle<MapBottomRTT> bottom = map.MapBottom) {
        const Vec3 root = map.mapRoot ? map.mapRoot->LocalPosition() : Vec3(0);
        bottom->SetEnable(root.x + root.y > 6000 || IsPlayingDynamicBuildAnim());
        // The camera must have its final position by now, or the ground would lag a frame behind.
        // A plain drag passes no glide, so a new picture is then centred on the view.
        bottom->UpdateCameraPos(CameraPosition(), Vec2(glided));
    }
}

void MapDrag::UpdateRoleVisibility() const {
    // Projections are in reference units, so the margins hold at any window size.
    const float width = static_cast<float>(m_screenWidth);
    const auto height = static_cast<float>(Screen::DesignHeight);
    for (const auto& [name, role] : MapGlobal::Instance().Roles) {
        if (!role)
            continue;
        const Vec3 screen = _mapCamera->WorldToScreen(role->Owner().Position());
        // A margin of a quarter screen on each side, so that roles are ready before they come into
        // view: for a width of 1000, x from -250 to 1250.
        const bool near = screen.x >= -0.25f * width && screen.x <= 1.25f * width && screen.y >= -0.25f * height &&
                          screen.y <= 1.25f * height;
        if (!near) {
            if (role->role3DRenderSpace)
                role->role3DRenderSpace->SetClipVisible(false);
            continue;
        }
        // The render space is made when a role first comes near; roles that stay far away do
        // without one.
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
    // While one touch is held, another finger does not restart it.
    if (live::UIConsencutivePass_Manager::Instance().isInConsencutivgePasMenu || !MapInputOn() || isTouch)
        return;
    StopAcceleration();
    m_glide.Kill();
    isTouch = true;
    isLongTapStart = false;
    isLongTapCancled = false;
    isTouchUpCancled = false;
    touchTime = 0;
    touchStartPos = lastTouchRecPos = gesture.position;
    // Holds unloading off while the finger and the glide after it move the view.
    DynamicLoadManager::Instance().SetUnloadEnable(false);
}

void MapDrag::OnTouchUp(const Gesture& gesture) {
    // A swipe has already cancelled the long tap, and a completed one has cleared isTouch, so
    // neither is cancelled again here.
    if (isTouch && !isLongTapCancled)
        OnLongTapCancle();
    isTouch = false;
    if (!MapInputOn() || isTouchUpCancled)
        return;
    if (const Handle<PressableObject> pressed = GetPressObject(gesture.position))
        pressed->PlayPressAnim();
}

void MapDrag::OnSwipe(const Gesture& gesture) {
    if (!TakesDrags() || gesture.touchCount > 1)
        return;
    // Cancels once per touch, and before the pinch check, so that movement during the cool-down
    // also ends the long tap.
    if (isTouch && !isLongTapCancled) {
        isLongTapCancled = true;
        OnLongTapCancle();
    }
    if (isPinch)
        return;
    StopAcceleration();
    // A touch that has dragged the map no longer counts as a press when it ends.
    isTouchUpCancled = true;
    lastTouchRecPos = gesture.position;
    // The map follows the finger, whatever the zoom.
    const Vec3 moved(gesture.deltaPosition * screenRate, 0);
    if (mapBound)
        mapBound->newCamPosition -= Vec2(moved);
    const float delta = Time::Delta();
    const float length = glm::length(gesture.deltaPosition);
    // In design units per second: 10 pixels in 0.02 s at a screenRate of 0.5 give 250. OnSwipeEnd
    // starts the glide with the last value.
    speed = delta > 0 ? length / delta * screenRate : 0;
    // Undefined without movement, so that a release does not take its direction.
    lastSpeedVec = length > 0 ? moved / glm::length(moved) : Vec3(NAN, NAN, 0);
    const Handle<buildings::BuildingUpgrade> upgrade = MapGlobal::Instance().BuildingUpgrade;
    if (upgrade && upgrade->Owner().IsActiveSelf() &&
        glm::length(gesture.position - touchStartPos) > UpgradeHideDistance)
        upgrade->Owner().SetActive(false);
}

void MapDrag::OnSwipeEnd(const Gesture& gesture) {
    if (!TakesDrags())
        return;
    const auto tiny = [](Vec2 v) { return std::abs(v.x) < 0.01f && std::abs(v.y) < 0.01f; };
    // The direction comes from the last stretch of the drag, or from the whole drag if that
    // stretch is tiny. When both are, there is no glide.
    Vec2 dir = gesture.position - lastTouchRecPos;
    if (tiny(dir))
        dir = gesture.position - touchStartPos;
    if (tiny(dir))
        return;
    Vec3 direction(glm::normalize(dir), 0);
    const bool lastDefined = !std::isnan(lastSpeedVec.x) && !std::isnan(lastSpeedVec.y);
    // A release that ends in a small twitch back keeps gliding the way the finger went.
    if (lastDefined && (lastSpeedVec.y / direction.y < 0 || lastSpeedVec.x / direction.x < 0))
        direction = lastSpeedVec;
    StartAcceleration(direction, speed);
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
    isPinch = true;
    pinchTime = 0;
    MapGlobal::HideBuildingUpgrade();
    // The step depends on the frame time, and a larger PinchRate makes the zoom slower. Fingers
    // closing give a negative change and zoom out.
    ChangeZoom(distanceChange * Time::Delta() / core::CustomConfig::PinchRate);
}

void MapDrag::OnLongTapStart() const {
    if (!MapInputOn() || isLongTapStart)
        return;
    // Looks where the finger went down, not where it is now, so that OnLongTap finds its object
    // from the same point.
    if (const Handle<PressableObject> pressed = GetPressObject(touchStartPos))
        pressed->OnLongTapStart(touchStartPos);
}

void MapDrag::OnLongTap() const {
    if (!MapInputOn())
        return;
    if (const Handle<PressableObject> pressed = GetPressObject(touchStartPos))
        pressed->OnLongTap();
}

void MapDrag::OnLongTapCancle() {
    MapGlobal::HideBuildingUpgrade();
}

} // namespace map
