/*
 * Paints a canvas's tree depth first: an object's widgets style the painter, then paint, and its
 * children follow, so later siblings land on top. Alpha, grey and distortion travel down by
 * copying the painter, while the copies share one draw list. A mask is pushed before the children
 * and popped after them, so it doesn't reach the next sibling.
 */
#include "engine/widgets/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Mask.h"

namespace engine {

namespace {

// How far something may be blown up before it is rasterised finer.
constexpr float TolerableStretch = 1.25f;

struct Inks {
    Material grey{Shaders::Grayscale};
    Material additive{Shaders::Additive};
};

template <class Function>
void ForEachWidget(const Node& node, Function function) {
    // By index, since a widget without a rectangle adds one.
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Widget* widget = dynamic_cast<Widget*>(node.Components()[i].get());
        if (widget && widget->IsLive())
            function(*widget);
    }
}

Painter::Watcher& TheWatcher() {
    static Painter::Watcher watcher;
    return watcher;
}

} // namespace

void Painter::Watch(Watcher watcher) {
    TheWatcher() = std::move(watcher);
}

// Starts with the styles above the root, so a canvas inside another object takes on the fade or
// grey set there.
void Painter::PaintCanvas(DrawList& list, Node& root) {
    Painter painter(list);
    painter.Inherit(root.Parent().Get());
    painter.PaintObject(root);
}

void Painter::ScaleAbout(Vec3 worldPoint, float scale) {
    Matrix scaling(scale);
    // Keeps worldPoint in place: for a point at 10 and scale 2, 10 * 2 - 10 is 10 again.
    scaling[3] = Vec4(worldPoint * (1 - scale), 1);
    m_distortion = m_distortion ? *m_distortion * scaling : scaling;
}

DrawList& Painter::Begin(const Node& node, Ink ink, const Matrix* local) const {
    const Matrix toWorld = local ? node.LocalToWorld() * *local : node.LocalToWorld();
    m_list->SetTransform(m_distortion ? *m_distortion * toWorld : toWorld);
    if (ink == Ink::Plain)
        m_list->SetMaterial(nullptr);
    else
        m_list->SetMaterial(ink == Ink::Grey ? &Singletons::Get<Inks>().grey : &Singletons::Get<Inks>().additive);
    return *m_list;
}

float Painter::Density(const Node& node) const {
    const Matrix& toWorld = node.LocalToWorld();
    const float scale = std::max(glm::length(Vec2(toWorld[0])), glm::length(Vec2(toWorld[1])));
    // Rounds up to a power of two: a scale of 1.25 gives 1, and anything above it up to 2.5 gives
    // 2.
    return m_list->PixelsPerUnit() * std::exp2(std::ceil(std::log2(scale / TolerableStretch)));
}

void Painter::Inherit(const Node* node) {
    if (!node)
        return;
    // The outermost ancestor goes first, so distortions nest in the same order as on the way down
    // in PaintObject.
    Inherit(node->Parent().Get());
    ApplyStyles(*node);
}

void Painter::ApplyStyles(const Node& node) {
    ForEachWidget(node, [this](Widget& widget) { widget.Style(*this); });
}

void Painter::PaintObject(Node& node) {
    ApplyStyles(node);
    // Fade only multiplies, so nothing below could become visible again.
    if (m_alpha <= 0)
        return;
    const Handle<Mask> mask = node.Get<Mask>();
    if (!mask || !mask->IsLive()) {
        PaintWidgets(node);
        PaintChildren(node);
        return;
    }

    if (mask->ShowsGraphic())
        PaintWidgets(node);
    if (mask->UsesSprite()) {
        // The shape is painted from a copy at full alpha, so inherited fades don't enter it; grey
        // and distortion stay. The callback owns its copy but only refers to the node.
        Painter opaque = *this;
        opaque.m_alpha = 1;
        m_list->PushMask([opaque, &node]() mutable { opaque.PaintWidgets(node); });
        PaintChildren(node);
        m_list->PopMask();
    } else {
        // Begin sets the object's transform first, since the clip rectangle is in its local space.
        Begin(node).PushClip(mask->Box().LocalRect());
        PaintChildren(node);
        m_list->PopClip();
    }
}

void Painter::PaintWidgets(const Node& node) {
    const Watcher& watcher = TheWatcher();
    ForEachWidget(node, [this, &watcher](Widget& widget) {
        widget.Paint(*this);
        if (watcher)
            watcher(widget, m_alpha, *m_list);
    });
}

void Painter::PaintChildren(const Node& node) const {
    for (Node* child : node.ChildSpan()) {
        // A fresh copy for each child keeps its styles from its siblings.
        if (Canvas::ReachesInto(*child))
            Painter(*this).PaintObject(*child);
    }
}

// The tighter side decides: proportions 1:1 in a room of 200 by 100 give 100 by 100. Both
// proportions must be above zero.
Rect FitInside(const Rect& room, Vec2 proportions) {
    const Vec2 size = proportions * std::min(room.width / proportions.x, room.height / proportions.y);
    return Rect::FromCorners(room.Center() - size / 2.0f, room.Center() + size / 2.0f);
}

} // namespace engine
