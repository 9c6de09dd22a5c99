/*
 * Turns a curve or a circle into a list of points, worked out in full when asked for.
 */
#include "ui/agile/BezierUtils.h"

namespace ui {

using namespace engine;

namespace {

constexpr int DegreesPerPoint = 10;

Vec2 Direction(float degrees) {
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

} // namespace

Vec3 BezierUtils::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float u = 1 - t;
    // The weights add up to 1: a quarter, a half and a quarter at `t` 0.5.
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

std::vector<Vec3> BezierUtils::GetBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum) {
    std::vector<Vec3> points;
    // Four segments give `t` 0.25, 0.5, 0.75 and 1; none or fewer give an empty list.
    for (int i = 1; i <= segmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    }
    return points;
}

std::vector<Vec3> BezierUtils::GetCirclePoint(Vec2 localPos, float defaultAngle, float circleDir, float r,
                                              int circleCount, Vec3& centre) {
    const float start = 360 - defaultAngle;
    const float reach = circleDir * r;
    // Placed so that the first point falls on `localPos`: with angle 0, direction 1 and radius 50
    // it lies 50 to the left. It is set for other directions too.
    centre = Vec3(localPos - reach * Direction(start), 0);

    // One turn is 36 steps and 37 points, the last on the first again.
    const size_t steps = static_cast<size_t>(std::llabs(circleCount)) * 360 / DegreesPerPoint;
    std::vector<Vec3> points(steps + 1, Vec3(0));
    if (std::abs(circleDir) != 1)
        return points;
    for (size_t i = 0; i <= steps; ++i) {
        const auto swept = static_cast<float>((circleDir > 0 ? i : steps - i) * DegreesPerPoint);
        points[i] = centre + Vec3(reach * Direction(start + swept), 0);
    }
    return points;
}

} // namespace ui
