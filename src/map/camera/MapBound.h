#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Enum.h"
#include "engine/util/Math.h"

#include <array>
#include <vector>

namespace engine {
class Camera;
}

namespace map {

// A sloped edge of the area in view: the line y = k * x + a through its object and `point`, and the corner of the
// screen that may not cross it. Top corners stay below their line and bottom corners above.
class MapLinePrograming : public engine::Component {
public:
    NAMED_MEMBER_ENUM(CheckPoint, LeftTop, RightTop, LeftBottom, RightBottom);

    // How far the point lies above the line.
    float CalcLP(float x, float y) const { return y - k * x - a; }
    float CalcX(float y) const { return (y - a) / k; }
    float CalcY(float x) const { return k * x + a; }
    // Where it meets another line.
    engine::Vec2 CrossPoint(engine::Vec2 p1, engine::Vec2 p2) const;
    engine::Vec2 CrossPoint(const MapLinePrograming& other) const { return CrossPoint(other.k, other.a); }
    engine::Vec2 CrossPoint(float k1, float a1) const;

    void Describe(engine::Fields& fields) override;

    // Without one, the three values below stay as authored.
    engine::NodeHandle point;
    CheckPoint checkPoint = CheckPoint::LeftTop;
    float k = 0;
    float a = 0;
    // The unit vector along the line.
    engine::Vec2 normalVector{0};

private:
    void Start() override;
};

// The area that one chapter opens: a rectangle, and the edges that cut it.
class MapBoundInfo : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<engine::Handle<MapLinePrograming>> lineProgrammings;
    engine::Vec2 center{0};
    engine::Vec2 size{0};
};

// Keeps the view inside the area of the chapter on display. Dragging into a sloped edge slides along it.
class MapBound : public engine::Component {
public:
    using CheckPoint = MapLinePrograming::CheckPoint;

    void RefreshCurBoundInfo();
    // Chapters beyond either end of the list take the entry at that end.
    void SelectChapter(int chapter);
    void InitScreenInfo();
    void UpdateScreenBound(float zoom);
    void UpdateToCurrentCamera(const engine::Camera& camera);
    // Brings newCamPosition inside the area and puts the camera there.
    void UpdateCamera(engine::Camera& camera);
    void UpdateMapLP(const MapLinePrograming& line);

    // Between a centre and a corner of its view, either way.
    engine::Vec2 PosToSide(engine::Vec2 pos, CheckPoint checkPoint) const { return Corner(checkPoint) - pos; }
    engine::Vec2 SideToPos(engine::Vec2 pos, CheckPoint checkPoint) const { return Corner(checkPoint) - pos; }

    void Describe(engine::Fields& fields) override;

    std::vector<engine::Handle<MapBoundInfo>> boundByChapter;
    engine::Handle<MapBoundInfo> curBoundInfo;
    // The area of curBoundInfo; `top` is the larger y.
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    // The camera's position as last accepted. The map is flat, so these two keep no depth.
    engine::Vec2 lastPosition{0};
    // Where the camera is to go; drags and the glide move it.
    engine::Vec2 newCamPosition{0};
    float screenHalfWidth = 0;
    float screenHalfHeight = 0;
    // From the view's centre to its corners, by CheckPoint, at zoom 1 and at the zoom in force.
    std::array<engine::Vec2, 4> screenBoundVecStandard{};
    std::array<engine::Vec2, 4> screenBoundVec{};
    // Top corners stay below or on their edge, bottom corners above or on it.
    std::array<int, 4> sideLPMul{1, 1, -1, -1};

private:
    void Start() override;
    engine::Vec2 Corner(CheckPoint checkPoint) const;

    float m_zoom = 1;
};

} // namespace map
