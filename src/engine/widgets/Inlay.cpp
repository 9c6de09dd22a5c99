#include "engine/widgets/Inlay.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Painter.h"

#include <typeinfo>
#include <unordered_map>

namespace engine {

REGISTER_COMPONENT(Inlay);

namespace {

// Renderers cannot fade with a group, so they go when it is half gone.
constexpr float LeastAlpha = 0.5f;

// What an inlay makes of a component. A canvas draws itself, so it is none of its renderers.
enum class Part : uint8_t { Other, Renderer, Inlay };

// The same for every component of a class, and asked of every component below every inlay in every frame: found
// once a class, since a cast that fails costs a comparison of names at each step up the class's bases.
Part PartOf(const Component& component) {
    thread_local std::unordered_map<const std::type_info*, Part> known;
    const std::type_info* type = &typeid(component);
    if (const auto found = known.find(type); found != known.end())
        return found->second;
    Part part = Part::Other;
    if (dynamic_cast<const Inlay*>(&component))
        part = Part::Inlay;
    else if (dynamic_cast<const Renderer*>(&component) && !dynamic_cast<const Canvas*>(&component))
        part = Part::Renderer;
    known.emplace(type, part);
    return part;
}

// The renderers of the object, but a canvas. False, and none, when the object has an inlay of its own.
bool CollectRenderers(const Node& node, std::vector<Handle<Renderer>>& found) {
    const size_t before = found.size();
    for (const std::unique_ptr<Component>& component : node.Components()) {
        const Part part = PartOf(*component);
        if (part == Part::Inlay) {
            found.resize(before);
            return false;
        }
        if (part == Part::Renderer)
            found.emplace_back(static_cast<Renderer*>(component.get()));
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

// The object's first inlay, which draws it.
const Component* FirstInlay(const Node& node) {
    for (const std::unique_ptr<Component>& component : node.Components()) {
        if (PartOf(*component) == Part::Inlay)
            return component.get();
    }
    return nullptr;
}

} // namespace

// The renderers whose nearest inlay this is, here or above them. Built every frame, as the tree below may change.
void Inlay::LateUpdate() {
    m_renderers.clear();
    // An object with two inlays is drawn by the first.
    if (FirstInlay(Owner()) == this) {
        for (const std::unique_ptr<Component>& component : Owner().Components()) {
            if (PartOf(*component) == Part::Renderer)
                m_renderers.emplace_back(static_cast<Renderer*>(component.get()));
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
