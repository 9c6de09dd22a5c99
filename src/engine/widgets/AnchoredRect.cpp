/*
 * Works out where a rectangle stands in its parent and how large it is, and carries changes down
 * the tree. Settle does the work: it takes the parent's rectangle, finds the facing and the anchor
 * point, moves the object by what changed since last time, stores the new rectangle and settles
 * those below. Queries about place or size settle first if that has not happened yet. The offset
 * is read from the local position through the remembered anchor point, facing and shift, so
 * changing one of these without moving the object changes the offset.
 */
#include "engine/widgets/AnchoredRect.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/Widget.h"

namespace engine {

REGISTER_COMPONENT(AnchoredRect);

namespace {

struct ReadingDirection {
    bool rightToLeft = false;
};

} // namespace

bool AnchoredRect::RightToLeft() {
    return Singletons::Get<ReadingDirection>().rightToLeft;
}

void AnchoredRect::SetRightToLeft(bool rightToLeft) {
    if (std::exchange(Singletons::Get<ReadingDirection>().rightToLeft, rightToLeft) == rightToLeft)
        return;
    // A root with a rectangle passes the change down through its own Settle; under other roots the
    // topmost rectangles are sought out.
    for (const NodeHandle& root : Scene::Roots()) {
        if (const Handle<AnchoredRect> rect = root->Get<AnchoredRect>())
            rect->Settle();
        else
            SettleBelow(*root);
    }
}

Rect AnchoredRect::LocalRect() {
    SettleOnce();
    return m_rect;
}

Rect AnchoredRect::WorldBounds() {
    // Settling may move the object, so the rectangle has to be taken before the matrix is read.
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
    // For an object at (100, 50) with scale 2, the world point (120, 50) becomes (10, 0) here.
    return rect.Contains(glm::inverse(axes) * (Vec2(point) - Vec2(toWorld[3])));
}

Vec2 AnchoredRect::Size() {
    return LocalRect().Size();
}

void AnchoredRect::SetSize(Vec2 size) {
    SettleOnce();
    // Takes off what the anchors already span: in a parent 400 wide with anchors at 0 and 1, a
    // width of 380 is stored as -20.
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
    return OffsetNow();
}

void AnchoredRect::MoveBy(Vec2 step) {
    SettleOnce();
    if (m_facing != Facing::Plain)
        step.x = -step.x;
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(step, 0));
}

float AnchoredRect::PlaceX(float x) {
    SettleOnce();
    if (m_facing == Facing::Plain)
        return x;
    // With the parent's middle at 0, an x of 30 becomes -30. Only a rectangle mirrored whole has a
    // shift to add.
    return 2 * ParentRect().Center().x - x + m_shift;
}

Vec2 AnchoredRect::OffsetNow() const {
    const Vec2 offset = Vec2(Owner().LocalPosition()) - m_anchorPoint;
    if (m_facing == Facing::Plain)
        return offset;
    return {-(offset.x - m_shift), offset.y};
}

void AnchoredRect::SetAnchoredPosition(Vec2 position) {
    // Works before the first settling too: the facing is then Plain and the anchor point zero, so
    // the plain offset is stored as the position and Settle adds the anchor point later.
    if (m_facing != Facing::Plain)
        position.x = m_shift - position.x;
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

Vec2 AnchoredRect::ShownPivot() {
    SettleOnce();
    return PivotFor(m_facing);
}

bool AnchoredRect::TurnsContent() {
    SettleOnce();
    return m_turnsContent;
}

bool AnchoredRect::IsMirrored() {
    SettleOnce();
    return m_facing != Facing::Plain;
}

bool AnchoredRect::IsMirroredWhole() {
    SettleOnce();
    return m_facing == Facing::MirroredWhole;
}

void AnchoredRect::Describe(Fields& fields) {
    // Without a node there is no position to read. Both copies get the same value, so a later
    // difference means that the field was written.
    if (GetNode())
        m_offsetField = m_describedOffset = OffsetNow();
    fields("size", m_extraSize);
    fields("offset", m_offsetField);
    fields("anchorMin", m_anchorMin);
    fields("anchorMax", m_anchorMax);
    fields("pivot", m_pivot);
    fields("ignoreLayout", m_ignoreLayout);
    fields("leftToRight", m_leftToRight);
}

void AnchoredRect::OnFieldsChanged() {
    // An untouched field must not be applied, or it would undo a move made through the local
    // position since Describe.
    if (m_offsetField != m_describedOffset) {
        m_describedOffset = m_offsetField;
        SetAnchoredPosition(m_offsetField);
    }
    if (m_settled)
        Settle();
}

void AnchoredRect::OnParentChanged() {
    // A copy settles as it comes in, so that a position which code gives it next is where it stands, as for the
    // objects of a template.
    if (!m_settled) {
        if (ParentBox())
            Settle();
        return;
    }
    // Whoever moved the object has decided where it is, whichever way the new parent reads.
    bool turnsContent = false;
    // Taking over the new parent's facing, shift and anchor point without moving the object leaves
    // Settle no difference to make up for, so it only works out the size and what the contents
    // follow.
    m_facing = FacingNow(turnsContent);
    m_shift = ShiftFor(m_facing);
    m_anchorPoint = AnchorPointIn(ParentRect(), m_facing);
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
    // This has to come before any remembered value is used: it may settle the parent, which
    // settles this rectangle in turn, and the rest then finds nothing left to change.
    const Rect parent = ParentRect();
    bool turnsContent = false;
    const Facing facing = FacingNow(turnsContent);
    const Vec2 anchorPoint = AnchorPointIn(parent, facing);
    const float shift = ShiftFor(facing);
    const bool faced = facing != m_facing;
    if (faced || shift != m_shift) {
        // The offset as the layout counts it stays; only the side it is counted from changes.
        Vec3 local = Owner().LocalPosition();
        // With anchors and pivot at the left of a parent from 0 to 400, a plain x of 10 gives the
        // offset 10. Once mirrored, the anchor point is 400 and x becomes 390.
        const float offset = SignOf(m_facing) * (local.x - m_anchorPoint.x - m_shift);
        local.x = anchorPoint.x + SignOf(facing) * offset + shift;
        local.y += anchorPoint.y - m_anchorPoint.y;
        Owner().SetLocalPosition(local);
        // Going between the two mirrored facings keeps the sign, so the turn is not flipped a
        // second time.
        if (SignOf(facing) != SignOf(m_facing)) {
            Vec3 angles = Owner().LocalAngles();
            angles.z = -angles.z;
            Owner().SetLocalAngles(angles);
        }
        m_anchorPoint = anchorPoint;
        m_facing = facing;
        m_shift = shift;
    } else if (anchorPoint != m_anchorPoint) {
        Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(anchorPoint - m_anchorPoint, 0));
        m_anchorPoint = anchorPoint;
    }

    const Vec2 size = m_extraSize + parent.Size() * (m_anchorMax - m_anchorMin);
    const Vec2 pivot = PivotFor(facing);
    const Rect rect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    // The exchange stands first because `||` would skip it when the facing changed, leaving the
    // old value stored.
    const bool turned = (std::exchange(m_turnsContent, turnsContent) != turnsContent) || faced;
    // Set before the children are visited, since they ask for this rectangle and would start
    // Settle again.
    const bool wasSettled = std::exchange(m_settled, true);
    const bool resized = rect != m_rect;
    // Rectangles below depend on the size, the pivot and the reading direction here, not on the
    // position, so the walk down can end.
    if (wasSettled && !resized && !turned)
        return;
    m_rect = rect;
    SettleBelow(Owner());
    // The first settling tells no component; OnEnable reports to the parent separately.
    if (!wasSettled)
        return;
    if (turned) {
        // The list is read again at each step, so OnTurned may add a component.
        for (size_t i = 0; i < Owner().Components().size(); ++i) {
            Component& component = *Owner().Components()[i];
            if (component.IsLive())
                component.OnTurned();
        }
    }
    if (resized) {
        for (const Handle<Widget>& widget : Owner().GetAll<Widget>()) {
            if (widget->IsLive())
                widget->OnResized();
        }
        NotifyParent();
    }
}

Rect AnchoredRect::ParentRect() const {
    AnchoredRect* rect = ParentBox();
    return rect ? rect->LocalRect() : Rect();
}

AnchoredRect* AnchoredRect::ParentBox() const {
    const NodeHandle parent = Owner().Parent();
    const Handle<AnchoredRect> rect = parent ? parent->Get<AnchoredRect>() : nullptr;
    return rect.Get();
}

AnchoredRect::Facing AnchoredRect::FacingNow(bool& turnsContent) const {
    // Under a parent whose contents turn, a rectangle that keeps left to right turns as a whole
    // and passes on false, so its own children are Plain.
    if (AnchoredRect* parent = ParentBox()) {
        const bool parentTurns = parent->TurnsContent();
        turnsContent = parentTurns && !m_leftToRight;
        if (!parentTurns)
            return Facing::Plain;
        return m_leftToRight ? Facing::MirroredWhole : Facing::Mirrored;
    }
    // Without a rectangle above, the object stays where it is put; what it holds follows the nearest rectangle above
    // it, or the screen.
    bool turns = RightToLeft();
    for (NodeHandle above = Owner().Parent(); above; above = above->Parent()) {
        if (const Handle<AnchoredRect> rect = above->Get<AnchoredRect>()) {
            turns = rect->TurnsContent();
            break;
        }
    }
    turnsContent = turns && !m_leftToRight;
    return Facing::Plain;
}

Vec2 AnchoredRect::AnchorPointIn(const Rect& parent, Facing facing) const {
    if (facing == Facing::Plain)
        return parent.Min() + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
    // Anchors at 0.2 and 0.6 become 0.4 and 0.8. With a pivot of 0.25, the point at 0.3 of the
    // width then lies at 0.7.
    const Vec2 min(1 - m_anchorMax.x, m_anchorMin.y);
    const Vec2 max(1 - m_anchorMin.x, m_anchorMax.y);
    return parent.Min() + parent.Size() * glm::mix(min, max, PivotFor(facing));
}

Vec2 AnchoredRect::PivotFor(Facing facing) const {
    return facing == Facing::Mirrored ? Vec2(1 - m_pivot.x, m_pivot.y) : m_pivot;
}

float AnchoredRect::ShiftFor(Facing facing) const {
    // With pivot 0, width 100 and offset 10 from the left of a 400 wide parent, the mirrored place
    // is 290 to 390. The pivot stays on the left, so x is 400 - 10 - 100 = 290. A stretched span
    // is already covered by the anchor point.
    return facing == Facing::MirroredWhole ? (2 * m_pivot.x - 1) * m_extraSize.x : 0;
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
