#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <string>
#include <vector>

namespace map {

class DynamicLoadObject;

// Cells of the visibility grid, with all four bounds included. `top` is the smaller y.
struct GridView {
    bool Contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    bool operator==(const GridView&) const = default;

    int left = 0;
    int right = -1;
    int top = 0;
    int bottom = -1;
};

// A node of the tree that decides which of the map's objects are switched on. It covers a rectangle of cells, placed by
// its parent, and owns objects that are on while that rectangle meets the view. The streaming hears of every change.
class MapTreeNode : public engine::Component {
public:
    static constexpr int minGridSize = 512;

    // The cell of a scene coordinate.
    static int GetGridSet(float set);

    // Finds the objects of this node and of all below it.
    void InitTree(const engine::Node& mapRoot);
    void ProcessVisibility(engine::Vec2Int origin, const GridView& view);
    void SetNotVisibleAllChildren();
    void SetRefObjectVisble(bool shown) const;

    void Describe(engine::Fields& fields) override;

    // Some may be null.
    std::vector<engine::Handle<MapTreeNode>> subNodes;
    // Below the map root.
    std::vector<std::string> refObjectPath;
    std::vector<engine::Handle<DynamicLoadObject>> refDynamicObject;
    int x = 0;
    int y = 0;
    int gridSizeX = 0;
    int gridSizeY = 0;
    bool visible = false;
    // The streaming's clock when it left the view.
    int inVisibleTime = 0;

protected:
    virtual void OnTreeNodeInited() {}
    virtual void ProcessVisibilitySubNodes(engine::Vec2Int origin, const GridView& view) = 0;
    // It was switched off as part of a subtree.
    virtual void OnSwitchedOff() {}
    void ProcessSubNode(size_t index, engine::Vec2Int origin, const GridView& view) const;
    engine::Vec2Int HalfSize() const { return {gridSizeX / 2, gridSizeY / 2}; }
    // It came into view by other means than its parent's pass.
    void MarkSwitchedOn() { m_switchedOff = false; }

private:
    std::vector<engine::NodeHandle> m_refObject;
    // All from here down is off already, so a pass has nothing to do.
    bool m_switchedOff = false;
};

// The root. It is centred on the map's origin, and so are its children.
class MapTreeRoot : public MapTreeNode {
public:
    using MapTreeNode::InitTree;
    using MapTreeNode::ProcessVisibility;

    void InitTree();
    void UpdateCamera(engine::Vec3 cameraPos, float zoom);
    // With the view as it was last given.
    void ProcessVisibility() { ProcessVisibility(-HalfSize(), {gridLeft, gridRight, gridTop, gridBottom}); }

    // The screen in reference units.
    int scrWidth = 0;
    int scrHeight = 0;
    // The view, in scene units and in cells; `top` is the smaller y.
    engine::Vec3 cameraPos{0};
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    int gridLeft = 0;
    int gridRight = -1;
    int gridTop = 0;
    int gridBottom = -1;

private:
    void Start() override { TakeScreenSize(); }
    void TakeScreenSize();
    void ProcessVisibilitySubNodes(engine::Vec2Int origin, const GridView& view) override;
};

// Its children are its quarters: upper left, upper right, lower left, lower right.
class MapQuadTreeNode : public MapTreeNode {
    void ProcessVisibilitySubNodes(engine::Vec2Int origin, const GridView& view) override;
};

// Its children are its left and right half. It is centred on the map's origin, wherever its parent puts it.
class MapVerticalBinaryTreeNode : public MapTreeNode {
    void ProcessVisibilitySubNodes(engine::Vec2Int origin, const GridView& view) override;
};

} // namespace map
