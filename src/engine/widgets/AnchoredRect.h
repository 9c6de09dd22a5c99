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
//
// Where the screen reads right to left, every rectangle stands as in a mirror of its parent: anchors, pivot, offset and
// turn are read from the right, while the fields keep what the layout said. A rectangle marked `leftToRight` takes its
// mirrored place as a whole but keeps what it holds as laid out, for what has no reading direction.
class AnchoredRect : public Component {
public:
    static bool RightToLeft();
    // Lays every rectangle in the scene out again for the new direction.
    static void SetRightToLeft(bool rightToLeft);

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

    // From the anchors to the pivot, as the layout counts it: from the right where the rectangle is mirrored.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    // Moves the object as the layout counts: a step to the right goes left where the rectangle is mirrored.
    void MoveBy(Vec2 step);
    // Where the object stands when code lines it up at this local x, as seen from the left: mirrored about the middle
    // of the parent where the rectangle is.
    float PlaceX(float x);

    // Changing the anchors or the pivot keeps the anchored position.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    // The pivot where it lies now, mirrored or not.
    Vec2 ShownPivot();

    // True when what this rectangle holds is laid out from the right: its children, texts, rows and fills.
    bool TurnsContent();
    // True when the rectangle stands mirrored in its parent, whole or not: what moves it to the right or turns it
    // one way moves it to the left or turns it the other.
    bool IsMirrored();
    bool KeepsLeftToRight() const { return m_leftToRight; }
    // True for one that keeps left to right and stands at its mirrored place: what code lines up inside it from one
    // side goes from the other.
    bool IsMirroredWhole();

    // True for a child that its parent's layout leaves alone.
    bool IgnoresLayout() const { return m_ignoreLayout; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    void Awake() override { SettleOnce(); }
    void OnEnable() override { NotifyParent(); }
    void OnDisable() override { NotifyParent(); }
    void OnParentChanged() override;

    // How the rectangle stands in its parent.
    enum class Facing { Plain, Mirrored, MirroredWhole };

    static void SettleBelow(Node& node);
    void SettleOnce();
    void Settle();
    Rect ParentRect() const;
    AnchoredRect* ParentBox() const;
    Facing FacingNow(bool& turnsContent) const;
    Vec2 AnchorPointIn(const Rect& parent, Facing facing) const;
    Vec2 PivotFor(Facing facing) const;
    // Along x, what a pivot that stays put must move for a whole to land on its mirrored place.
    float ShiftFor(Facing facing) const;
    static float SignOf(Facing facing) { return facing == Facing::Plain ? 1.0f : -1.0f; }
    void NotifyParent();
    Vec2 OffsetNow() const;

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_extraSize{100};
    bool m_ignoreLayout = false;
    bool m_leftToRight = false;

    // The anchored position as a field, and as it was last handed out, to tell when a clip or a copy wrote it.
    Vec2 m_offsetField{0};
    Vec2 m_describedOffset{0};

    // The point in the parent's space that the local position was last brought in line with, and how the position was
    // then read from it.
    Vec2 m_anchorPoint{0};
    Facing m_facing = Facing::Plain;
    float m_shift = 0;
    bool m_turnsContent = false;
    Rect m_rect;
    bool m_settled = false;
};

} // namespace engine
