#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/AnchoredRect.h"

namespace engine {

class Painter;

// A finger or the mouse, as a widget sees it. Positions are in screen units.
struct WidgetPointer {
    Vec2 position{0};
    Vec2 pressPosition{0};
    // The same two points in the world of the canvas that was pressed.
    Vec3 world{0};
    Vec3 pressWorld{0};
};

// A component that lives in a rectangle under a canvas. It may draw, change how its part of the tree is drawn, and take
// pointer input: a press, a drag or a turn of the wheel goes to the nearest widget, from the one hit upwards, that
// takes that kind of input.
class Widget : public Component {
public:
    // The object's rectangle, which is added if the object has none.
    AnchoredRect& Box();

    // Called for the widgets of an object before any of them paints; the changes last through its children.
    virtual void Style(Painter&) {}
    virtual void Paint(Painter&) {}

    // These two reach live widgets only. A child's rectangle changes when it comes, goes or is resized.
    virtual void OnResized() {}
    virtual void OnChildRectChanged() {}

    // Whether a pointer inside the rectangle stops here.
    virtual bool BlocksPointer() const { return TakesPresses() || TakesDrags(); }
    // False keeps a pointer at that point from this object and all under it.
    virtual bool LetsPointerIn(Vec3 /*world*/) { return true; }

    virtual bool TakesPresses() const { return false; }
    virtual void OnPress(const WidgetPointer&) {}
    // Also when a drag takes the pointer away, in which case no click follows.
    virtual void OnRelease(const WidgetPointer&) {}
    virtual void OnClick(const WidgetPointer&) {}

    virtual bool TakesDrags() const { return false; }
    virtual void OnDragBegin(const WidgetPointer&) {}
    virtual void OnDrag(const WidgetPointer&) {}
    virtual void OnDragEnd(const WidgetPointer&) {}
    // Upwards is positive.
    virtual void OnWheel(float /*notches*/) {}

private:
    Handle<AnchoredRect> m_box;
};

} // namespace engine
