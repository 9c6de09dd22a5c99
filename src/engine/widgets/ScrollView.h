#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// Lets the player drag, fling and wheel something longer than its rectangle along one axis, with a spring at both ends.
// What it moves is left to its subclasses. Give the object a Mask to hide what lies outside.
class Scroller : public Widget {
public:
    Event<> Scrolled;

    // How far the view is from the start: the top, or the end that the reading starts from.
    float Offset() const { return m_offset; }
    // Stops any motion. Clamped to the ends.
    void SetOffset(float offset);
    float MaxOffset();
    // From 0 at the left or top to 1 at the other end.
    float Fraction();
    void SetFraction(float fraction) { SetOffset(fraction * MaxOffset()); }

    bool IsVertical() const { return m_vertical; }

    void Describe(Fields& fields) override;
    void OnResized() override { Refresh(); }
    void OnTurned() override { Refresh(); }
    bool TakesDrags() const override { return true; }
    void OnDragBegin(const WidgetPointer& pointer) override;
    void OnDrag(const WidgetPointer& pointer) override;
    void OnDragEnd(const WidgetPointer& pointer) override;
    void OnWheel(float notches) override;

    // Call when the length of the content has changed.
    void Refresh();

protected:
    virtual float ContentLength() = 0;
    // Puts the content where the offset says.
    virtual void PlaceContent() = 0;

    float ViewLength() { return Box().Size()[m_vertical]; }
    void OnEnable() override { Refresh(); }
    void OnDisable() override;

private:
    void Update() override;
    void MoveTo(float offset);
    float AlongAxis(Vec3 world);

    bool m_vertical = false;
    float m_offset = 0;
    float m_velocity = 0;
    bool m_dragging = false;
    // The offset plus the pointer's place on the axis, which a drag keeps constant.
    float m_grip = 0;
    float m_lastFrameOffset = 0;
};

// Scrolls one child, the content, whose own size gives the length.
class ScrollView : public Scroller {
public:
    Handle<AnchoredRect> Content() const { return m_content; }
    // Scrolls until an object inside the content lies at `alignment` of the view: 0 is its start, 0.5 its middle.
    void ScrollTo(const Node& target, float alignment = 0.5f);

    void Describe(Fields& fields) override;
    void OnChildRectChanged() override { Refresh(); }

private:
    float ContentLength() override;
    void PlaceContent() override;

    Handle<AnchoredRect> m_content;
};

} // namespace engine
