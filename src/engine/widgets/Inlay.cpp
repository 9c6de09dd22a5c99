#include "engine/widgets/Inlay.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Painter.h"

namespace engine {

REGISTER_COMPONENT(Inlay);

namespace {

// Renderers cannot fade with a group, so they go when it is half gone.
constexpr float LeastAlpha = 0.5f;

// The renderers of the object, but a canvas. False, and none, when the object has an inlay of its own.
bool CollectRenderers(const Node& node, std::vector<Handle<Renderer>>& found) {
    const size_t before = found.size();
    for (const std::unique_ptr<Component>& component : node.Components()) {
        if (dynamic_cast<const Inlay*>(component.get())) {
            found.resize(before);
            return false;
        }
        if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && !dynamic_cast<Canvas*>(renderer))
            found.emplace_back(renderer);
    }
    return true;
}

// Those of the active objects below, parents first, but for the part of the tree that another inlay draws.
void CollectBelow(const Node& node, std::vector<Handle<Renderer>>& found) {
    for (const Node* child : node.ChildSpan()) {
        if (child->IsActiveSelf() && CollectRenderers(*child, found))
            CollectBelow(*child, found);
    }
}

} // namespace

// The renderers whose nearest inlay this is, here or above them. Built every frame, as the tree below may change.
void Inlay::LateUpdate() {
    m_renderers.clear();
    // An object with two inlays is drawn by the first.
    if (Owner().Get<Inlay>().Get() == this) {
        for (const std::unique_ptr<Component>& component : Owner().Components()) {
            if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && !dynamic_cast<Canvas*>(renderer))
                m_renderers.emplace_back(renderer);
        }
        CollectBelow(Owner(), m_renderers);
    }
    std::stable_sort(m_renderers.begin(), m_renderers.end(),
                     [](const auto& a, const auto& b) { return a->SortingOrder() < b->SortingOrder(); });
    for (const Handle<Renderer>& renderer : m_renderers)
        renderer->SetHost(GetNode());
}

void Inlay::Paint(Painter& painter) {
    if (painter.Alpha() < LeastAlpha)
        return;
    for (const Handle<Renderer>& renderer : m_renderers) {
        if (!renderer || !renderer->IsLive())
            continue;
        DrawList& list = painter.Begin(renderer->Owner());
        list.SetMaterial(renderer->SharedMaterial().get());
        renderer->Draw(list);
    }
}

} // namespace engine
