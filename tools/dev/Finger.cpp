/*
 * Turns points and paths into injected input for a running game, and runs the frames in which the
 * game takes that input in. Aim looks its path up again before each frame through FirstReachable
 * and PointOf, and returns a point that a caller can hand to Tap, Hold or Drag. When Aim fails,
 * WhyOutOfReach words the exception.
 */
#include "dev/Finger.h"

#include "dev/GameRun.h"
#include "dev/Objects.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/PointerRouter.h"

namespace dev {

using namespace engine;
using Phase = PointerEvent::Phase;

namespace {

// As long as a window takes to slide in, with room to spare.
constexpr float Patience = 3;
// In screen units a frame.
constexpr float RestingSpeed = 1;
constexpr int RestingFrames = 6;

// The point may lie outside the screen; PointOf does the bounds check. An object that the router
// has no point for is projected by the camera of its layer.
std::optional<Vec2> ShownAt(Node& node) {
    if (std::optional<Vec2> point = PointerRouter::ScreenPointOf(node))
        return point;
    const Handle<Camera> camera = Camera::ForLayer(node.Layer());
    return camera ? std::optional<Vec2>(camera->WorldToScreen(node.Position())) : std::nullopt;
}

// Several active objects can share a path, so a covered first one does not hide a later one that
// can be tapped.
std::optional<Vec2> FirstReachable(const std::string& path) {
    for (const NodeHandle& node : FindAllActive(path)) {
        if (std::optional<Vec2> point = Finger::PointOf(*node))
            return point;
    }
    return std::nullopt;
}

std::string WhyOutOfReach(const std::string& path) {
    const NodeHandle node = FindActive(path);
    if (!node)
        return path + " is not active";
    const std::optional<Vec2> point = ShownAt(*node);
    if (const NodeHandle receiver = point ? PointerRouter::TapTarget(*point) : nullptr)
        return fmt::format("{} would receive a tap on {}", receiver->Path(), path);
    return path + " is off the screen or takes no taps";
}

} // namespace

void Finger::Tap(Vec2 point, PointerButton button) {
    for (const Phase phase : {Phase::Down, Phase::Up}) {
        Input::Inject({.phase = phase, .position = point, .button = button});
        m_game.RunFrames();
    }
}

void Finger::Hold(Vec2 point, float seconds) {
    Input::Inject({.phase = Phase::Down, .position = point});
    m_game.RunSeconds(seconds);
    Input::Inject({.phase = Phase::Up, .position = point});
    m_game.RunFrames();
}

void Finger::Drag(Vec2 from, Vec2 to, int frames) {
    Input::Inject({.phase = Phase::Down, .position = from});
    m_game.RunFrames();
    // With 12 frames the first move goes a twelfth of the way and the last lands on the end point
    // itself.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Inject({.phase = Phase::Move, .position = Lerp(from, to, static_cast<float>(frame) / frames)});
        m_game.RunFrames();
    }
    Input::Inject({.phase = Phase::Up, .position = to});
    m_game.RunFrames();
}

void Finger::Press(Key key) {
    for (const bool down : {true, false}) {
        Input::InjectKey(key, down);
        m_game.RunFrames();
    }
}

std::optional<Vec2> Finger::PointOf(Node& node) {
    const std::optional<Vec2> point = ShownAt(node);
    if (!point || !Rect::FromCorners({}, Screen::Size()).Contains(*point))
        return std::nullopt;

    // A child may take the tap for its parent, or a parent for its child, so either kinship
    // counts. With no receiver at all, an object seen through a camera passes and a widget does
    // not.
    const NodeHandle receiver = PointerRouter::TapTarget(*point);
    const bool isWidget = PointerRouter::ScreenPointOf(node).has_value();
    const bool reached = receiver ? receiver->IsUnder(node) || node.IsUnder(*receiver) : !isWidget;
    return reached ? point : std::nullopt;
}

Vec2 Finger::Aim(const std::string& path) {
    std::optional<Vec2> point;
    int framesAtRest = 0;
    // Rest takes six steps in a row of less than one unit each, so at least seven samples. A
    // sample without a point sets the count back to 0.
    const auto isAtRest = [&] {
        const std::optional<Vec2> before = std::exchange(point, FirstReachable(path));
        framesAtRest = point && before && glm::distance(*point, *before) < RestingSpeed ? framesAtRest + 1 : 0;
        return framesAtRest >= RestingFrames;
    };
    // Something that never stops moving is tapped where it is.
    if (!m_game.RunUntil(isAtRest, Patience) && !point)
        throw std::runtime_error(WhyOutOfReach(path));
    return *point;
}

} // namespace dev
