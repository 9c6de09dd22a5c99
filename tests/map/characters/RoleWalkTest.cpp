/*
 * Walks one character over a small grid and checks how searches, routed walks and direct walks
 * end. The fixture fills the shared MapRoutingManager before it builds the walker, and each test
 * then gives orders to the mover and waits for callbacks. A search answers only through its
 * callback, so Run calls ThreadManager::Update on each pass while it waits.
 */
#include "core/base/ThreadManager.h"
#include "engine/scene/Node.h"
#include "map/characters/RoleController3D.h"
#include "map/characters/RoleMover.h"
#include "map/routing/MapRoutingManager.h"
#include "support/EngineTest.h"

namespace map {
namespace {

using namespace engine;

// A character on an open field of tiles 0..9 by 0..9, with a wall at x = 5 but for y = 9.
class RoleWalkTest : public test::EngineTest {
protected:
    RoleWalkTest() {
        RoutingTexts texts;
        texts.info = "left 0\nright 9\ntop 0\nbottom 9";
        for (int x = 0; x <= 9; ++x) {
            for (int y = 0; y <= 9; ++y) {
                // Column 5 gets only y = 9, so 91 of the 100 tiles are listed; a tile that is not
                // listed is a wall.
                if (x != 5 || y == 9)
                    texts.data += std::to_string(x) + " " + std::to_string(y) + "\n";
            }
        }
        MapRoutingManager::Instance().LoadData(texts);
        const NodeHandle character = Node::Create("MapRole_Walker");
        role = Node::Create("Walker", character)->Add<RoleController3D>();
        role->pos = {2, 2};
        // No mover is added here: the tests rely on one being on the node once the controller has
        // been added.
        mover = role->Owner().Get<RoleMover>();
    }

    // The application hands the searches' results over once a frame.
    bool Run(const std::function<bool()>& done, float seconds) {
        return RunUntil(
            [&] {
                core::ThreadManager::Update();
                return done();
            },
            seconds);
    }

    Handle<RoleController3D> role;
    Handle<RoleMover> mover;
};

TEST_F(RoleWalkTest, WalksARouteFoundOnAWorkerRoundTheWall) {
    bool found = false;
    bool arrived = false;
    MapRoutingManager::Instance().LockPosition({8, 2});
    mover->FindPathAsync({8, 2}, [&] {
        found = true;
        mover->FsmMoveRouting({8, 2}, [&] { arrived = true; });
    });
    ASSERT_TRUE(Run([&] { return found; }, 2));
    ASSERT_TRUE(Run([&] { return arrived; }, 60));
    EXPECT_EQ(role->pos, Vec2(8, 2));
    EXPECT_TRUE(MapRoutingManager::Instance().LockPositions().empty());
    // It went through the gap: the scene follows the grid.
    EXPECT_EQ(role->Owner().LocalPosition(), MapRoutingManager::GetGridTransformPos({8, 2}));
}

TEST_F(RoleWalkTest, OnlyTheNewestSearchGetsItsWay) {
    int first = 0;
    int second = 0;
    MapRoutingManager::Instance().LockPosition({8, 2});
    mover->FindPathAsync({8, 2}, [&] { ++first; });
    mover->FindPathAsync({3, 3}, [&] { ++second; });
    // The condition never holds, so this waits out the full 0.2 seconds and gives the overtaken
    // search time to call back if it still could.
    Run([] { return false; }, 0.2f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The overtaken search let go of its target.
    EXPECT_TRUE(MapRoutingManager::Instance().LockPositions().empty());
}

TEST_F(RoleWalkTest, ASearchOutlivesTheMapAndTheWalkerThatAskedForIt) {
    bool found = false;
    MapRoutingManager::Instance().LockPosition({8, 2});
    mover->FindPathAsync({8, 2}, [&] { found = true; });
    // Another map is loaded and the character goes before the search hands its result over.
    MapRoutingManager::Instance().LoadData(RoutingTexts{"left 0\nright 1\ntop 0\nbottom 0", "0 0\n1 0\n", "", ""});
    // The walker hangs below this parent and goes with it; its handles are looked at after a frame
    // has run.
    role->Owner().Parent()->Destroy();
    RunFrames(1);
    ASSERT_FALSE(mover);
    Run([] { return false; }, 0.5f);
    EXPECT_FALSE(found);
    EXPECT_TRUE(MapRoutingManager::Instance().LockPositions().empty());
}

TEST_F(RoleWalkTest, ADirectWalkDropsTheRouteThatItInterrupts) {
    bool arrived = false;
    mover->FsmMoveRouting({8, 2}, nullptr);
    // Thirty frames get the character under way but not to its target, so the next order
    // interrupts a live route.
    RunFrames(30);
    ASSERT_TRUE(mover->IsMoving());
    mover->FsmMoveDirect({2, 4}, [&] { arrived = true; });
    ASSERT_TRUE(RunUntil([&] { return arrived; }, 20));
    // A route that was still held would move the character off (2, 4) in these extra frames.
    RunFrames(60);
    EXPECT_EQ(role->pos, Vec2(2, 4));
    EXPECT_FALSE(mover->IsMoving());
}

} // namespace
} // namespace map
