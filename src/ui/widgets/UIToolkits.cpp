/*
 * Finds widgets by name or by their place in the tree, moves them between panels, binds their
 * callbacks and measures them. The binding overloads that take a name look the control up first.
 * The binders clear a control's handlers before adding theirs, so binding again replaces the
 * callback.
 */
#include "ui/widgets/UIToolkits.h"

#include "core/base/Debug.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace ui::UIToolkits {

using namespace engine;

namespace {

bool IsRootCanvas(const NodeHandle& node) {
    const Handle<Canvas> canvas = node ? node->Get<Canvas>() : nullptr;
    return canvas && !canvas->Outer();
}

} // namespace

NodeHandle FindChild(const NodeHandle& panel, std::string_view name) {
    return panel->FindDeep(name);
}

NodeHandle FindChildCheckActive(const NodeHandle& panel, std::string_view name) {
    for (Node* child : panel->ChildSpan()) {
        if (!child->IsActiveSelf())
            continue;
        // The child itself is tested before its subtree, and the first branch with a match wins.
        if (const NodeHandle found = child->Name() == name ? child : child->FindDeep(name))
            return found;
    }
    return nullptr;
}

NodeHandle FindWindow(const NodeHandle& node) {
    NodeHandle ancestor = node->Parent();
    // In a tree of Root, Layer, Window and Button, a search from Button stops at Window, because
    // the root canvas is two levels above it. The search begins at the parent, so a window is not
    // found from itself.
    while (ancestor && !(ancestor->Parent() && IsRootCanvas(ancestor->Parent()->Parent())))
        ancestor = ancestor->Parent();
    return ancestor;
}

Vec3 TransLocalPositionWitch(const NodeHandle& target, const NodeHandle& current) {
    Vec2 sum{0};
    // A node at (10, 5) in a parent at (100, 0) below the target gives (110, 5, 0). If target is
    // not above current, the sum runs to the top of the tree.
    for (NodeHandle node = current; node && node != target; node = node->Parent())
        sum += Vec2(node->LocalPosition());
    return {sum, 0};
}

NodeHandle Instantiate(const NodeHandle& pattern) {
    return pattern->Clone(pattern->Parent());
}

void ChangeObjectPanel(const NodeHandle& panel, const NodeHandle& node) {
    if (!node->IsUnder(*panel))
        node->SetParent(panel, Keep::World);
}

bool AddChildComponentMouseClick(const NodeHandle& node, Action callback) {
    if (!node) {
        core::Debug::LogError(" gameObject is null .");
        return false;
    }
    const Handle<Button> button = node->Get<Button>();
    if (!button)
        return false;
    button->Clicked.Clear();
    button->Clicked.Subscribe(std::move(callback));
    return true;
}

bool AddChildComponentMouseClick(const NodeHandle& panel, std::string_view name, Action callback) {
    const NodeHandle child = FindChild(panel, name);
    // A missing name gives false without the error that the other overload logs for a null node.
    return child && AddChildComponentMouseClick(child, std::move(callback));
}

bool AddToggleSelectChangeEvent(const NodeHandle& panel, std::string_view name, Action callback) {
    const Handle<Toggle> toggle = FindComponent<Toggle>(panel, name);
    if (!toggle)
        return false;
    toggle->Changed.Clear();
    toggle->Changed.Subscribe([callback = std::move(callback)](bool) { Invoke(callback); });
    return true;
}

// The incoming x and y are taken as the pivot's position and shifted, while width and height are
// overwritten. When the result is false, rect is untouched.
bool GetWidgetComponentRect(const NodeHandle& node, Rect& rect) {
    Handle<Graphic> widget = node->Get<Graphic>();
    if (!widget) {
        if (node->Get<Button>())
            widget = FindComponent<Graphic>(node);
        else if (node->Get<Slider>())
            core::Debug::LogError("GetWidgetComponentRect does not support sliders");
        if (!widget)
            return false;
        rect.x += widget->Owner().LocalPosition().x;
        rect.y += widget->Owner().LocalPosition().y;
    }

    const Handle<AnchoredRect> frame = widget->Owner().Get<AnchoredRect>();
    const Vec2 pivot = frame ? frame->Pivot() : Vec2(0.5f);
    rect.width = widget->Owner().LocalScale().x;
    rect.height = widget->Owner().LocalScale().y;
    // With a pivot of (0.5, 0.5) and a scale of 200 by 100, a corner at (0, 0) moves to (-100,
    // 50), as y points up.
    rect.x -= rect.width * pivot.x;
    rect.y += rect.height * (1 - pivot.y);
    return true;
}

} // namespace ui::UIToolkits
