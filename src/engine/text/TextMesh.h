#pragma once

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {

class DrawList;

// The quads of a laid-out text at one sharpness, kept from frame to frame.
class TextMesh {
public:
    struct Look {
        Color color;
        TextEffects effects;
        float alpha = 1;
        bool grey = false;
    };

    // A mesh serves one layout. `density` is how many pixels of the target a unit of the layout covers.
    void Draw(DrawList& list, const TextLayout& layout, Vec2 topLeft, float density, const Look& look);

private:
    struct Quad {
        GlyphAtlas::Picture picture;
        std::array<Vec2, 4> corners;
        std::optional<Color> color;
    };

    static std::vector<Quad> BuildQuads(const TextLayout& layout, float density, float growth);
    static void Emit(DrawList& list, const Quad& quad, Vec2 origin, Color color);

    std::vector<Quad> m_fill;
    std::vector<Quad> m_outline;
    float m_density = 0;
    float m_outlineWidth = 0;
};

} // namespace engine
