#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"
#include "map/camera/Glide.h"

#include <optional>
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
        bool IsUnlimitZoom = false;
        bool storyMode = false;
        bool hasInitZoomFactor = false;
    };
    static Shared& Settings();
    static void InitZoomFactor();
    // As configured, before the factor.
    static float ZoomMin();
    static float ZoomMax();

    void Init();
    // Applies `zoom` as it is.
    void UpdateZoom();
    // Adds to the zoom. True when a limit was applied.
    bool ChangeZoom(float change);

    void SetStoryMode(bool storyMode);
    void SetCameraCenter(engine::Vec3 center);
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

    float zoom = Settings().zoomFactor;
    // The camera glides freely, and nothing follows it.
    bool ignorEdge = false;
    engine::NodeHandle uguiRootFollow;
    engine::NodeHandle mapRoot;
    engine::Handle<MapBound> mapBound;
    engine::Vec2 standardPosition{0};

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void LookAway();
    void ReloadView();
    void FollowScreenSize();
    void UpdateLongTap();
    void UpdatePinchCoolDown();
    engine::Vec2 UpdateGlide();
    void UpdateFollowers(engine::Vec2 glided);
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

    engine::Handle<engine::Camera> m_mapCamera;
    std::vector<std::pair<engine::Event<const engine::Gesture&>*, engine::Token>> m_subscriptions;
    int m_screenWidth = 0;

    bool m_isTouch = false;
    bool m_isLongTapStart = false;
    bool m_isLongTapCancled = false;
    bool m_isTouchUpCancled = false;
    float m_touchTime = 0;
    engine::Vec2 m_touchStartPos{0};
    engine::Vec2 m_lastTouchRecPos{0};

    bool m_isPinch = false;
    float m_pinchTime = 0;

    // Of the last drag event.
    float m_speed = 0;
    engine::Vec2 m_lastSpeedVec{0};
    std::optional<Glide> m_glide;

    float m_rttCameraRefreshTillTime = 0;
    bool m_needReload = false;
    int m_frame = 0;
};

} // namespace map
