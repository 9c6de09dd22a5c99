#pragma once

#include "engine/util/Math.h"

#include <vector>

namespace ui {

// The points of curved and circular moves.
class BezierUtils {
public:
    // Quadratic, whatever its name says.
    static engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2);
    // Leaves out the start and includes the end.
    static std::vector<engine::Vec3> GetBeizerList(engine::Vec3 startPoint, engine::Vec3 controlPoint,
                                                   engine::Vec3 endPoint, int segmentNum);
    // Whole turns from `localPos` back to it, a point every ten degrees. The direction is 1 for anticlockwise and -1
    // for clockwise; with any other every point is zero.
    static std::vector<engine::Vec3> GetCirclePoint(engine::Vec2 localPos, float defaultAngle, float circleDir, float r,
                                                    int circleCount, engine::Vec3& centre);
};

} // namespace ui
