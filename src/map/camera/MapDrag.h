#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

#include <vector>

namespace engine {
class Camera;
struct Gesture;
} // namespace engine

namespace map {

class MapBound;
class PressableObject;

// The controller of the map's camera. A finger drags the view, which glides on after its release; a pinch zooms; a tap
// or a long tap goes to the object under it. Each frame it lets the bounds place the camera and tells everything that
// depends on the view. In story mode the scripts steer and the bounds do not apply.
//
// A "centre" is the negation of the camera's position. The view is 1080 / zoom units high.
class MapDrag : public engine::Component {
public:
    // What the cameras of all maps share.
    struct Shared {
        // Weak devices look closer, and so draw less.
        float zoomFactor = 1;
        bool IsUseZoomInStory = false;
        // A brand-new player may zoom out to 0.1.
        bool _IsUnlimitZoom = false;
        // Before the factor. The built-in ones cross, and then the upper wins.
        float zoomMin = 1.5f;
        float zoomMax = 1.0f;
        bool _storyMode = false;
        bool hasInitZoomFactor = false;
    };
    static Shared& Settings();
    static void InitZoomFactor();
    // Takes the limits from the configuration, keeping the built-in one where it gives none above zero.
    static void LoadZoomLimits();
    static bool IsUnlimitZoom() { return Settings()._IsUnlimitZoom; }

    void Init();
    // Applies `zoom` as it is.
    void UpdateZoom();
    // Adds to the zoom. True when a limit was applied.
    bool ChangeZoom(float change);

    void SetStoryMode(bool storyMode);
    void SetCameraCenter(engine::Vec3 center);
    // Moves the view over that time, as the player would by dragging and within the map's bounds, until that point
    // of the town is in its middle. Unlike SetCameraCenter's, the point is not negated.
    void GlideTo(engine::Vec3 point, float seconds);
    // The point that GlideTo takes to come back to the view as it is now.
    engine::Vec3 ViewPoint() const { return CameraPosition(); }
    // Makes the bounds go on from where the camera has been put.
    void UpdateToCurrentCamera();
    void RefreshMapBound();
    void ResetStandardPosition(engine::Vec2) {}
    void UpdateMapTreeDynamicLoad();

    // Keeps the cached ground redrawing for so many real seconds, while something on it moves.
    void ClickDynamicBuild(float seconds);
    bool IsPlayingDynamicBuildAnim() const;

    // Null when there is none.
    engine::Handle<PressableObject> GetPressObject(engine::Vec2 screenPos) const;

    void Describe(engine::Fields& fields) override;

    // The glide after a release, at `releaseSpeed` reference units a second. Its speed falls along k / (x + n) - m
    // from that to rest in t seconds.
    void StartAcceleration(engine::Vec3 direction, float releaseSpeed);
    // Sums the glide in steps of a millisecond, so that its path does not depend on the frame rate; stops it when it
    // has run its course. How far the view went.
    engine::Vec3 UpdateAcceleration(float seconds);
    void StopAcceleration() { isAcceleration = false; }

    float zoom = Settings().zoomFactor;
    // The camera glides freely, and nothing follows it.
    bool ignorEdge = false;
    engine::NodeHandle uguiRootFollow;
    engine::NodeHandle mapRoot;
    engine::Handle<MapBound> mapBound;
    engine::Vec2 standardPosition{0};

    // Screen units a pointer unit.
    float screenRate = 1;

    bool isTouch = false;
    bool isLongTapStart = false;
    bool isLongTapCancled = false;
    // The finger dragged, so its release is no tap.
    bool isTouchUpCancled = false;
    float touchTime = 0;
    engine::Vec2 touchStartPos{0};
    engine::Vec2 lastTouchRecPos{0};

    bool isPinch = false;
    // Since the last pinch event.
    float pinchTime = 0;

    bool isAcceleration = false;
    engine::Vec3 speedVec{0};
    // Of the last drag event.
    engine::Vec3 lastSpeedVec{0};
    float speed = 0;
    // A millisecond step before `speed`.
    float oldSpeed = 0;
    float m = 0;
    float n = 0;
    float k = 0;
    float x = 0;
    float t = 0;

    // Of the tracked node, this frame and the one before.
    engine::Vec3 position{0};
    // A later glide, or the player's finger, takes over from an earlier one.
    engine::Tween m_glide;
    engine::Vec3 oldPosition{0};

    // Real seconds since start-up; 0 when never set.
    float rttCameraRefreshTillTime = 0;
    bool needReload = false;
    int frame = 0;

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void LookAway();
    void ReloadView();
    void FollowScreenSize();
    void UpdateLongTap();
    void UpdatePinchCoolDown();
    engine::Vec3 UpdateGlide();
    void UpdateFollowers(engine::Vec3 glided);
    void UpdateRoleVisibility() const;
    void ShowTree(engine::Vec3 cameraPosition) const;
    engine::Vec3 CameraPosition() const;

    bool TakesDrags() const;
    void OnTouchDown(const engine::Gesture& gesture);
    void OnTouchUp(const engine::Gesture& gesture);
    void OnSwipe(const engine::Gesture& gesture);
    void OnSwipeEnd(const engine::Gesture& gesture);
    void OnPinchIn(const engine::Gesture& gesture);
    void OnPinchOut(const engine::Gesture& gesture);
    void Pinch(float distanceChange);
    void OnLongTapStart() const;
    void OnLongTap() const;
    static void OnLongTapCancle();

    engine::Handle<engine::Camera> _mapCamera;
    std::vector<std::pair<engine::Event<const engine::Gesture&>*, engine::Token>> m_subscriptions;
    // The reference width.
    int m_screenWidth = 0;
};

} // namespace map
