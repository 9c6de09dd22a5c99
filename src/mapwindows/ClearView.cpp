#include "mapwindows/ClearView.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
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

// The share of `area` that a thing painted in `box` covers. What stands on the map is round rather than square (a
// crown of leaves, a person, a lamp's head), so it is taken as the ellipse in its box, whose corners hide nothing.
float CoveredShare(const Rect& box, const Rect& area) {
    const Vec2 low = glm::max(box.Min(), area.Min());
    const Vec2 high = glm::min(box.Max(), area.Max());
    if (high.x <= low.x || high.y <= low.y || Area(area) <= 0)
        return 0;
    constexpr int Steps = 24;
    const Vec2 half = box.Size() / 2.0f;
    int inside = 0;
    for (int i = 0; i < Steps; ++i) {
        for (int j = 0; j < Steps; ++j) {
            const Vec2 point = low + (high - low) * (Vec2(i, j) + 0.5f) / static_cast<float>(Steps);
            const Vec2 across = (point - box.Center()) / half;
            inside += glm::dot(across, across) <= 1 ? 1 : 0;
        }
    }
    return (high.x - low.x) * (high.y - low.y) * static_cast<float>(inside) / (Steps * Steps) / Area(area);
}

// Where the sprite lays paint. A picture keeps its empty margins, which a building's parts have wide so that a roof
// may reach past its size; they hide nothing, and counted in, they would take in the neighbours' marks and props.
std::optional<Rect> PaintedBounds(SpriteRenderer& sprite) {
    Rect local = sprite.LocalBounds();
    const std::shared_ptr<Sprite>& picture = sprite.GetSprite();
    const bool materialTexture = sprite.SharedMaterial() && sprite.SharedMaterial()->GetTexture("_Texture");
    const bool wholePicture = sprite.DrawMode() == SpriteDrawMode::Simple ||
                              (sprite.DrawMode() == SpriteDrawMode::Sliced && picture && !picture->HasBorder());
    if (picture && !materialTexture && wholePicture) {
        Rect held = picture->Content();
        if (sprite.FlipX())
            held.x = 1 - held.x - held.width;
        if (sprite.FlipY())
            held.y = 1 - held.y - held.height;
        local = {local.x + local.width * held.x, local.y + local.height * held.y, local.width * held.width,
                 local.height * held.height};
    }
    return TransformedBox(sprite.Owner().LocalToWorld(), local);
}

} // namespace

void ClearView::Clear(const Node& subject) {
    std::optional<Rect> bounds;
    int layer = 0;
    int front = std::numeric_limits<int>::min();
    for (const Handle<SpriteRenderer>& part : subject.GetAllInChildren<SpriteRenderer>()) {
        const std::optional<Rect> box = part && part->IsEnabled() ? PaintedBounds(*part) : std::nullopt;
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
        const std::optional<Rect> box = PaintedBounds(*sprite);
        if (!box || box->y >= bounds->y || CoveredShare(*box, *bounds) < LeastCover)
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
