#pragma once

#include "engine/scene/Node.h"

// Searching a tree of widgets and binding its controls. Searches include inactive objects unless they say otherwise.
namespace ui::UIToolkits {

engine::NodeHandle FindChild(const engine::NodeHandle& panel, std::string_view name);
// Skips the panel's own inactive children, but not those further down.
engine::NodeHandle FindChildCheckActive(const engine::NodeHandle& panel, std::string_view name);

template <class T>
engine::Handle<T> FindComponent(const engine::NodeHandle& node) {
    return node->GetInChildren<T>(engine::Inactive::Include);
}

template <class T>
engine::Handle<T> FindComponent(const engine::NodeHandle& panel, std::string_view name) {
    return panel->FindDeep<T>(name);
}

// Appends every T.
template <class T>
void FindComponents(const engine::NodeHandle& panel, std::vector<engine::Handle<T>>& found) {
    for (const engine::Handle<T>& component : panel->GetAllInChildren<T>(engine::Inactive::Include))
        found.push_back(component);
}

// Appends each object's first T, as its base class.
template <class T, class Base>
requires(!std::same_as<T, Base>) void FindComponents(const engine::NodeHandle& panel,
                                                     std::vector<engine::Handle<Base>>& found) {
    panel->Visit(engine::Inactive::Include, [&found](const engine::Node& node) {
        if (const engine::Handle<T> component = node.Get<T>())
            found.push_back(component);
        return true;
    });
}

// Appends every T of the objects with that name.
template <class T>
void FindComponents(const engine::NodeHandle& panel, std::string_view name, std::vector<engine::Handle<T>>& found) {
    for (const engine::Handle<T>& component : panel->GetAllInChildren<T>(engine::Inactive::Include)) {
        if (component->Owner().Name() == name)
            found.push_back(component);
    }
}

// The window that the object is a part of: the ancestor two levels below the root canvas.
engine::NodeHandle FindWindow(const engine::NodeHandle& node);

// Where `current` is in `target`, ignoring scales and turns.
engine::Vec3 TransLocalPositionWitch(const engine::NodeHandle& target, const engine::NodeHandle& current);

// A copy beside the original.
engine::NodeHandle Instantiate(const engine::NodeHandle& pattern);
// Has the widgets from `node` down drawn by another panel. A widget belongs to the panel above it, so they move.
void ChangeObjectPanel(const engine::NodeHandle& panel, const engine::NodeHandle& node);

// Each makes the callback the control's only handler; false when there is no such control.
bool AddChildComponentMouseClick(const engine::NodeHandle& node, engine::Action callback);
bool AddChildComponentMouseClick(const engine::NodeHandle& panel, std::string_view name, engine::Action callback);
bool AddToggleSelectChangeEvent(const engine::NodeHandle& panel, std::string_view name, engine::Action callback);

// Moves the rectangle's corner from the pivot of the object's graphic to its top left, and sizes it by the graphic's
// scale. A button or toggle without a graphic of its own is measured by the first one that it shows.
bool GetWidgetComponentRect(const engine::NodeHandle& node, engine::Rect& rect);

// Layouts may mark objects as never moving. Nothing here batches static objects, so the mark changes nothing.
inline void SetStatic(const engine::NodeHandle& /*node*/, bool /*isStatic*/) {}
inline void SetStaticRecursively(const engine::NodeHandle& /*node*/, bool /*isStatic*/) {}

} // namespace ui::UIToolkits
