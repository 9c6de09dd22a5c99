/*
 * Keeps an offset along one axis and moves content to match it. Dragging, wheeling, coasting and
 * resizing all end in MoveTo, which places the content and reports a change. Beginning a drag
 * turns ticking on; Update then measures speed while the drag lasts, coasts after it, and turns
 * ticking off at rest. ScrollView supplies the length and the placement for a single child.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

REGISTER_COMPONENT(ScrollView);

namespace {

// Rates are per second.
constexpr float Friction = 3;
constexpr float BrakePastEnd = 25;
constexpr float SpringRate = 12;
constexpr float VelocitySmoothing = 20;
constexpr float RestSpeed = 5;
constexpr float RestDistance = 0.5f;
// The part of a drag that still moves the content beyond an end.
constexpr float GivePastEnd = 0.35f;
constexpr float WheelStep = 120;

} // namespace

void Scroller::SetOffset(float offset) {
    m_velocity = 0;
    MoveTo(Clamp(offset, 0.0f, MaxOffset()));
}

float Scroller::MaxOffset() {
    return std::max(ContentLength() - ViewLength(), 0.0f);
}

float Scroller::Fraction() {
    const float max = MaxOffset();
    return max > 0 ? Clamp01(m_offset / max) : 0;
}

void Scroller::Refresh() {
    // During a drag the offset may lie beyond an end, and clamping it would make the content jump
    // under the pointer.
    MoveTo(m_dragging ? m_offset : Clamp(m_offset, 0.0f, MaxOffset()));
}

void Scroller::Describe(Fields& fields) {
    fields("vertical", m_vertical);
}

void Scroller::OnDragBegin(const WidgetPointer& pointer) {
    m_dragging = true;
    m_velocity = 0;
    m_grip = m_offset + AlongAxis(pointer.pressWorld);
    m_lastFrameOffset = m_offset;
    SetTicking(true);
}

void Scroller::OnDrag(const WidgetPointer& pointer) {
    const float wanted = m_grip - AlongAxis(pointer.world);
    // Beyond an end only part of the drag counts: with a maximum of 500, a wanted offset of 600
    // gives 535.
    MoveTo(Lerp(Clamp(wanted, 0.0f, MaxOffset()), wanted, GivePastEnd));
}

void Scroller::OnDragEnd(const WidgetPointer&) {
    // Velocity and ticking are left on, which is what lets the content coast after the release.
    m_dragging = false;
}

void Scroller::OnWheel(float notches) {
    // A positive notch goes towards the start: one notch takes 300 to 180.
    SetOffset(m_offset - notches * WheelStep);
}

void Scroller::OnDisable() {
    m_dragging = false;
    m_velocity = 0;
}

void Scroller::Update() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0)
        return;
    if (m_dragging) {
        const float speed = (m_offset - std::exchange(m_lastFrameOffset, m_offset)) / seconds;
        // Blends the speed over several frames, so one uneven frame doesn't decide the fling. At
        // 60 frames a second each new speed weighs about a third.
        m_velocity = Lerp(m_velocity, speed, VelocitySmoothing * seconds);
        return;
    }

    const float coasted = m_offset + m_velocity * seconds;
    const float inside = Clamp(coasted, 0.0f, MaxOffset());
    // The part beyond the end shrinks exponentially, which pulls the content back at much the same
    // pace at any frame rate. The velocity is braked harder there as well.
    const float overshoot = (coasted - inside) * std::exp(-SpringRate * seconds);
    m_velocity *= std::exp(-(overshoot == 0 ? Friction : BrakePastEnd) * seconds);
    // Both must be small to stop: slow content that is still past an end keeps springing back.
    if (std::abs(m_velocity) > RestSpeed || std::abs(overshoot) > RestDistance) {
        MoveTo(inside + overshoot);
        return;
    }
    SetTicking(false);
    if (inside != m_offset)
        SetOffset(inside);
}

void Scroller::MoveTo(float offset) {
    const bool moved = std::exchange(m_offset, offset) != offset;
    // Placed even when the offset is unchanged, because the sizes behind the placement may have
    // changed.
    PlaceContent();
    if (moved)
        Scrolled();
}

// Growing from the start, as the offset does: the top, or the side that the reading starts from.
float Scroller::AlongAxis(Vec3 world) {
    const Vec3 local = Owner().InverseTransformPoint(world);
    if (m_vertical)
        return -local.y;
    return Box().TurnsContent() ? -local.x : local.x;
}

// Adds the target's present distance from the view's start to the offset. With offset 100, a
// target 250 from the start, a view of 400 and alignment 0.5, the result is 100 + 250 - 200 = 150,
// before clamping.
void ScrollView::ScrollTo(const Node& target, float alignment) {
    const Vec3 local = Owner().InverseTransformPoint(target.Position());
    const Rect view = Box().LocalRect();
    const float fromStart = IsVertical()           ? view.Max().y - local.y
                            : Box().TurnsContent() ? view.Max().x - local.x
                                                   : local.x - view.x;
    SetOffset(Offset() + fromStart - ViewLength() * alignment);
}

void ScrollView::Describe(Fields& fields) {
    Scroller::Describe(fields);
    fields("content", m_content);
}

float ScrollView::ContentLength() {
    return m_content ? m_content->Size()[IsVertical()] : 0;
}

void ScrollView::PlaceContent() {
    if (!m_content)
        return;
    const Rect view = Box().LocalRect();
    const Rect content = m_content->LocalRect();
    Vec3 position = m_content->Owner().LocalPosition();
    // Lines up the starting edges, then shifts by the offset: up when vertical, right when the
    // content is turned, left otherwise.
    if (IsVertical())
        position.y = view.Max().y - content.Max().y + Offset();
    else if (Box().TurnsContent())
        position.x = view.Max().x - content.Max().x + Offset();
    else
        position.x = view.x - content.x - Offset();
    m_content->Owner().SetLocalPosition(position);
}

} // namespace engine
