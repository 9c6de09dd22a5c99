/*
 * Switches map objects on and off by the camera's view. MapTreeRoot::UpdateCamera turns the view
 * into grid cells and starts a pass from the root; each node visited tests its rectangle, reports
 * a change to DynamicLoadManager, and hands origins to its children or switches its whole subtree
 * off. InitTree has to run before, since it finds the objects that the passes switch.
 */
#include "map/streaming/MapTreeNode.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "map/scene/MapGlobal.h"
#include "map/streaming/DynamicLoadManager.h"
#include "map/streaming/DynamicLoadObject.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapTreeRoot);
REGISTER_COMPONENT(MapQuadTreeNode);
REGISTER_COMPONENT(MapVerticalBinaryTreeNode);

// The cast cuts towards zero, which alone would put -100 and 100 both in cell 0; the step down
// sends -100 to cell -1.
int MapTreeNode::GetGridSet(float set) {
    const int cell = static_cast<int>(set / static_cast<float>(minGridSize));
    // Every negative value steps down one more, so -512 lies in cell -2.
    return set < 0 ? cell - 1 : cell;
}

void MapTreeNode::Describe(Fields& fields) {
    fields("subNodes", subNodes);
    fields("refObjectPath", refObjectPath);
    fields("x", x);
    fields("y", y);
    fields("gridSizeX", gridSizeX);
    fields("gridSizeY", gridSizeY);
    fields("visible", visible);
}

void MapTreeNode::InitTree(const Node& mapRoot) {
    m_refObject.clear();
    refDynamicObject.clear();
    for (const std::string& path : refObjectPath) {
        const NodeHandle object = mapRoot.Find(path);
        if (!object)
            continue;
        m_refObject.push_back(object);
        if (const Handle<DynamicLoadObject> streamed = object->Get<DynamicLoadObject>())
            refDynamicObject.push_back(streamed);
    }
    // Cleared so that the next pass over a hidden node really switches its objects off, whatever
    // state they start in.
    m_switchedOff = false;
    OnTreeNodeInited();
    for (const Handle<MapTreeNode>& sub : subNodes) {
        if (sub)
            sub->InitTree(mapRoot);
    }
}

void MapTreeNode::ProcessVisibility(Vec2Int origin, const GridView& view) {
    // Both ends are inclusive, hence the - 1: a node at -4 with 4 cells ends at -1 and misses a
    // view that starts at 0.
    const bool inView = origin.x <= view.right && origin.x + gridSizeX - 1 >= view.left &&
                        origin.y + gridSizeY - 1 >= view.top && origin.y <= view.bottom;
    if (inView != visible) {
        // Set before the report below, which reads it. Objects that leave are switched off further
        // down, by SetNotVisibleAllChildren.
        visible = inView;
        if (inView)
            SetRefObjectVisble(true);
        DynamicLoadManager::Instance().NodeVisibilityChanged(*this);
    }
    if (visible) {
        m_switchedOff = false;
        // Children are visited even when this node hasn't changed, as the view may have moved
        // within it.
        ProcessVisibilitySubNodes(origin, view);
    } else {
        SetNotVisibleAllChildren();
    }
}

void MapTreeNode::SetNotVisibleAllChildren() {
    // What is off already stays off until it comes into view again.
    if (m_switchedOff)
        return;
    m_switchedOff = true;
    visible = false;
    SetRefObjectVisble(false);
    OnSwitchedOff();
    // Nodes below go off without a report, since DynamicLoadManager adds the subtree itself when
    // it hears of the top node.
    for (const Handle<MapTreeNode>& sub : subNodes) {
        if (sub)
            sub->SetNotVisibleAllChildren();
    }
}

void MapTreeNode::SetRefObjectVisble(bool shown) const {
    for (const NodeHandle& object : m_refObject) {
        if (object)
            object->SetActive(shown);
    }
}

void MapTreeNode::ProcessSubNode(size_t index, Vec2Int origin, const GridView& view) const {
    if (index >= subNodes.size())
        return;
    if (const Handle<MapTreeNode> sub = subNodes[index])
        sub->ProcessVisibility(origin, view);
}

// The root

void MapTreeRoot::InitTree() {
    const NodeHandle mapRoot = MapGlobal::Instance().mapRoot;
    MapTreeNode::InitTree(mapRoot ? *mapRoot : Owner());
}

void MapTreeRoot::TakeScreenSize() {
    scrWidth = Screen::Width();
    scrHeight = Screen::Height();
}

void MapTreeRoot::UpdateCamera(Vec3 position, float zoom) {
    // The window may have been resized, or the camera may come before this root has started.
    TakeScreenSize();
    cameraPos = position;
    // Zoom must be above zero. A screen 1280 wide at zoom 2 shows 320 either side: at x = 0 that
    // is -320 to 320, or cells -1 to 0.
    const float halfWidth = static_cast<float>(scrWidth) / zoom * 0.5f;
    const float halfHeight = static_cast<float>(scrHeight) / zoom * 0.5f;
    left = position.x - halfWidth;
    right = position.x + halfWidth;
    top = position.y - halfHeight;
    bottom = position.y + halfHeight;
    gridLeft = GetGridSet(left);
    gridRight = GetGridSet(right);
    gridTop = GetGridSet(top);
    gridBottom = GetGridSet(bottom);
    ProcessVisibility();
}

void MapTreeRoot::ProcessVisibilitySubNodes(Vec2Int origin, const GridView& view) {
    // Every child gets the root's own origin, not a share of its area.
    for (size_t i = 0; i < subNodes.size(); ++i)
        ProcessSubNode(i, origin, view);
}

void MapQuadTreeNode::ProcessVisibilitySubNodes(Vec2Int origin, const GridView& view) {
    if (subNodes.empty())
        return;
    // With origin (-4, -4) and 8 by 8 cells, the quarters start at (-4, 0), (0, 0), (-4, -4) and
    // (0, -4). A child's extent comes from its own grid size, which has to match the half.
    const Vec2Int half = HalfSize();
    ProcessSubNode(0, {origin.x, origin.y + half.y}, view);
    ProcessSubNode(1, {origin.x + half.x, origin.y + half.y}, view);
    ProcessSubNode(2, origin, view);
    ProcessSubNode(3, {origin.x + half.x, origin.y}, view);
}

void MapVerticalBinaryTreeNode::ProcessVisibilitySubNodes(Vec2Int, const GridView& view) {
    if (subNodes.empty())
        return;
    // Placed from its own size: it is a map-wide node centred on cell (0, 0).
    const Vec2Int half = HalfSize();
    // With 16 by 8 cells the halves start at (-8, -4) and (0, -4): only x is split.
    ProcessSubNode(0, {-half.x, -half.y}, view);
    ProcessSubNode(1, {0, -half.y}, view);
}

} // namespace map
