/*
 * Lays a few reused cells along a scrolling strip. PlaceContent works out the first index in sight
 * from the offset, grows the slots to cover the view, then moves each cell and fills those whose
 * index has changed. SetCellCount clears the indexes of the slots, so that the next placing fills
 * the cells anew.
 */
#include "engine/widgets/CellScrollView.h"

#include "engine/scene/Fields.h"

namespace engine {

void CellScroller::JumpTo(int index, float alignment) {
    SetOffset(m_padding + static_cast<float>(index) * Pitch() - (ViewLength() - CellSize()) * alignment);
}

void CellScroller::Describe(Fields& fields) {
    Scroller::Describe(fields);
    fields("container", m_container);
    fields("spacing", m_spacing);
    fields("padding", m_padding);
}

void CellScroller::SetCellCount(int count) {
    m_count = count;
    for (Slot& slot : m_slots)
        slot.index = -1;
    Refresh();
}

float CellScroller::ContentLength() {
    // The spacing after the last cell is taken off: three cells of 100, spacing 10 and padding 20
    // give 330 - 10 + 40 = 360.
    return m_count == 0 ? 0 : static_cast<float>(m_count) * Pitch() - m_spacing + 2 * m_padding;
}

void CellScroller::PlaceContent() {
    if (Pitch() <= 0)
        return;
    // One more than fits, as the strip can be cut at both ends: a view of 300 at pitch 110 takes 3
    // + 1.
    EnsureSlots(std::min(static_cast<int>(std::ceil(ViewLength() / Pitch())) + 1, m_count));
    const int first = std::max(static_cast<int>(std::floor((Offset() - m_padding) / Pitch())), 0);
    const Rect view = Box().LocalRect();
    // An item keeps its slot for as long as it is in sight.
    for (int index = first; index < first + Count(m_slots); ++index) {
        // With four slots and a first index of 2, indexes 2 to 5 use slots 2, 3, 0 and 1, so a
        // step of one cell refills one slot.
        Slot& slot = m_slots[index % m_slots.size()];
        const NodeHandle cell = slot.cell;
        const bool isNew = std::exchange(slot.index, index) != index;
        cell->SetActive(index < m_count);
        if (index >= m_count)
            continue;
        const float along = m_padding + static_cast<float>(index) * Pitch() + CellSize() / 2 - Offset();
        cell->SetLocalPosition(IsVertical()           ? Vec3(view.Center().x, view.Max().y - along, 0)
                               : Box().TurnsContent() ? Vec3(view.Max().x - along, view.Center().y, 0)
                                                      : Vec3(view.x + along, view.Center().y, 0));
        if (isNew)
            FillCell(*cell, index);
    }
}

void CellScroller::EnsureSlots(int count) {
    while (Count(m_slots) < count) {
        const NodeHandle cell = CellTemplate()->Clone(m_container ? m_container : GetNode());
        m_slots.push_back({cell});
        cell->SetActive(true);
        OnCellCreated(*cell);
    }
}

} // namespace engine
