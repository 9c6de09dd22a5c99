#include "engine/widgets/AnchoredRect.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

namespace engine {

REGISTER_COMPONENT(AnchoredRect);

Rect AnchoredRect::LocalRect() {
    SettleOnce();
    return m_rect;
}

Rect AnchoredRect::WorldBounds() {
    const Rect rect = LocalRect();
    return TransformedBox(Owner().LocalToWorld(), rect);
}

bool AnchoredRect::ContainsWorldPoint(Vec3 point) {
    const Rect rect = LocalRect();
    // Only the plane counts: depth may be scaled to nothing.
    const Matrix& toWorld = Owner().LocalToWorld();
    const glm::mat2 axes(toWorld);
    if (glm::determinant(axes) == 0)
        return false;
    return rect.Contains(glm::inverse(axes) * (Vec2(point) - Vec2(toWorld[3])));
}

Vec2 AnchoredRect::Size() {
    return LocalRect().Size();
}

void AnchoredRect::SetSize(Vec2 size) {
    SettleOnce();
    SetExtraSize(size - ParentRect().Size() * (m_anchorMax - m_anchorMin));
}

void AnchoredRect::SetExtraSize(Vec2 size) {
    if (size == m_extraSize)
        return;
    m_extraSize = size;
    Settle();
}

Vec2 AnchoredRect::AnchoredPosition() {
    SettleOnce();
    return Vec2(Owner().LocalPosition()) - m_anchorPoint;
}

void AnchoredRect::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition({m_anchorPoint + position, Owner().LocalPosition().z});
}

void AnchoredRect::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Settle();
}

void AnchoredRect::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Settle();
}

void AnchoredRect::Describe(Fields& fields) {
    if (GetNode())
        m_offsetField = m_describedOffset = Vec2(Owner().LocalPosition()) - m_anchorPoint;
    fields("size", m_extraSize);
    fields("offset", m_offsetField);
    fields("anchorMin", m_anchorMin);
    fields("anchorMax", m_anchorMax);
    fields("pivot", m_pivot);
    fields("ignoreLayout", m_ignoreLayout);
}

void AnchoredRect::OnFieldsChanged() {
    if (m_offsetField != m_describedOffset) {
        m_describedOffset = m_offsetField;
        SetAnchoredPosition(m_offsetField);
    }
    if (m_settled)
        Settle();
}

void AnchoredRect::OnParentChanged() {
    if (!m_settled)
        return;
    // Whoever moved the object has decided where it is.
    m_anchorPoint = AnchorPointIn(ParentRect());
    Settle();
}

// Inactive objects are included, so that a position which code gives one before it wakes is final.
void AnchoredRect::SettleBelow(Node& node) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = *node.Child(i);
        if (const Handle<AnchoredRect> rect = child.Get<AnchoredRect>())
            rect->Settle();
        else
            SettleBelow(child);
    }
}

void AnchoredRect::SettleOnce() {
    if (!m_settled)
        Settle();
}

void AnchoredRect::Settle() {
    const Rect parent = ParentRect();
    const Vec2 anchorPoint = AnchorPointIn(parent);
    if (anchorPoint != m_anchorPoint) {
        Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(anchorPoint - m_anchorPoint, 0));
        m_anchorPoint = anchorPoint;
    }

    const Vec2 size = m_extraSize + parent.Size() * (m_anchorMax - m_anchorMin);
    const Rect rect{-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
    const bool wasSettled = std::exchange(m_settled, true);
    if (wasSettled && rect == m_rect)
        return;
    m_rect = rect;
    SettleBelow(Owner());
    if (!wasSettled)
        return;
    for (const Handle<Widget>& widget : Owner().GetAll<Widget>()) {
        if (widget->IsLive())
            widget->OnResized();
    }
    NotifyParent();
}

Rect AnchoredRect::ParentRect() const {
    const NodeHandle parent = Owner().Parent();
    const Handle<AnchoredRect> rect = parent ? parent->Get<AnchoredRect>() : nullptr;
    return rect ? rect->LocalRect() : Rect();
}

Vec2 AnchoredRect::AnchorPointIn(const Rect& parent) const {
    return parent.Min() + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

void AnchoredRect::NotifyParent() {
    const NodeHandle parent = Owner().Parent();
    if (!parent || m_ignoreLayout)
        return;
    for (const auto& component : parent->Components()) {
        if (Widget* widget = dynamic_cast<Widget*>(component.get()); widget && widget->IsLive())
            widget->OnChildRectChanged();
    }
}

} // namespace engine
