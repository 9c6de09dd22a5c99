/*
 * Gathers what one camera sees into entries, sorts them and draws them into the list. Each call
 * rebuilds the groups, masks and entries from the live objects, and the later steps hold indices
 * into m_groups and pointers into m_masks, so neither vector may change once drawing has begun. A
 * sorting group is itself an entry among its parent's members, which lets the flat sorted list be
 * walked as a tree. Masks are written on the way, just before an entry that needs a different set
 * of them.
 */
#include "engine/render/backend/SceneBatcher.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/LiveSet.h"
#include "engine/scene/Node.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// A z that is not a number would break the sort.
float SortableZ(const Component& component) {
    const float z = component.Owner().LocalToWorld()[3].z;
    return std::isnan(z) ? 0 : z;
}

} // namespace

// The groups come first because GroupOf, which places both masks and renderers, looks them up.
int SceneBatcher::Fill(DrawList& list, const Camera& camera, Vec2Int pixels) {
    list.Begin(camera.View(), pixels);
    FindGroups();
    FindMasks(camera, list.View());
    const int count = ListRenderers(camera, list.View());
    // Comparing the parent group first keeps the members of a group side by side, which DrawGroup
    // relies on. Within a group, lower layers and orders come first, then the larger z: at equal
    // layer and order, z 5 is drawn before z 2. The id settles ties, as std::sort may otherwise
    // swap equal entries from one frame to the next.
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        if (a.parentGroup != b.parentGroup)
            return a.parentGroup < b.parentGroup;
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.order != b.order)
            return a.order < b.order;
        return a.z != b.z ? a.z > b.z : a.id < b.id;
    });
    DrawGroup(list, NoGroup);
    return count;
}

void SceneBatcher::FindGroups() {
    m_groups.clear();
    m_groupAt.clear();
    for (const Handle<SortingGroup>& group : LiveSet<SortingGroup>::All()) {
        // Taken before the push, so that it is the index the group is about to get.
        m_groupAt[&group->Owner()] = Count(m_groups);
        m_groups.push_back({group.Get()});
    }
}

void SceneBatcher::FindMasks(const Camera& camera, const Rect& view) {
    m_masks.clear();
    m_written.clear();
    m_masking = DrawList::SpriteMasking::Ignore;
    for (const Handle<SpriteMask>& mask : LiveSet<SpriteMask>::All()) {
        const Rect bounds = mask->WorldBounds();
        if (camera.SeesLayer(mask->Owner().Layer()) && bounds.Overlaps(view))
            m_masks.push_back({mask.Get(), bounds, GroupOf(&mask->Owner())});
    }
}

// The search starts at the node itself, so the nearest group wins; a null node is in no group.
int SceneBatcher::GroupOf(const Node* node) const {
    for (; node && !m_groupAt.empty(); node = node->Parent().Get()) {
        if (const auto found = m_groupAt.find(node); found != m_groupAt.end())
            return found->second;
    }
    return NoGroup;
}

// Called for the group of each renderer that is listed, so a group with nothing in view gets no
// entry, and the flag keeps a group with many members to one. It then climbs outwards, so that
// every group around a listed one is listed and has its parent set.
void SceneBatcher::ListGroup(int group) {
    if (group == NoGroup || std::exchange(m_groups[group].listed, true))
        return;
    const SortingGroup& component = *m_groups[group].component;
    // Starting from the group's own node would find the group itself.
    const int parent = GroupOf(component.Owner().Parent().Get());
    m_groups[group].parent = parent;
    m_entries.push_back({parent, component.SortingLayer(), component.SortingOrder(), SortableZ(component),
                         component.InstanceId(), group, nullptr});
    ListGroup(parent);
}

int SceneBatcher::ListRenderers(const Camera& camera, const Rect& view) {
    m_entries.clear();
    int count = 0;
    for (Renderer* renderer : Renderer::AllLive()) {
        if (!renderer->IsSeenBy(camera))
            continue;
        // A renderer without bounds cannot be culled by the view and is kept.
        if (const std::optional<Rect> bounds = renderer->WorldBounds(); bounds && !bounds->Overlaps(view))
            continue;
        const int group = GroupOf(&renderer->Owner());
        m_entries.push_back({group, renderer->SortingLayer(), renderer->SortingOrder(), SortableZ(*renderer),
                             renderer->InstanceId(), NoGroup, renderer});
        ListGroup(group);
        ++count;
    }
    return count;
}

// Draws a group's members in order, and a nested group whole at its own place, so nothing from
// outside comes between its members. With parent groups -1, -1, 0, 0, 2 in the sorted entries,
// group 0 runs from index 2 to before index 4.
void SceneBatcher::DrawGroup(DrawList& list, int group) {
    auto entry = std::partition_point(m_entries.begin(), m_entries.end(),
                                      [group](const Entry& each) { return each.parentGroup < group; });
    for (; entry != m_entries.end() && entry->parentGroup == group; ++entry) {
        if (entry->renderer)
            DrawEntry(list, *entry);
        else
            DrawGroup(list, entry->group);
    }
}

void SceneBatcher::DrawEntry(DrawList& list, const Entry& entry) {
    if (!PrepareMasks(list, entry))
        return;
    Renderer& renderer = *entry.renderer;
    const bool finished = Guarded([&] {
        list.SetTransform(renderer.Owner().LocalToWorld());
        list.SetMaterial(renderer.SharedMaterial().get());
        renderer.Draw(list);
    });
    if (!finished)
        list.Unwind();
}

bool SceneBatcher::PrepareMasks(DrawList& list, const Entry& entry) {
    using Masking = DrawList::SpriteMasking;
    const MaskInteraction interaction = entry.renderer->GetMaskInteraction();
    if (interaction == MaskInteraction::None && m_masking == Masking::Ignore)
        return true;

    // Without bounds the whole view is assumed, which touches every mask kept by FindMasks.
    const Rect bounds = entry.renderer->WorldBounds().value_or(list.View());
    const auto touches = [&bounds](const Mask* mask) { return mask->bounds.Overlaps(bounds); };
    std::vector<const Mask*> reaching;
    if (interaction != MaskInteraction::None) {
        for (const Mask& mask : m_masks) {
            if (Reaches(mask, entry))
                reaching.push_back(&mask);
        }
    }

    if (std::any_of(reaching.begin(), reaching.end(), touches)) {
        // Both lists follow the order of m_masks, so equal sets compare equal and neighbours with
        // the same masks share one writing. The old shapes have to be cleared before the move, as
        // WriteMasks draws whatever m_written holds.
        if (reaching != m_written) {
            WriteMasks(list, false);
            m_written = std::move(reaching);
            WriteMasks(list, true);
        }
        m_masking = interaction == MaskInteraction::VisibleInsideMask ? Masking::Inside : Masking::Outside;
    } else if (interaction == MaskInteraction::VisibleInsideMask) {
        // No mask that applies touches the renderer, so none of it can be inside one.
        return false;
    } else if (m_masking == Masking::Inside || std::any_of(m_written.begin(), m_written.end(), touches)) {
        // Otherwise the test that is on cuts nothing from this renderer, and leaving it on keeps the batch whole.
        m_masking = Masking::Ignore;
    }
    list.SetSpriteMasking(m_masking);
    return true;
}

// A mask compares orders at its own level, so the climb swaps the entry's order for that of each
// group it leaves. For an entry of order 7 in a group of order 3, a mask in that same group is
// asked about 7, and one in the group around it about 3. A mask whose group does not enclose the
// entry never reaches it.
bool SceneBatcher::Reaches(const Mask& mask, const Entry& entry) const {
    int order = entry.order;
    for (int group = entry.parentGroup; group != mask.group; group = m_groups[group].parent) {
        if (group == NoGroup)
            return false;
        order = m_groups[group].component->SortingOrder();
    }
    return mask.component->Reaches(order);
}

void SceneBatcher::WriteMasks(DrawList& list, bool covered) const {
    list.WriteSpriteMasks(covered, [&] {
        for (const Mask* mask : m_written)
            mask->component->DrawShape(list);
    });
}

} // namespace engine
