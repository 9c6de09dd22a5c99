/*
 * Stores a group's order and layer, and keeps the group in its LiveSet from OnEnable until
 * OnDisable.
 */
#include "engine/render/SortingGroup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/LiveSet.h"

namespace engine {

REGISTER_COMPONENT(SortingGroup);

void SortingGroup::Describe(Fields& fields) {
    fields("order", m_order);
    fields("sortingLayer", m_sortingLayer);
}

void SortingGroup::OnEnable() {
    LiveSet<SortingGroup>::Add(this);
}

void SortingGroup::OnDisable() {
    LiveSet<SortingGroup>::Remove(this);
}

} // namespace engine
