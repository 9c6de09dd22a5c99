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

} // namespace

void Inlay::LateUpdate() {
    m_renderers = Owner().GetAllInChildren<Renderer>();
    std::erase_if(m_renderers, [this](const Handle<Renderer>& renderer) {
        return renderer.As<Canvas>() || renderer->Owner().GetInParents<Inlay>().Get() != this;
    });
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
