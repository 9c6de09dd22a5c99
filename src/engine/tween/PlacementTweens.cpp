/*
 * Builds the tweens that move, turn, scale, shake or punch a node. Apart from Axis, each hands
 * Animate a plan, which gets the placement at the moment the tween starts and returns a Motion
 * from progress to placement. Straight, AtEvenPace and Swing supply those motions.
 */
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"

namespace engine {

namespace {

constexpr int SamplesPerSegment = 10;

// Where a placement is at some progress, given where it started.
using Motion = std::function<Vec3(float)>;

// The node must exist when this is called, as the property is bound to it at once. The start value
// is read only when `begin` runs, after the delay, so whatever moved the node in the meantime
// counts. Making the node the target ends the tween with it.
Tween Animate(NodeHandle node, Placement placement, float seconds, std::function<Motion(Vec3)> plan) {
    const Property property(*node, placement);
    const auto begin = [property, plan = std::move(plan)]() -> Tweens::Apply {
        return [property, motion = plan(property.Get())](float t) { property.Set(Vec4(motion(t), 0)); };
    };
    return Tweens::Make(seconds, begin).SetTarget(node);
}

// Returns `to` itself at 1, free of rounding. Curves that overshoot carry on past it: from 0 to
// 10, a progress of 1.1 gives 11.
Motion Straight(Vec3 from, Vec3 to) {
    return [from, to](float t) { return t == 1 ? to : LerpUnclamped(from, to, t); };
}

Vec3 CatmullRom(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

// Needs at least one point. Each segment gives samples at 0 to 0.9, since its end is the next
// one's start, and the last point is added by itself: 3 points give 21 samples. Neighbours missing
// at either end are replaced by the end point.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    const int last = Count(points) - 1;
    const auto at = [&](int index) { return points[Clamp(index, 0, last)]; };
    std::vector<Vec3> samples;
    for (int i = 0; i < last; ++i) {
        for (int step = 0; step < SamplesPerSegment; ++step) {
            const float t = static_cast<float>(step) / SamplesPerSegment;
            samples.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
        }
    }
    samples.push_back(points.back());
    return samples;
}

Motion AtEvenPace(std::vector<Vec3> points) {
    std::vector<float> reached{0};
    for (size_t i = 1; i < points.size(); ++i)
        reached.push_back(reached.back() + glm::distance(points[i - 1], points[i]));
    return [points = std::move(points), reached = std::move(reached)](float t) {
        const float distance = Clamp01(t) * reached.back();
        // The first point strictly farther than `distance`, so repeated points are passed over and
        // the division below is never by zero. With segments of length 3 and 1, progress 0.875 is
        // distance 3.5, halfway along the second. At the full distance there is no such point.
        const auto next = static_cast<size_t>(std::ranges::upper_bound(reached, distance) - reached.begin());
        if (next == points.size())
            return points.back();
        const float share = (distance - reached[next - 1]) / (reached[next] - reached[next - 1]);
        return Lerp(points[next - 1], points[next], share);
    };
}

// Visits each offset in turn and comes back to the start.
Tween Swing(NodeHandle node, Placement placement, float seconds, std::vector<Vec3> offsets) {
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    return Animate(node, placement, seconds, [offsets](Vec3 from) -> Motion {
        return [offsets, from](float t) {
            const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
            // Held to the last leg, so that progress 1 reads its end and not past the list.
            const int index = std::min(FloorToInt(place), Count(offsets) - 2);
            const float share = Eased(Ease::InOutSine, place - static_cast<float>(index));
            return from + Lerp(offsets[index], offsets[index + 1], share);
        };
    });
}

// The strength of each swing, dying away.
std::vector<float> SwingStrengths(float seconds, int vibrato) {
    // Swing adds a leg back to the start, so `count` is the number of legs. A vibrato of 10 over
    // 0.5 seconds gives 5 legs and the strengths 1, 0.8, 0.6 and 0.4.
    const int count = std::max(TruncateToInt(static_cast<float>(vibrato) * seconds), 2);
    std::vector<float> strengths;
    for (int i = 0; i + 1 < count; ++i)
        strengths.push_back(1 - static_cast<float>(i) / static_cast<float>(count));
    return strengths;
}

} // namespace

Tween Tweens::Move(NodeHandle node, Vec3 to, float seconds) {
    return Animate(node, Placement::Position, seconds, [to](Vec3 from) { return Straight(from, to); });
}

Tween Tweens::Scale(NodeHandle node, Vec3 to, float seconds) {
    return Animate(node, Placement::Scale, seconds, [to](Vec3 from) { return Straight(from, to); });
}

Tween Tweens::Rotate(NodeHandle node, Vec3 to, float seconds, Turn turn) {
    return Animate(node, Placement::Angles, seconds, [to, turn](Vec3 from) {
        // Moves the start by whole turns and leaves the end as asked: from 350 to 10 the
        // difference is 20, so it runs from -10 to 10.
        const Vec3 shortest(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
        return Straight(turn == Turn::Shortest ? to - shortest : from, to);
    });
}

Tween Tweens::Axis(NodeHandle node, Placement placement, int axis, float to, float seconds) {
    if (axis < 0 || axis >= Vec3::length())
        throw std::out_of_range("there is no such axis");
    const Property property(*node, placement);
    const auto set = [property, axis](float number) {
        // Read afresh at each step, so that tweens on the other axes can run at the same time.
        Vec4 value = property.Get();
        value[axis] = number;
        property.Set(value);
    };
    return To([property, axis] { return property.Get()[axis]; }, set, to, seconds).SetTarget(node);
}

Tween Tweens::Path(NodeHandle node, std::vector<Vec3> points, float seconds, PathShape shape) {
    return Animate(node, Placement::Position, seconds, [points = std::move(points), shape](Vec3 from) {
        std::vector<Vec3> way = points;
        // Also ensures that the way has a point, which Smoothed and AtEvenPace rely on.
        if (way.empty() || !NearlyEqual(way.front(), from))
            way.insert(way.begin(), from);
        return AtEvenPace(shape == PathShape::CatmullRom ? Smoothed(way) : way);
    });
}

// Each new shake raises the active count, so two made in a row in one frame get different seeds.
Tween Tweens::Shake(NodeHandle node, Placement placement, Vec3 strength, float seconds, int vibrato, float randomness) {
    // Not the game's generator, so that a shake changes nothing else about a run.
    Random random(Time::FrameCount() + ActiveCount());
    float heading = random.Range(0.0f, 360.0f);
    float side = 1;
    std::vector<Vec3> offsets;
    for (const float share : SwingStrengths(seconds, vibrato)) {
        const float radians = heading * DegreesToRadians;
        offsets.push_back(Vec3(std::cos(radians), std::sin(radians), side) * strength * share);
        heading += 180 + random.Range(-randomness, randomness);
        side = -side;
    }
    return Swing(node, placement, seconds, std::move(offsets));
}

Tween Tweens::Punch(NodeHandle node, Placement placement, Vec3 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec3> offsets;
    // With those same strengths and an elasticity of 0.5, the factors are 1, -0.4, 0.6 and -0.2.
    for (const float share : SwingStrengths(seconds, vibrato))
        offsets.push_back(punch * (offsets.size() % 2 == 0 ? share : -share * Clamp01(elasticity)));
    return Swing(node, placement, seconds, std::move(offsets));
}

} // namespace engine
