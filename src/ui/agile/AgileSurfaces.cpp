/*
 * Gathers the renderers and widgets under an object once, then fades, tints and restores them as a
 * set. Collect has to run before the tracks change anything, since the alphas it reads are the
 * ones that RestoreAlphas puts back.
 */
#include "ui/agile/AgileSurfaces.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "ui/agile/tables/Agile.h"

namespace ui {

using namespace engine;

namespace {

template <class Saved>
void Fade(const Saved& saved, float alpha) {
    // A surface may have been destroyed since it was collected; its entry stays and is passed
    // over.
    if (saved.surface)
        saved.surface->SetAlpha(alpha);
}

} // namespace

void AgileSurfaces::Collect(const Node& object, const Agile& agile) {
    *this = {};
    const auto step =
        std::ranges::find_if(agile.datas, [](const AgileData& data) { return data.useAlpha || data.useColor; });
    // Everything is empty now, so CanFade and CanTint say no and the setters do nothing.
    if (step == agile.datas.end())
        return;

    for (const Handle<SpriteRenderer>& renderer : object.GetAllInChildren<SpriteRenderer>())
        m_renders.push_back({renderer, renderer->GetColor().a});
    // A group on the object itself stands in for its widgets. They are not gathered then, and a
    // colour reaches only the renderers.
    if (const Handle<CanvasGroup> group = step->useAlpha ? object.Get<CanvasGroup>() : nullptr) {
        m_canvasGroup = {group, group->Alpha()};
        return;
    }
    for (const Handle<Graphic>& graphic : object.GetAllInChildren<Graphic>())
        m_graphics.push_back({graphic, graphic->Alpha()});
}

bool AgileSurfaces::CanFade() const {
    return m_canvasGroup.surface || CanTint();
}

// Every surface gets the same alpha, not a share of its own: one saved at 0.4 shows at 1 for
// `alpha` 1, until RestoreAlphas.
void AgileSurfaces::SetAlpha(float alpha) const {
    Fade(m_canvasGroup, alpha);
    for (const auto& renderer : m_renders)
        Fade(renderer, alpha);
    for (const auto& graphic : m_graphics)
        Fade(graphic, alpha);
}

void AgileSurfaces::SetColor(Color color, bool hdr) const {
    for (const auto& renderer : m_renders) {
        if (renderer.surface && hdr)
            renderer.surface->OwnMaterial().SetColor("_Color", color);
        else if (renderer.surface)
            renderer.surface->SetColor(color);
    }
    // Widgets have no material of their own.
    for (const auto& graphic : m_graphics) {
        if (graphic.surface)
            graphic.surface->SetColor(color);
    }
}

// Only alphas come back; the red, green and blue of a tint stay.
void AgileSurfaces::RestoreAlphas() const {
    Fade(m_canvasGroup, m_canvasGroup.alpha);
    for (const auto& renderer : m_renders)
        Fade(renderer, renderer.alpha);
    for (const auto& graphic : m_graphics)
        Fade(graphic, graphic.alpha);
}

} // namespace ui
