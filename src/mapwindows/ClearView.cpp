#include "mapwindows/ClearView.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

namespace mapwindows {

using namespace engine;

namespace {

// Less than this share of the object hidden by a thing leaves it alone.
constexpr float LeastCover = 0.08f;

bool IsWithin(const Node& node, const Node& root) {
    for (const Node* at = &node; at; at = at->Parent().Get())
        if (at == &root)
            return true;
    return false;
}

float Area(const Rect& rect) {
    return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f);
}

float SharedArea(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    const Vec2 high = glm::min(a.Max(), b.Max());
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}

} // namespace

void ClearView::Clear(const Node& subject) {
    std::optional<Rect> bounds;
    int layer = 0;
    int front = std::numeric_limits<int>::min();
    for (const Handle<SpriteRenderer>& part : subject.GetAllInChildren<SpriteRenderer>()) {
        const std::optional<Rect> box = part && part->IsEnabled() ? part->WorldBounds() : std::nullopt;
        if (!box || Area(*box) <= 0)
            continue;
        bounds =
            bounds ? Rect::FromCorners(glm::min(bounds->Min(), box->Min()), glm::max(bounds->Max(), box->Max())) : *box;
        layer = part->SortingLayer();
        front = std::max(front, part->SortingOrder());
    }
    if (bounds == m_bounds)
        return;
    Restore();
    m_bounds = bounds;
    if (!bounds)
        return;
    for (Renderer* renderer : Renderer::AllLive()) {
        auto* sprite = dynamic_cast<SpriteRenderer*>(renderer);
        if (!sprite || sprite->SortingLayer() != layer || sprite->SortingOrder() <= front ||
            IsWithin(sprite->Owner(), subject))
            continue;
        // In front on this map is drawn later and standing lower: its foot is nearer the viewer than the object's.
        const std::optional<Rect> box = sprite->WorldBounds();
        if (!box || box->y >= bounds->y || SharedArea(*box, *bounds) < LeastCover * Area(*bounds))
            continue;
        const float alpha = sprite->GetColor().a;
        m_faded.push_back({Handle<SpriteRenderer>(sprite), alpha});
        sprite->SetAlpha(alpha * Alpha);
    }
}

void ClearView::Restore() {
    for (const Faded& faded : std::exchange(m_faded, {}))
        if (faded.renderer)
            faded.renderer->SetAlpha(faded.alpha);
    m_bounds.reset();
}

} // namespace mapwindows
