#include "core/scene/SpriteRendererMaskHelper.h"

#include "engine/render/SpriteMask.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace core {

using namespace engine;

REGISTER_COMPONENT(SpriteRendererMaskHelper);

void SpriteRendererMaskHelper::Refresh() {
    if (!spriteRenderer && spriteRenderers.empty())
        return;
    int lowest = (spriteRenderer ? spriteRenderer : spriteRenderers.front())->SortingOrder();
    int highest = lowest;
    for (const Handle<SpriteRenderer>& renderer : spriteRenderers) {
        lowest = std::min(lowest, renderer->SortingOrder());
        highest = std::max(highest, renderer->SortingOrder());
    }
    const Handle<SpriteMask> mask = Owner().Get<SpriteMask>();
    mask->SetBackSortingOrder(lowest - 1);
    mask->SetFrontSortingOrder(highest + 1);
}

void SpriteRendererMaskHelper::Describe(Fields& fields) {
    fields("spriteRenderer", spriteRenderer);
    fields("spriteRenderers", spriteRenderers);
}

} // namespace core
