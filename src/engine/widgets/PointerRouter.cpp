/*
 * Turns pointer events into hooks on widgets. A point is first matched to the frontmost canvas
 * with a blocking widget under it, then the search climbs from that object to the nearest widgets
 * that take presses and drags. Those two are held in one shared Press from down to up, so later
 * moves reach them wherever the pointer goes. A press ends as a click or turns into a drag, not
 * both.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/TextInput.h"

namespace engine {

namespace {

// In screen units.
constexpr float DragThreshold = 15;

struct Hit {
    NodeHandle node;
    Handle<Camera> camera;
};

// The press in progress.
struct Press {
    Handle<Camera> camera;
    WidgetPointer pointer;
    Handle<Widget> pressed;
    Handle<Widget> dragged;
    bool isDragging = false;
};

Vec3 ToWorld(const Handle<Camera>& camera, Vec2 point) {
    return camera ? camera->ScreenToWorld(point) : Vec3();
}

// Returns the frontmost blocking object at or under this one. Children are tried from last to
// first, the reverse of painting, and the object itself counts only when none of them is hit.
Node* HitUnder(Node& node, Vec3 world) {
    bool blocks = false;
    for (const Handle<Widget>& widget : node.GetAll<Widget>()) {
        if (!widget->IsLive())
            continue;
        // One refusing widget closes the whole subtree, even to children that block the pointer.
        if (!widget->LetsPointerIn(world))
            return nullptr;
        blocks = blocks || (widget->BlocksPointer() && widget->Box().ContainsWorldPoint(world));
    }
    const std::span<Node* const> children = node.ChildSpan();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* hit = Canvas::ReachesInto(**child) ? HitUnder(**child, world) : nullptr)
            return hit;
    }
    return blocks ? &node : nullptr;
}

// Climbs to the root: one live group that refuses the pointer is enough to shut out everything
// below it.
bool GroupsLetPointerIn(NodeHandle node) {
    for (; node; node = node->Parent()) {
        const Handle<CanvasGroup> group = node->Get<CanvasGroup>();
        if (group && group->IsLive() && !group->TakesPointer())
            return false;
    }
    return true;
}

Hit FindHit(Vec2 point) {
    Hit front;
    std::optional<std::tuple<float, int, int, float, uint32_t>> frontRank;
    for (const Handle<Canvas>& canvas : Canvas::Live()) {
        const Handle<Camera> camera = canvas && canvas->StandsAlone() ? canvas->WorldCamera() : nullptr;
        if (!camera || !camera->IsLive() || camera->Target() || !GroupsLetPointerIn(canvas->GetNode()))
            continue;
        // Compared from left to right: camera depth, sorting layer, sorting order, then the
        // smaller z, with the instance id to break ties.
        const std::tuple rank(camera->Depth(), canvas->SortingLayer(), canvas->SortingOrder(),
                              -canvas->Owner().Position().z, canvas->InstanceId());
        // A canvas behind the best hit so far can't win, so its tree isn't walked.
        if (frontRank && rank < *frontRank)
            continue;
        // The rank is kept only on a hit, so an empty spot in a front canvas leaves those behind
        // it reachable.
        if (Node* node = HitUnder(canvas->Owner(), ToWorld(camera, point))) {
            front = {node, camera};
            frontRank = rank;
        }
    }
    return front;
}

// The nearest live widget, at or above an object, that takes one kind of input.
Handle<Widget> Taker(NodeHandle node, bool (Widget::*takes)() const) {
    for (; node; node = node->Parent()) {
        for (const Handle<Widget>& widget : node->GetAll<Widget>()) {
            if (widget->IsLive() && (*widget.*takes)())
                return widget;
        }
    }
    return nullptr;
}

// Checks the handle at every call, because an earlier hook may have destroyed or disabled the
// widget.
void Tell(const Handle<Widget>& widget, void (Widget::*hook)(const WidgetPointer&), const WidgetPointer& pointer) {
    if (widget && widget->IsLive())
        Guarded([&] { (*widget.*hook)(pointer); });
}

void End(Press& press, bool mayClick) {
    // The shared press is emptied before the hooks run, so they find none in progress if they lead
    // back here.
    const Press ended = std::exchange(press, {});
    Tell(ended.pressed, &Widget::OnRelease, ended.pointer);
    if (ended.isDragging)
        Tell(ended.dragged, &Widget::OnDragEnd, ended.pointer);
    // A click needs the same control under the pointer at the end as at the start. The hit test
    // runs after OnRelease and OnDragEnd, so it sees whatever they changed.
    if (mayClick && ended.pressed &&
        Taker(FindHit(ended.pointer.position).node, &Widget::TakesPresses) == ended.pressed)
        Tell(ended.pressed, &Widget::OnClick, ended.pointer);
}

void Begin(Press& press, Vec2 point) {
    // A second down without an up ends the earlier press, without a click.
    End(press, false);
    const Hit hit = FindHit(point);
    const Vec3 world = ToWorld(hit.camera, point);
    press = {hit.camera,
             {point, point, world, world},
             Taker(hit.node, &Widget::TakesPresses),
             Taker(hit.node, &Widget::TakesDrags)};
    // The focused input loses focus before OnPress runs, unless it is the very control being
    // pressed.
    if (const Handle<TextInput> input = TextInput::Focused(); input && input.Get() != press.pressed.Get())
        Guarded([&] { input->Unfocus(); });
    Tell(press.pressed, &Widget::OnPress, press.pointer);
}

void Move(Press& press, Vec2 point) {
    press.pointer.position = point;
    press.pointer.world = ToWorld(press.camera, point);
    if (!press.dragged)
        return;
    // The distance is taken from where the press began, not from the last event. At exactly 15
    // units it is still a press.
    if (!press.isDragging && glm::distance(point, press.pointer.pressPosition) > DragThreshold) {
        press.isDragging = true;
        // The control is released and forgotten once the drag begins, so End has nothing left to
        // click, even if the pointer returns to it.
        Tell(std::exchange(press.pressed, nullptr), &Widget::OnRelease, press.pointer);
        Tell(press.dragged, &Widget::OnDragBegin, press.pointer);
    }
    if (press.isDragging)
        Tell(press.dragged, &Widget::OnDrag, press.pointer);
}

void Deliver(Press& press, const PointerEvent& event) {
    if (event.phase == PointerEvent::Phase::Down) {
        Begin(press, event.position);
        return;
    }
    // An up event moves first, so release and click use its position, and a long jump can still
    // begin a drag. A cancel ends at the last known position and never clicks.
    if (event.phase != PointerEvent::Phase::Cancel)
        Move(press, event.position);
    if (event.phase != PointerEvent::Phase::Move)
        End(press, event.phase == PointerEvent::Phase::Up);
}

} // namespace

NodeHandle PointerRouter::HitTest(Vec2 point) {
    return FindHit(point).node;
}

// Differs from HitTest when, say, a label inside a button is hit: the button is returned.
NodeHandle PointerRouter::TapTarget(Vec2 point) {
    const NodeHandle hit = HitTest(point);
    const Handle<Widget> control = Taker(hit, &Widget::TakesPresses);
    return control ? control->GetNode() : hit;
}

std::optional<Vec2> PointerRouter::ScreenPointOf(Node& node) {
    const Handle<Canvas> canvas = node.GetInParents<Canvas>();
    const Handle<Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
    if (!camera)
        return std::nullopt;
    const Handle<AnchoredRect> rect = node.Get<AnchoredRect>();
    const Vec2 middle = rect ? rect->LocalRect().Center() : Vec2(0);
    return Vec2(camera->WorldToScreen(node.TransformPoint({middle, 0})));
}

// Canvases are fitted before the events are delivered, so hits are tested against this frame's
// sizes.
void PointerRouter::Update() {
    // By index: a resize may wake more canvases.
    for (size_t i = 0; i < Canvas::Live().size(); ++i) {
        if (const Handle<Canvas> canvas = Canvas::Live()[i])
            Guarded([&] { canvas->FitToScreen(); });
    }
    for (const PointerEvent& event : Input::PointerEvents()) {
        if (event.finger == 0 && event.button == PointerButton::Primary)
            Deliver(Singletons::Get<Press>(), event);
    }
    if (Input::Wheel() == 0)
        return;
    // The wheel goes to whatever would take a drag at the pointer, whether or not a press is in
    // progress.
    if (const Handle<Widget> scroller = Taker(HitTest(Input::PointerPosition()), &Widget::TakesDrags))
        Guarded([&] { scroller->OnWheel(Input::Wheel()); });
}

} // namespace engine
