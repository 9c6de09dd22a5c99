#pragma once

#include "engine/widgets/Widget.h"

#include <vector>

namespace engine {

class Renderer;

// Draws the sprites, particles and figures on and under its object as a part of the canvas: at this place in the tree,
// inside its masks, and whatever their layer. Their sorting orders count only among themselves.
class Inlay : public Widget {
public:
    void Paint(Painter& painter) override;

private:
    void LateUpdate() override;

    std::vector<Handle<Renderer>> m_renderers;
};

} // namespace engine
