#pragma once

#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace core {

// Fits the sorting range of the sprite mask on its object around some renderers.
class SpriteRendererMaskHelper : public engine::Component {
public:
    // Call it when their orders have changed.
    void Refresh();

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderers;
};

} // namespace core
