#pragma once

#include "engine/scene/Node.h"

namespace engine {
class AnchoredRect;
class Button;
class Label;
class RawImage;
class TextInput;
class Texture;
class Toggle;
} // namespace engine

// Short forms for what windows do to their widgets all the time.
namespace ui::UI_Extensions {

// Only at exactly that path.
template <class T>
engine::Handle<T> FindChild(const engine::NodeHandle& node, std::string_view name) {
    const engine::NodeHandle child = node->Find(name);
    return child ? child->Get<T>() : nullptr;
}

// At any depth; an object of that name without a T does not end the search.
template <class T>
engine::Handle<T> FindComponent(const engine::NodeHandle& node, std::string_view name) {
    engine::Handle<T> found = FindChild<T>(node, name);
    for (int i = 0; !found && i < node->ChildCount(); ++i)
        found = FindComponent<T>(node->Child(i), name);
    return found;
}

void LocalPositionX(const engine::NodeHandle& node, float x);
void LocalPositionY(const engine::NodeHandle& node, float y);
void LocalPositionZ(const engine::NodeHandle& node, float z);
void LocalScaleX(const engine::NodeHandle& node, float x);
void LocalScaleY(const engine::NodeHandle& node, float y);
void LocalScaleZ(const engine::NodeHandle& node, float z);

// Edges, in the parent's space.
float Left(engine::AnchoredRect& widget);
void Left(engine::AnchoredRect& widget, float position);
float Right(engine::AnchoredRect& widget);
void Right(engine::AnchoredRect& widget, float position);
// Not each other's inverse: this reads the lower edge, while the setter places the upper one.
float Top(engine::AnchoredRect& widget);
void Top(engine::AnchoredRect& widget, float position);

// Does nothing to an absent label.
void Text(const engine::Handle<engine::Label>& label, std::string text);
// False when either is absent; no texture clears the picture.
bool SetTexture(const engine::Handle<engine::RawImage>& widget, std::shared_ptr<engine::Texture> texture);

void AddClickEvent(const engine::Handle<engine::Button>& button, engine::Action action);
void AddToggleEvent(const engine::Handle<engine::Toggle>& toggle, std::function<void(bool)> action);
void AddInputEvent(const engine::Handle<engine::TextInput>& input, std::function<void(const std::string&)> action);

} // namespace ui::UI_Extensions
