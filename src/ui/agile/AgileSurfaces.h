#pragma once

#include "engine/util/Handle.h"
#include "engine/util/Math.h"

#include <vector>

namespace engine {
class CanvasGroup;
class Graphic;
class SpriteRenderer;
} // namespace engine

namespace ui {

struct Agile;

// What the alpha and colour tracks of one play act on, with the alphas that these had before it.
class AgileSurfaces {
public:
    // The first step that fades or tints decides what is gathered.
    void Collect(const engine::Node& object, const Agile& agile);

    bool CanTint() const { return !m_renders.empty() || !m_graphics.empty(); }
    bool CanFade() const;

    void SetAlpha(float alpha) const;
    // With `hdr` a renderer's material takes the colour.
    void SetColor(engine::Color color, bool hdr) const;
    void RestoreAlphas() const;

private:
    template <class T>
    struct Saved {
        engine::Handle<T> surface;
        float alpha = 0;
    };

    std::vector<Saved<engine::SpriteRenderer>> m_renders;
    std::vector<Saved<engine::Graphic>> m_graphics;
    Saved<engine::CanvasGroup> m_canvasGroup;
};

} // namespace ui
