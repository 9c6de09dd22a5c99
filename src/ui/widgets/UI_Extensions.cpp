/*
 * Sets single coordinates and edges of widgets and adds handlers to controls. The engine's setters
 * take whole vectors, so the coordinate functions read the current one, replace one axis through
 * With and write it back. The edge setters work out a position from the widget's local rectangle
 * and go through those functions.
 */
#include "ui/widgets/UI_Extensions.h"

#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

namespace ui::UI_Extensions {

using namespace engine;

namespace {

// Works on a copy, so the other two axes carry over: (1, 2, 3) with y set to 5 gives (1, 5, 3).
Vec3 With(Vec3 vector, float Vec3::*axis, float value) {
    vector.*axis = value;
    return vector;
}

Vec2 PositionOf(const AnchoredRect& widget) {
    return widget.Owner().LocalPosition();
}

} // namespace

void LocalPositionX(const NodeHandle& node, float x) {
    node->SetLocalPosition(With(node->LocalPosition(), &Vec3::x, x));
}

void LocalPositionY(const NodeHandle& node, float y) {
    node->SetLocalPosition(With(node->LocalPosition(), &Vec3::y, y));
}

void LocalPositionZ(const NodeHandle& node, float z) {
    node->SetLocalPosition(With(node->LocalPosition(), &Vec3::z, z));
}

void LocalScaleX(const NodeHandle& node, float x) {
    node->SetLocalScale(With(node->LocalScale(), &Vec3::x, x));
}

void LocalScaleY(const NodeHandle& node, float y) {
    node->SetLocalScale(With(node->LocalScale(), &Vec3::y, y));
}

void LocalScaleZ(const NodeHandle& node, float z) {
    node->SetLocalScale(With(node->LocalScale(), &Vec3::z, z));
}

// The edge is in the parent's coordinates, and no scale enters the sum.
float Left(AnchoredRect& widget) {
    return PositionOf(widget).x + widget.LocalRect().Min().x;
}

void Left(AnchoredRect& widget, float position) {
    // With a local rectangle from -50 to 50, asking for 20 puts x at 70, and the getter then gives
    // 70 - 50 = 20.
    LocalPositionX(widget.GetNode(), position - widget.LocalRect().Min().x);
}

float Right(AnchoredRect& widget) {
    return PositionOf(widget).x + widget.LocalRect().Max().x;
}

void Right(AnchoredRect& widget, float position) {
    // For the same rectangle the right edge lies at 50, so asking for 20 puts x at -30.
    LocalPositionX(widget.GetNode(), position - widget.LocalRect().Max().x);
}

float Top(AnchoredRect& widget) {
    return PositionOf(widget).y + widget.LocalRect().Min().y;
}

void Top(AnchoredRect& widget, float position) {
    LocalPositionY(widget.GetNode(), position - widget.LocalRect().Max().y);
}

void Text(const Handle<Label>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

bool SetTexture(const Handle<RawImage>& widget, std::shared_ptr<Texture> texture) {
    if (!widget)
        return false;
    widget->SetTexture(std::move(texture));
    // True only if the widget exists and holds a texture afterwards.
    return widget->GetTexture() != nullptr;
}

// Handlers already on the button stay, so calling this twice with one action runs it twice per
// click. The button must not be null.
void AddClickEvent(const Handle<Button>& button, Action action) {
    button->Clicked.Subscribe(std::move(action));
}

void AddToggleEvent(const Handle<Toggle>& toggle, std::function<void(bool)> action) {
    toggle->Changed.Subscribe(std::move(action));
}

void AddInputEvent(const Handle<TextInput>& input, std::function<void(const std::string&)> action) {
    input->Changed.Subscribe(std::move(action));
}

} // namespace ui::UI_Extensions
