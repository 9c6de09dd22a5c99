#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

namespace engine {

// Gives a scene object a rectangle that is tied to its parent's. Anchors are fractions of the parent's rectangle and
// the pivot is a fraction of this one, both from the bottom left; anchors that lie apart stretch it.
//
// The object's local position stays the truth about where the pivot is, so code and clips may set either that or the
// offset. When the anchors move, as on a resize, the object moves with them. In a template, the object's position
// counts from the anchors.
class AnchoredRect : public Component {
public:
    // In the object's own space, where the pivot is the origin.
    Rect LocalRect();
    // The upright box around the rectangle, in the world.
    Rect WorldBounds();
    bool ContainsWorldPoint(Vec3 point);

    Vec2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    // The size beyond the span of the anchors: the whole size, unless it stretches.
    Vec2 ExtraSize() const { return m_extraSize; }
    void SetExtraSize(Vec2 size);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    // Changing the anchors or the pivot keeps the anchored position.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);

    // True for a child that its parent's layout leaves alone.
    bool IgnoresLayout() const { return m_ignoreLayout; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    void Awake() override { SettleOnce(); }
    void OnEnable() override { NotifyParent(); }
    void OnDisable() override { NotifyParent(); }
    void OnParentChanged() override;

    static void SettleBelow(Node& node);
    void SettleOnce();
    void Settle();
    Rect ParentRect() const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    void NotifyParent();

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_extraSize{100};
    bool m_ignoreLayout = false;

    // The anchored position as a field, and as it was last handed out, to tell when a clip or a copy wrote it.
    Vec2 m_offsetField{0};
    Vec2 m_describedOffset{0};

    // The point in the parent's space that the local position was last brought in line with.
    Vec2 m_anchorPoint{0};
    Rect m_rect;
    bool m_settled = false;
};

} // namespace engine
