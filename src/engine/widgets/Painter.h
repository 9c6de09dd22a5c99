#pragma once

#include "engine/util/Math.h"

#include <functional>

namespace engine {

class DrawList;
class Node;
class Widget;

// Walks a canvas's tree into a draw list. Each object has its own copy, made from its parent's, so what a widget
// changes here holds for its object and all under it.
class Painter {
public:
    static void PaintCanvas(DrawList& list, Node& root);

    // Hears of each live widget just after it painted, with the alpha of its object, while the list is in its
    // canvas's space. For tools that read what the screen shows; null stops it.
    using Watcher = std::function<void(Widget& widget, float alpha, const DrawList& list)>;
    static void Watch(Watcher watcher);

    void Fade(float alpha) { m_alpha *= Clamp01(alpha); }
    void TurnGrey() { m_grey = true; }
    void ScaleAbout(Vec3 worldPoint, float scale);

    float Alpha() const { return m_alpha; }
    bool IsGrey() const { return m_grey; }

    enum class Ink { Plain, Grey, Additive };

    // The list, ready to draw in the space of an object, changed by `local` when it is given.
    DrawList& Begin(const Node& node, Ink ink = Ink::Plain, const Matrix* local = nullptr) const;
    // About how many pixels a unit of that space covers. It moves in big steps, so an animated scale rarely changes it.
    float Density(const Node& node) const;

private:
    explicit Painter(DrawList& list) : m_list(&list) {}

    void Inherit(const Node* node);
    void ApplyStyles(const Node& node);
    void PaintObject(Node& node);
    void PaintWidgets(const Node& node);
    void PaintChildren(const Node& node) const;

    DrawList* m_list;
    float m_alpha = 1;
    bool m_grey = false;
    // Applied to everything after its own placement.
    std::optional<Matrix> m_distortion;
};

// The largest rectangle of those proportions that fits in the middle of another.
Rect FitInside(const Rect& room, Vec2 proportions);

} // namespace engine
