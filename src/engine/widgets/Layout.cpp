/*
 * Places the children of an object in a row, a column or a grid. A request only marks the layout
 * as pending; LateUpdate, or a child or parent that is settled sooner, runs Arrange. That first
 * brings the children to their own sizes, lets the derived class set out rectangles in Place,
 * turns these into positions, and at its end passes on to a pending parent. Place counts y
 * downwards from the top, positions count it upwards.
 */
#include "engine/widgets/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

namespace engine {

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

namespace {

// One after another along an axis, and aligned across it.
std::vector<Rect> PlaceInLine(const std::vector<Vec2>& sizes, int axis, float spacing, float crossAlignment) {
    const int across = 1 - axis;
    float breadth = 0;
    for (const Vec2& size : sizes)
        breadth = std::max(breadth, size[across]);

    std::vector<Rect> places;
    Vec2 corner(0);
    for (const Vec2& size : sizes) {
        // Heights of 20 and 50 in a row, aligned at 0.5, put the first child at (50 - 20) * 0.5 =
        // 15.
        corner[across] = (breadth - size[across]) * crossAlignment;
        places.push_back(Rect::FromCorners(corner, corner + size));
        corner[axis] += size[axis] + spacing;
    }
    return places;
}

} // namespace

void Layout::RequestArrange() {
    // Requests that come from its own resizing are dropped, or each pass could ask for the next.
    if (m_arranging)
        return;
    m_pending = true;
    SetTicking(true);
}

void Layout::SetSpacing(Vec2 spacing) {
    m_spacing = spacing;
    RequestArrange();
}

void Layout::Describe(Fields& fields) {
    fields("spacing", m_spacing);
    fields("padding", m_padding);
    fields("align", m_align);
    fields("fitWidth", m_fitWidth);
    fields("fitHeight", m_fitHeight);
    fields("shrinkTo", m_shrinkTo);
}

void Layout::LateUpdate() {
    SetTicking(false);
    if (m_pending)
        Arrange();
}

void Layout::Arrange() {
    // Cleared before the children are prepared: an inner layout ends by calling ArrangeAround,
    // which would otherwise find this one pending and start it again from within.
    m_pending = false;
    m_arranging = true;
    const std::vector<AnchoredRect*> children = PrepareChildren();
    std::vector<Vec2> sizes;
    sizes.reserve(children.size());
    for (AnchoredRect* child : children)
        sizes.push_back(child->Size());

    // The padding holds left, bottom, right and top, in the order x, y, z, w.
    const Vec2 margins(m_padding.x + m_padding.z, m_padding.y + m_padding.w);
    std::vector<Rect> places = Place(sizes, Box().Size() - margins);
    Vec2 block(0);
    for (const Rect& place : places)
        block = glm::max(block, place.Max());
    if (m_fitWidth || m_fitHeight)
        Box().SetSize(glm::mix(Box().Size(), block + margins, glm::bvec2(m_fitWidth, m_fitHeight)));

    // Read from the right, the block is the mirror of itself: the first child stands at the right, and the padding and
    // the alignment count from there.
    Vec2 padding(m_padding);
    Vec2 align = m_align;
    if (Box().TurnsContent()) {
        // In a block 230 wide, a child from 0 to 100 moves to 230 - 100 = 130.
        for (Rect& place : places)
            place.x = block.x - place.Max().x;
        padding.x = m_padding.z;
        align.x = 1 - align.x;
    }
    const Rect rect = Box().LocalRect();
    // The alignment shares out the spare room: a width of 300 with margins of 20 and a block of
    // 200 leaves 80, so 0.5 moves the block by 40. The rectangle is read after the fit above,
    // which leaves no spare room on a fitted axis.
    const Vec2 bottomLeft = rect.Min() + padding + (rect.Size() - margins - block) * align;
    for (size_t i = 0; i < children.size(); ++i) {
        AnchoredRect& child = *children[i];
        const Rect& place = places[i];
        if (ResizesChildren())
            child.SetSize(place.Size());
        // In a block 100 high, a place from 0 to 30 below the top has its lower edge at 100 - 30 =
        // 70. The child's position is that of its pivot, hence the share of the size added next.
        const Vec2 corner = bottomLeft + Vec2(place.x, block.y - place.Max().y);
        child.Owner().SetLocalPosition({corner + place.Size() * child.ShownPivot(), child.Owner().LocalPosition().z});
    }
    ShrinkToLimit();
    m_arranging = false;
    ArrangeAround(Owner());
}

void Layout::ShrinkToLimit() {
    float shrink = 1;
    // The tighter axis decides, and a limit of zero is none: 400 by 300 with limits of 200 gives
    // 0.5 and 0.67, so both axes scale by 0.5. The scale is written only when this factor changes.
    for (const int axis : {0, 1}) {
        if (m_shrinkTo[axis] > 0 && Box().Size()[axis] > m_shrinkTo[axis])
            shrink = std::min(shrink, m_shrinkTo[axis] / Box().Size()[axis]);
    }
    if (std::exchange(m_shrink, shrink) != shrink)
        Owner().SetLocalScale({shrink, shrink, 1});
}

void Layout::ArrangeAround(const Node& child) {
    const NodeHandle parent = child.Parent();
    const Handle<Layout> layout = parent ? parent->Get<Layout>() : nullptr;
    // Arrange calls this again for its own object, so the work climbs the tree until a parent is
    // not pending.
    if (layout && layout->IsLive() && layout->m_pending)
        layout->Arrange();
}

// The children to place, each at the size that it wants.
std::vector<AnchoredRect*> Layout::PrepareChildren() {
    std::vector<AnchoredRect*> children;
    for (const NodeHandle& child : Owner().Children()) {
        const Handle<AnchoredRect> rect = child->Get<AnchoredRect>();
        if (!rect || rect->IgnoresLayout() || !child->IsActiveSelf() || child->IsDying())
            continue;
        // Labels and inner layouts must settle before Arrange reads the sizes, or the children
        // would be placed by their old ones.
        if (const Handle<Label> label = child->Get<Label>())
            label->ApplyFit();
        if (const Handle<Layout> inner = child->Get<Layout>(); inner && inner->IsEnabled() && inner->m_pending)
            inner->Arrange();
        children.push_back(rect.Get());
    }
    return children;
}

std::vector<Rect> RowLayout::Place(const std::vector<Vec2>& sizes, Vec2) const {
    // A row does not wrap, so the room is not used. The alignment is turned round because it
    // counts from the bottom, and places from the top.
    return PlaceInLine(sizes, 0, Spacing().x, 1 - Alignment().y);
}

std::vector<Rect> ColumnLayout::Place(const std::vector<Vec2>& sizes, Vec2) const {
    return PlaceInLine(sizes, 1, Spacing().y, Alignment().x);
}

void GridLayout::SetCellSize(Vec2 size) {
    m_cellSize = size;
    RequestArrange();
}

void GridLayout::SetColumns(int columns) {
    m_columns = columns;
    RequestArrange();
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("cellSize", m_cellSize);
    fields("columns", m_columns);
}

std::vector<Rect> GridLayout::Place(const std::vector<Vec2>& sizes, Vec2 room) const {
    const Vec2 pitch = m_cellSize + Spacing();
    const int count = Count(sizes);
    // The last column needs no spacing after it, so one spacing is added to the room: 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The lower bound of 1 keeps the
    // divisor above zero.
    const int fitting = static_cast<int>((room.x + Spacing().x) / std::max(pitch.x, 1.0f));
    const int columns = std::max(std::min(m_columns > 0 ? m_columns : fitting, count), 1);

    std::vector<Rect> places;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Only a short last row has cells missing. Five cells in three columns leave one missing
        // in the second row, so an alignment of 0.5 moves that row by half a pitch.
        const int missing = std::max((row + 1) * columns - count, 0);
        const Vec2 corner = pitch * (Vec2(i % columns, row) + Vec2(missing, 0) * Alignment());
        places.push_back(Rect::FromCorners(corner, corner + m_cellSize));
    }
    return places;
}

} // namespace engine
