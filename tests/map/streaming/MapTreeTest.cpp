/*
 * Checks how the map's tree of cells turns a camera view into visible nodes, and how objects that
 * leave the view are later unloaded. The fixture wires a small tree by hand; a test adds leaves
 * with Leaf, calls Build once, then moves the view with Look. Visibility shows up on the leaf and
 * on the active state of the object it refers to, and unloading on the counters of CountingObject.
 * DynamicLoadManager is shared between tests, so those that drive it end by making it forget their
 * nodes.
 */
#include "engine/scene/Node.h"
#include "map/streaming/DynamicLoadManager.h"
#include "map/streaming/DynamicLoadObject.h"
#include "map/streaming/MapTreeNode.h"
#include "map/streaming/MapTreeNodeGridManagedRoot.h"
#include "support/EngineTest.h"

namespace map {
namespace {

using namespace engine;

// Counts what the streaming asks of it.
class CountingObject : public DynamicLoadObject {
public:
    void Load() override { loaded = true; }
    // Finishes at once, so a test needs no frames for a load to complete.
    void LoadAsync() override { loaded = true; }
    void Unload() override {
        loaded = false;
        ++unloads;
    }
    bool IsLoaded() const override { return loaded; }

    // Starts as loaded, so there is something to unload without a load first.
    bool loaded = true;
    int unloads = 0;
};

// Cells are 512 units wide. A negative coordinate is divided, cut toward zero and then lowered by
// one, so -511.5 gives -1 but exactly -512 gives -2, where rounding down would give -1.
TEST(MapTreeCellTest, StepsDownForEveryNegativeCoordinate) {
    for (const auto& [coordinate, cell] :
         std::vector<std::pair<float, int>>{{0, 0}, {511, 0}, {512, 1}, {-1, -1}, {-511.5f, -1}, {-512, -2}})
        EXPECT_EQ(MapTreeNode::GetGridSet(coordinate), cell) << coordinate;
}

// A root of 8 x 8 cells, which spans -4..3, over a grid-managed root and a quad node, each of the same size.
class MapTreeTest : public test::EngineTest {
protected:
    MapTreeTest() {
        const NodeHandle top = Node::Create("MapRoot");
        root = top->Add<MapTreeRoot>();
        Sized(*root);
        grid = Node::Create("Cells", top)->Add<MapTreeNodeGridManagedRoot>();
        Sized(*grid);
        quad = Node::Create("Quad", top)->Add<MapQuadTreeNode>();
        Sized(*quad);
        // In the scene the quarters are siblings of the quad; only subNodes makes them its
        // children, and their index there decides which corner they cover.
        for (int i = 0; i < 4; ++i) {
            const Handle<MapQuadTreeNode> quarter =
                Node::Create("Quarter" + std::to_string(i), top)->Add<MapQuadTreeNode>();
            quarter->gridSizeX = quarter->gridSizeY = 4;
            quarters.push_back(quarter);
            quad->subNodes.push_back(quarter);
        }
        root->subNodes = {grid, quad};
        holder = Node::Create("Objects", top);
    }

    static void Sized(MapTreeNode& node) { node.gridSizeX = node.gridSizeY = 8; }

    // A leaf of the grid on these cells, which switches an object of its name.
    Handle<MapGridManagedNode> Leaf(const std::string& name, std::vector<Vec2Int> cells) {
        // The path set below starts under MapRoot, the node that Build hands to InitTree, so the
        // object has to hang from the Objects holder under this same name. Objects are numbered in
        // the order of the Leaf calls, which is the index that Shown takes.
        const NodeHandle object = Node::Create(name, holder);
        const Handle<MapGridManagedNode> leaf = Node::Create("Leaf" + name, grid->GetNode())->Add<MapGridManagedNode>();
        leaf->gridList = std::move(cells);
        leaf->refObjectPath = {"Objects/" + name};
        grid->subNodes.push_back(leaf);
        objects.push_back(object->Add<CountingObject>());
        return leaf;
    }

    // Comes after the last Leaf, because the grid is set up from the leaves already in its
    // subNodes.
    void Build() {
        grid->InitGrids();
        root->InitTree(root->Owner());
    }

    // The view in cells.
    void Look(int left, int right, int top, int bottom) {
        // The first argument is the root's lowest cell: 8 cells from -4 end at 3. The view's
        // bounds are inclusive, and top is the smaller number.
        root->ProcessVisibility({-4, -4}, GridView{left, right, top, bottom});
    }

    bool Shown(size_t object) const { return objects.at(object)->Owner().IsActiveSelf(); }

    Handle<MapTreeRoot> root;
    NodeHandle holder;
    Handle<MapTreeNodeGridManagedRoot> grid;
    Handle<MapQuadTreeNode> quad;
    std::vector<Handle<MapQuadTreeNode>> quarters;
    std::vector<Handle<CountingObject>> objects;
};

TEST_F(MapTreeTest, AGridLeafStaysVisibleWhileAnyOfItsCellsIsInView) {
    const Handle<MapGridManagedNode> leaf = Leaf("Bench", {{0, 0}, {1, 0}});
    Build();
    Look(0, 0, 0, 0);
    EXPECT_TRUE(leaf->visible);
    EXPECT_TRUE(Shown(0));
    // Cell 0,0 leaves as 1,0 stays, so the leaf must not be hidden by the loss of one cell.
    Look(1, 1, 0, 0);
    EXPECT_TRUE(leaf->visible);
    Look(2, 3, 0, 0);
    EXPECT_FALSE(leaf->visible);
    EXPECT_FALSE(Shown(0));
    Look(0, 1, 0, 0);
    EXPECT_TRUE(Shown(0));
}

TEST_F(MapTreeTest, TheCornerCellCountsFromTheFirstView) {
    // Cell -4,-4 is entry 0,0 of the table. A previous view that began as all zeros would take it
    // for already seen and never count it.
    const Handle<MapGridManagedNode> corner = Leaf("Lamp", {{-4, -4}});
    Build();
    EXPECT_FALSE(corner->visible);
    Look(-4, -3, -4, -3);
    EXPECT_TRUE(corner->visible);
    EXPECT_TRUE(Shown(0));
}

TEST_F(MapTreeTest, AViewBeyondTheTableSeesOnlyTheCellsThatItHas) {
    // The table ends at 3,3, so 9,9 has no entry and must neither be counted nor read out of
    // range.
    const Handle<MapGridManagedNode> edge = Leaf("Fence", {{3, 3}, {9, 9}});
    Build();
    Look(2, 40, 2, 40);
    EXPECT_TRUE(edge->visible);
    Look(20, 40, 20, 40);
    EXPECT_FALSE(edge->visible);
    Look(-400, 400, -400, 400);
    EXPECT_TRUE(edge->visible);
}

TEST_F(MapTreeTest, AGridThatLeftTheViewWholeCountsAfreshWhenItComesBack) {
    const Handle<MapGridManagedNode> leaf = Leaf("Well", {{0, 0}});
    Build();
    Look(0, 1, 0, 1);
    // Table indices are cells shifted by 4, so cell 0,0 is entry 4,4.
    EXPECT_TRUE(grid->gridMap[4][4].isVisible);
    // Off the map, the whole grid is switched off with its root.
    Look(-100, -90, -100, -90);
    EXPECT_FALSE(leaf->visible);
    // The count has to return to zero here. Left at 1 it would become 2 on the way back, and the
    // leaf would stay visible after its only cell had gone.
    EXPECT_EQ(leaf->visibleGridsNum, 0);
    EXPECT_FALSE(grid->gridMap[4][4].isVisible);
    Look(0, 1, 0, 1);
    EXPECT_TRUE(leaf->visible);
    EXPECT_EQ(leaf->visibleGridsNum, 1);
    EXPECT_TRUE(Shown(0));
}

TEST_F(MapTreeTest, TheCameraGivesTheViewInSceneUnitsAndInCells) {
    Build();
    root->UpdateCamera({100, 0, 0}, 2);
    EXPECT_EQ(root->scrHeight, 1080);
    EXPECT_EQ(root->cameraPos, Vec3(100, 0, 0));
    // Half the height over the scale: 540 / 2 = 270 either side of the camera. The width works the
    // same way, hence the quarter of scrWidth below.
    EXPECT_FLOAT_EQ(root->top, -270);
    EXPECT_FLOAT_EQ(root->bottom, 270);
    EXPECT_FLOAT_EQ(root->left, 100 - static_cast<float>(root->scrWidth) / 4);
    EXPECT_EQ(root->gridTop, -1);
    EXPECT_EQ(root->gridBottom, 0);
    EXPECT_EQ(root->gridLeft, MapTreeNode::GetGridSet(root->left));
    EXPECT_EQ(root->gridRight, MapTreeNode::GetGridSet(root->right));
}

TEST_F(MapTreeTest, QuartersArePlacedFromTheirParentAndAllBoundsAreInclusive) {
    Build();
    // Quarter 3 spans 0..3 across and -4..-1 down, the only one that holds cell 1,-2.
    Look(1, 1, -2, -2);
    EXPECT_FALSE(quarters[0]->visible);
    EXPECT_FALSE(quarters[1]->visible);
    EXPECT_FALSE(quarters[2]->visible);
    EXPECT_TRUE(quarters[3]->visible);
    // One shared cell is enough.
    Look(-1, 0, -1, 0);
    for (const Handle<MapQuadTreeNode>& quarter : quarters)
        EXPECT_TRUE(quarter->visible);
}

TEST_F(MapTreeTest, WhatLeavesTheViewIsUnloadedAfterTenSeconds) {
    DynamicLoadManager& streaming = DynamicLoadManager::Instance();
    Leaf("Kiosk", {{0, 0}});
    Build();
    Look(0, 0, 0, 0);
    streaming.SetUnloadEnable(true);
    Look(3, 3, 3, 3);
    // Engine time alone does not bring the unload nearer: with the 9 s of updates below it would
    // make 18.5 s, yet nothing is unloaded. The wait is counted in calls of Update.
    RunSeconds(9.5f);
    for (int i = 0; i < 9 * 60; ++i)
        streaming.Update();
    EXPECT_EQ(objects[0]->unloads, 0);
    // 540 + 70 updates at 1/60 s are about 10.2 s, just past the limit.
    for (int i = 0; i < 70; ++i)
        streaming.Update();
    EXPECT_EQ(objects[0]->unloads, 1);

    // Back in view before its time, it is not unloaded.
    objects[0]->loaded = true;
    Look(0, 0, 0, 0);
    Look(3, 3, 3, 3);
    Look(0, 0, 0, 0);
    // Twice the wait, so an unload that was still pending would show.
    for (int i = 0; i < 20 * 60; ++i)
        streaming.Update();
    EXPECT_EQ(objects[0]->unloads, 1);
    streaming.ForgetNodes();
}

TEST_F(MapTreeTest, EnteringALevelUnloadsWithinABudget) {
    DynamicLoadManager& streaming = DynamicLoadManager::Instance();
    // The leaves take cells -3 to 2 of row 0, all within the first view, and the second view hides
    // all six together.
    for (int i = 0; i < 6; ++i)
        Leaf("Shop" + std::to_string(i), {{i - 3, 0}});
    Build();
    Look(-4, 3, -4, 3);
    Look(-50, -50, -50, -50);
    // Half of 4 on a device with much memory: two objects, counted between nodes.
    streaming.UnloadPatialResource(4);
    // Only the sum is checked, so the order in which nodes are unloaded is left open.
    int unloaded = 0;
    for (const Handle<CountingObject>& object : objects)
        unloaded += object->unloads;
    EXPECT_EQ(unloaded, 2);
    streaming.ForgetNodes();
}

} // namespace
} // namespace map
