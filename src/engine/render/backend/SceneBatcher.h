#pragma once

#include "engine/render/DrawList.h"

#include <unordered_map>

namespace engine {

class Camera;
class Node;
class Renderer;
class SortingGroup;
class SpriteMask;

// Turns what one camera sees into a draw list: it culls the renderers, puts them in order, and switches the sprite
// masks around those that need them.
class SceneBatcher {
public:
    // Returns how many renderers were drawn.
    int Fill(DrawList& list, const Camera& camera, Vec2Int pixels);

private:
    // An index into m_groups, or this.
    static constexpr int NoGroup = -1;

    // A renderer, or a sorting group that stands for its members.
    struct Entry {
        int parentGroup;
        int layer;
        int order;
        float z;
        uint32_t id;
        int group;
        Renderer* renderer;
    };

    struct Group {
        const SortingGroup* component;
        int parent = NoGroup;
        bool listed = false;
    };

    struct Mask {
        const SpriteMask* component;
        Rect bounds;
        int group;
    };

    void FindGroups();
    void FindMasks(const Camera& camera, const Rect& view);
    int GroupOf(const Node* node) const;
    void ListGroup(int group);
    int ListRenderers(const Camera& camera, const Rect& view);

    void DrawGroup(DrawList& list, int group);
    void DrawEntry(DrawList& list, const Entry& entry);
    // False when the masks hide all of it.
    bool PrepareMasks(DrawList& list, const Entry& entry);
    bool Reaches(const Mask& mask, const Entry& entry) const;
    void WriteMasks(DrawList& list, bool covered) const;

    std::vector<Entry> m_entries;
    std::vector<Group> m_groups;
    std::unordered_map<const Node*, int> m_groupAt;
    std::vector<Mask> m_masks;
    // Those that are in the stencil buffer at this point of the list.
    std::vector<const Mask*> m_written;
    DrawList::SpriteMasking m_masking = DrawList::SpriteMasking::Ignore;
};

} // namespace engine
