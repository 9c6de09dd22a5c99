/*
 * Holds the camera's view inside a chapter's rectangle and behind its sloped edges. InitScreenInfo
 * stores the distances from the centre to the screen's corners, and UpdateScreenBound scales them
 * to the zoom. Others move newCamPosition freely; UpdateCamera then pushes it back off the edges,
 * clamps it to the rectangle and writes it to the camera. The accepted position stays in
 * lastPosition, from which the next movement is measured.
 */
#include "map/camera/MapBound.h"

#include "core/CampaignPosition.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "map/scene/MapUtil.h"

#include <cmath>

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapLinePrograming);
REGISTER_COMPONENT(MapBoundInfo);
REGISTER_COMPONENT(MapBound);

// Sloped edges

void MapLinePrograming::Describe(Fields& fields) {
    fields("point", point);
    fields("checkPoint", checkPoint);
    fields("k", k);
    fields("a", a);
    fields("normalVector", normalVector);
}

void MapLinePrograming::Start() {
    if (!point)
        return;
    // Both positions are local, so they have to be in the same parent space, and they must differ
    // in x for the slope to exist. From (0, 0) to (100, 50) k is 0.5, a is 0 and normalVector
    // about (0.894, 0.447).
    const Vec3 p = Owner().LocalPosition();
    const Vec3 q = point->LocalPosition();
    k = (q.y - p.y) / (q.x - p.x);
    a = p.y - k * p.x;
    const float length = std::sqrt(1 + k * k);
    normalVector = length > 0.00001f ? Vec2(1, k) / length : Vec2(0);
}

Vec2 MapLinePrograming::CrossPoint(Vec2 p1, Vec2 p2) const {
    // A vertical path has no slope, but its x is already known.
    if (std::abs(p2.x - p1.x) < 0.0001f)
        return {p1.x, k * p1.x + a};
    const float s = (p2.y - p1.y) / (p2.x - p1.x);
    // Sets both lines equal and solves for x. For the edge y = 0.5x and a path from (0, 10) to
    // (10, 0), s is -1 and they meet at about (6.67, 3.33). The lines must not be parallel.
    const float x = (a - (p1.y - p1.x * s)) / (s - k);
    return {x, a + k * x};
}

Vec2 MapLinePrograming::CrossPoint(float k1, float a1) const {
    const float x = (a - a1) / (k1 - k);
    return {x, a + k * x};
}

void MapBoundInfo::Describe(Fields& fields) {
    fields("lineProgrammings", lineProgrammings);
    fields("center", center);
    fields("size", size);
}

// The bounds

void MapBound::Describe(Fields& fields) {
    fields("boundByChapter", boundByChapter);
}

void MapBound::Start() {
    MapUtil::NewObject(GetNode(), "ScreenRectTest");
    RefreshCurBoundInfo();
}

void MapBound::RefreshCurBoundInfo() {
    SelectChapter(core::CampaignPosition::Instance().DisplayCurrentChapter());
}

void MapBound::SelectChapter(int chapter) {
    if (boundByChapter.empty())
        return;
    const int last = static_cast<int>(boundByChapter.size()) - 1;
    // Chapters count from 1: with five entries chapter 7 takes index 4, and chapter 0 takes index
    // 0.
    const int index = std::clamp(chapter - 1, 0, last);
    curBoundInfo = boundByChapter[static_cast<size_t>(index)];
    // With an empty entry the old rectangle stays in the fields, but UpdateCamera ignores it while
    // curBoundInfo is empty.
    if (!curBoundInfo)
        return;
    const Vec2 center = curBoundInfo->center;
    const Vec2 size = curBoundInfo->size;
    left = center.x - size.x / 2;
    right = center.x + size.x / 2;
    top = center.y + size.y / 2;
    bottom = center.y - size.y / 2;
}

void MapBound::InitScreenInfo() {
    screenHalfWidth = static_cast<float>(Screen::Width()) * 0.5f;
    screenHalfHeight = static_cast<float>(Screen::Height()) * 0.5f;
    const float hw = screenHalfWidth;
    const float hh = screenHalfHeight;
    screenBoundVecStandard[ToInt(CheckPoint::LeftTop)] = {-hw, hh};
    screenBoundVecStandard[ToInt(CheckPoint::RightTop)] = {hw, hh};
    screenBoundVecStandard[ToInt(CheckPoint::LeftBottom)] = {-hw, -hh};
    screenBoundVecStandard[ToInt(CheckPoint::RightBottom)] = {hw, -hh};
    sideLPMul = {1, 1, -1, -1};
    UpdateScreenBound(1);
}

void MapBound::UpdateScreenBound(float zoom) {
    m_zoom = zoom;
    // At zoom 2 a corner 960 from the centre on screen lies 480 from it on the map.
    for (size_t i = 0; i < screenBoundVec.size(); ++i)
        screenBoundVec[i] = screenBoundVecStandard[i] / zoom;
}

Vec2 MapBound::Corner(CheckPoint checkPoint) const {
    return screenBoundVec.at(static_cast<size_t>(ToInt(checkPoint)));
}

void MapBound::UpdateToCurrentCamera(const Camera& camera) {
    // Setting both leaves no pending movement, so the next UpdateCamera starts from where the
    // camera really is.
    lastPosition = newCamPosition = Vec2(camera.Owner().LocalPosition());
}

void MapBound::UpdateMapLP(const MapLinePrograming& line) {
    const Vec2 o = Corner(line.checkPoint);
    const Vec2 corner = newCamPosition + o;
    const int side = sideLPMul.at(static_cast<size_t>(ToInt(line.checkPoint)));
    // CalcLP is positive above the line, and the sign from sideLPMul turns it round for bottom
    // corners. A positive product means that the corner has crossed; exactly on the line is
    // allowed.
    if (line.CalcLP(corner.x, corner.y) * static_cast<float>(side) <= 0)
        return;
    const Vec2 move = newCamPosition - lastPosition;
    if (std::abs(move.x) < 0.0001f || std::abs(move.y / move.x - line.k) > 0.01f) {
        // Where the corner's path crossed the edge; it slides on along the edge by what it overshot.
        const Vec2 before = lastPosition + o;
        const Vec2 cross = line.CrossPoint(corner, before);
        const Vec2 overshoot = corner - cross;
        const float e = glm::length(overshoot);
        const Vec2 u = line.normalVector;
        // The whole length of the overshoot is spent along the edge, on the side it points to.
        // With the edge y = 0 and a top corner going from (-3, -4) to (3, 4), the crossing is (0,
        // 0), the overshoot is 5 long and the corner ends at (5, 0).
        const Vec2 fixed = glm::dot(u, overshoot) >= 0 ? cross + u * e : cross - u * e;
        newCamPosition = fixed - o;
    } else if (std::abs(move.x) > std::abs(move.y)) {
        // A path nearly parallel to the edge has no dependable crossing, so the corner is set back
        // onto the line, keeping the coordinate that moved more.
        newCamPosition.y = line.CalcY(corner.x) - o.y;
    } else {
        newCamPosition.x = line.CalcX(corner.y) - o.x;
    }
}

void MapBound::UpdateCamera(Camera& camera) {
    if (curBoundInfo) {
        // Edges are applied in list order, each to the position the one before left. The rectangle
        // comes last and so has the final say.
        for (const Handle<MapLinePrograming>& line : curBoundInfo->lineProgrammings) {
            if (line)
                UpdateMapLP(*line);
        }
    }
    // Half the screen, in whole units.
    const int halfWidth = Screen::Width() / 2;
    const int halfHeight = Screen::Height() / 2;
    const float hw = static_cast<float>(halfWidth) / m_zoom;
    const float hh = static_cast<float>(halfHeight) / m_zoom;
    if (curBoundInfo) {
        // In this order, so that the right edge wins in an area narrower than the view and the bottom one in a lower.
        newCamPosition.x = std::max(newCamPosition.x, left + hw);
        newCamPosition.y = std::min(newCamPosition.y, top - hh);
        newCamPosition.x = std::min(newCamPosition.x, right - hw);
        newCamPosition.y = std::max(newCamPosition.y, bottom + hh);
    }
    Node& node = camera.Owner();
    node.SetLocalPosition(Vec3(newCamPosition, node.LocalPosition().z));
    lastPosition = newCamPosition;
}

} // namespace map
