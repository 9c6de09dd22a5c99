/*
 * Checks the parts that make up a map's scene: which map a chapter opens, how a map starts and is
 * switched off, how sprites are ordered by depth, and how decor, effect anchors and the terrain
 * mesh are handled. The first tests call static functions with plain values; the others build
 * small node trees by hand and read the result back from the nodes. Removed nodes are looked at
 * after RunFrames. Several tests work on singletons such as MapGlobal and MultiMapManager, which
 * have to be created or filled before the calls under test.
 */
#include "core/base/Timer.h"
#include "engine/platform/Host.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "map/characters/RoleController3D.h"
#include "map/scene/MapAuthoring.h"
#include "map/scene/MapEffectTargets.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MapRenderUnit.h"
#include "map/scene/MapUtil.h"
#include "map/scene/MultiMapManager.h"
#include "map/scene/StaticObjectRoot.h"
#include "map/streaming/DynamicLoadManager.h"
#include "missions/MissionManager.h"
#include "missions/MissionTest.h"
#include "support/EngineTest.h"
#include "support/TownTablesTest.h"
#include "ui/windows/UIManager.h"

#include <nlohmann/json.hpp>

namespace map {
namespace {

using namespace engine;

TEST(MultiMapManagerTest, ChoosesTheSceneAndCountsTheOpenedOnesByChapter) {
    struct Case {
        int chapter, major, scene, opened;
    };
    // The rows stand on both sides of each change: 1/1 and 1/2, 15/1 and 15/2, 21/1 and 21/2. The
    // scene does not simply rise with the chapter: 1/1 shares scene 3 with chapters 40 and 45,
    // while chapter 0 gives scene 0.
    for (const Case& c : {Case{45, 3, 3, 1}, Case{40, 1, 3, 1}, Case{1, 1, 3, 1}, Case{1, 2, 0, 2}, Case{0, 1, 0, 2},
                          Case{7, 4, 0, 2}, Case{15, 1, 0, 2}, Case{15, 2, 1, 3}, Case{18, 1, 1, 3}, Case{21, 1, 1, 3},
                          Case{21, 2, 2, 4}, Case{30, 1, 2, 4}, Case{39, 9, 2, 4}}) {
        // The streamed text names the chapter and major of the row that failed, as all rows share
        // these two lines.
        EXPECT_EQ(MultiMapManager::MapIndexFor(c.chapter, c.major), c.scene) << c.chapter << "/" << c.major;
        EXPECT_EQ(MultiMapManager::OpenMapNumFor(c.chapter, c.major), c.opened) << c.chapter << "/" << c.major;
    }
}

TEST(MapGlobalTest, StartsTheScriptsOfAChapterThatTheMapsBuildingsServe) {
    // The chapter is held between the two bounds: 5 is above 3..4 and becomes 4, 2 is below and
    // becomes 3, and one inside the range stays as it is.
    EXPECT_EQ(MapGlobal::FsmChapter(5, 3, 4), 4);
    EXPECT_EQ(MapGlobal::FsmChapter(2, 3, 4), 3);
    EXPECT_EQ(MapGlobal::FsmChapter(3, 1, 5), 3);
    // On the prologue's map, any chapter of the town takes the prologue's last.
    EXPECT_EQ(MapGlobal::FsmChapter(12, 40, 42), 42);
    EXPECT_EQ(MapGlobal::FsmChapter(41, 40, 42), 41);
}

TEST(MapUtilTest, SortsByHeightAndReadsBase64) {
    // The height changes its sign and loses its fraction towards zero, so 12.7 gives -12 and not
    // -13. A higher object gets a lower number and is drawn earlier.
    EXPECT_EQ(MapUtil::GetDepthByPosition({0, 12.7f, 0}), -12);
    EXPECT_EQ(MapUtil::GetDepthByPosition({0, -12.7f, 0}), 12);
    EXPECT_EQ(MapUtil::Base64ToByteArray("TWFu"), "Man");
    // The space and the line break are skipped, so this reads as "TWE=", whose single "=" leaves
    // two bytes.
    EXPECT_EQ(MapUtil::Base64ToByteArray("TW E=\n"), "Ma");
    EXPECT_EQ(MapUtil::Base64ToByteArray("TQ=="), "M");
    EXPECT_EQ(MapUtil::Base64ToByteArray(""), "");
}

class MapSceneTest : public test::EngineTest {};

class MapScriptsTest : public test::TownTablesTest {};

// A chapter's first script is what ends the loading screen and starts the streaming; without one, the map does that
// itself once it has loaded.
TEST_F(MapScriptsTest, AChapterWithoutItsFirstScriptStillEndsTheLoadingScreen) {
    SetTable("Mission", "45 Bench 1,1 0 0 1\n");
    Record().MissionProgress = 45001;
    missions::MissionTest::Create();
    missions::MissionManager::Create();
    // The camera, the canvas and the three roots below it are in place before UIManager is
    // created.
    Scene::Load("Roots", Template(Json::parse(R"({"children": [{"name": "Camera", "components": [{"type": "Camera"}]},
        {"name": "UGUIRootUI", "tag": "UGUIRootUI", "components": [{"type": "Canvas", "camera": "Camera"}],
         "children": [{"name": "UIRoot"}, {"name": "TipsRoot"}, {"name": "WaitingRoot"}]}]})")));
    ui::UIManager::Create();
    MultiMapManager::Create();
    MapGlobal& map = MapGlobal::Instance();
    map.fsmParent = Node::Create("FSMParent");
    MapGlobal::InitFsm();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("未找到人物初始化脚本FSMLoginChapter")));
    // The first entry counts as over although no script ran and nothing was put under fsmParent.
    EXPECT_FALSE(map.firstIn);
    EXPECT_EQ(map.fsmParent->ChildCount(), 0);
    DynamicLoadManager& streaming = DynamicLoadManager::Instance();
    // Streaming is still off when InitFsm returns and comes on later through a timer, which is why
    // the wait below calls Timer::Update itself.
    EXPECT_FALSE(streaming.IsAsyncResLoadEnabled());
    EXPECT_TRUE(RunUntil(
        [&streaming] {
            core::Timer::Update();
            return streaming.IsAsyncResLoadEnabled();
        },
        1));
}

TEST_F(MapSceneTest, AMapWithoutItsSceneIsRefusedAndTheCallerGoesOn) {
    // Every map ships its scene, so only a package without them lacks one.
    const TemporaryFolder package;
    // Only the settings are copied, so the package that the relaunch uses has no scene for map 2.
    std::filesystem::copy_file(Host::PackageFolder() / "settings.conf", package.Path() / "settings.conf");
    options.package = package.Path();
    Relaunch();
    MultiMapManager& maps = MultiMapManager::Create();
    bool called = false;
    maps.LoadMap(2, [&called] { called = true; });
    // No frame has run since LoadMap, so the callback came from within the call itself. A caller
    // that waits for it is not left hanging, though the current map stays NoMap.
    EXPECT_TRUE(called);
    EXPECT_EQ(maps.GetCurrentMapIndex(), MultiMapManager::NoMap);
    EXPECT_FALSE(maps.IsLoadingMap());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(MapSceneTest, LoadsTheDecorOneMarkAStep) {
    const NodeHandle root = Node::Create("StaticObjects");
    const Handle<StaticObjectRoot> decor = root->Add<StaticObjectRoot>();
    // With no load started there is nothing outstanding, and progress reads 1 rather than 0.
    EXPECT_EQ(decor->GetProgress(), 1);
    // The first two marks carry the flag. They are counted like the other eight, as the progress
    // below shows.
    for (int i = 0; i < 10; ++i)
        Node::Create("Mark" + std::to_string(i), root)->Add<StaticObjectMark>()->isUnloadMatch3 = i < 2;
    Node::Create("Plain", root);
    decor->StartStepLoad();
    for (int i = 0; i < 6; ++i)
        decor->StepLoad();
    // Six steps out of ten marks give 0.6; the plain node has no mark and does not count, or this
    // would be 6 of 11.
    EXPECT_FLOAT_EQ(decor->GetProgress(), 0.6f);
    while (!decor->IsFinish())
        decor->StepLoad();
    // One step beyond the end must do no harm and leave progress at 1.
    decor->StepLoad();
    EXPECT_EQ(decor->GetProgress(), 1);
}

TEST_F(MapSceneTest, EffectTargetsKeepTheFirstAnchorAndForgetRemovedOnes) {
    const Handle<MapEffectTargets> targets = Node::Create("EffectTargets")->Add<MapEffectTargets>();
    const NodeHandle source = Node::Create("Source");
    source->SetPosition({30, 40, 0});
    targets->Add("Fountain", source);
    const NodeHandle first = targets->Get("Fountain");
    // The anchor is a node of its own that took the source's position when it was added. Moving
    // the source does not move it, and a second Add under the same name changes nothing.
    source->SetPosition({0, 0, 0});
    targets->Add("Fountain", source);
    EXPECT_EQ(targets->Get("Fountain"), first);
    EXPECT_EQ(first->Position(), Vec3(30, 40, 0));

    // Only a name that is there removes anything.
    targets->Remove("Fount");
    EXPECT_TRUE(targets->Contrains("Fountain"));
    targets->Remove("Fountain");
    EXPECT_FALSE(targets->Contrains("Fountain"));
    RunFrames(1);
    // A new anchor takes the name again instead of the destroyed one.
    targets->Add("Fountain", source);
    ASSERT_TRUE(targets->Contrains("Fountain"));
    // Contrains alone would also pass with a stale entry; the handle must lead to a living node.
    EXPECT_TRUE(targets->Get("Fountain"));
}

TEST_F(MapSceneTest, RenderUnitsStampTheirSpritesAndLeaveNestedUnitsToThemselves) {
    // The result fits a base of -32600 for this layer with the depth of 15 added to it.
    EXPECT_EQ(MapRenderUnit::GetDepth(MapRenderUnit::DepthLayer::GroundBack, 15), -32585);

    const NodeHandle top = Node::Create("Unit");
    const Handle<MapRenderUnit> unit = top->Add<MapRenderUnit>();
    unit->internalSortType = MapRenderUnit::InternalSortType::FrontBack;
    unit->depth = 120.7f;
    const Handle<SpriteRenderer> own = top->Add<SpriteRenderer>();
    const NodeHandle child = Node::Create("Child", top);
    const Handle<SpriteRenderer> childSprite = child->Add<SpriteRenderer>();
    const NodeHandle nested = Node::Create("Nested", top);
    const Handle<MapRenderUnit> nestedUnit = nested->Add<MapRenderUnit>();
    nestedUnit->depthLayer = MapRenderUnit::DepthLayer::Ground;
    const Handle<SpriteRenderer> nestedSprite = nested->Add<SpriteRenderer>();
    // Created after the nested unit but placed below the first child: the numbers follow the tree,
    // depth first, and not the order of creation.
    const Handle<SpriteRenderer> grandchild = Node::Create("Grandchild", child)->Add<SpriteRenderer>();
    const Handle<SpriteRenderer> last = Node::Create("Last", top)->Add<SpriteRenderer>();

    unit->RefreshSpriteRendererDepth();
    // 120.7 is cut to 120 for the unit's own sprite, and each further sprite takes the next
    // number: child 121, grandchild 122, last 123.
    EXPECT_EQ(own->SortingOrder(), 120);
    EXPECT_EQ(childSprite->SortingOrder(), 121);
    EXPECT_EQ(grandchild->SortingOrder(), 122);
    // The nested unit stamps this sprite from its own layer, and the outer count is not advanced
    // by it, so the sprite after it gets 123.
    EXPECT_EQ(nestedSprite->SortingOrder(), -32500);
    EXPECT_EQ(last->SortingOrder(), 123);

    unit->internalSortType = MapRenderUnit::InternalSortType::Same;
    unit->depthLayer = MapRenderUnit::DepthLayer::Max;
    unit->RefreshSpriteRendererDepth();
    EXPECT_EQ(own->SortingOrder(), 120);

    // A static unit ignores SetDepth and keeps the 120.7 it had.
    unit->staticDepth = true;
    unit->SetDepth(5);
    EXPECT_FLOAT_EQ(unit->depth, 120.7f);
}

TEST_F(MapSceneTest, ARecoveredUnitPutsBackWhatItHadByIndex) {
    const NodeHandle top = Node::Create("Part");
    const NodeHandle first = Node::Create("First", top);
    const NodeHandle second = Node::Create("Second", top);
    first->SetLocalPosition({1, 2, 0});
    second->SetLocalScale({2, 2, 1});
    // The unit is added once the children have their placements, since it is these that
    // ResetTransform brings back. The turn on the next line comes later and is undone.
    const Handle<MapRenderUnitTransformRecover> unit = top->Add<MapRenderUnitTransformRecover>();
    top->SetLocalAngles({0, 0, 30});
    first->Destroy();
    RunFrames(1);
    second->SetLocalScale({5, 5, 1});
    unit->ResetTransform();
    EXPECT_EQ(top->LocalAngles(), Vec3(0));
    // The second child is now the first, and takes the first's placement.
    EXPECT_EQ(second->LocalPosition(), Vec3(1, 2, 0));
    // The scale also comes from the first child's record, so it is 1 and not the 2 that this child
    // had when the unit was added.
    EXPECT_EQ(second->LocalScale(), Vec3(1));
}

TEST_F(MapSceneTest, DepthOfAPartCountsUpToItsMark) {
    const NodeHandle mark = Node::Create("Mark");
    mark->Add<StaticObjectRoot>();
    mark->SetLocalPosition({0, 300, 0});
    const NodeHandle middle = Node::Create("Middle", mark);
    middle->SetLocalPosition({0, 20, 0});
    const NodeHandle part = Node::Create("Part", middle);
    part->SetLocalPosition({0, 5, 0});
    const Handle<MapRenderUnit> unit = part->Add<MapRenderUnit>();
    // The local heights add up from the part to the mark, both included: 5 + 20 + 300 = 325.
    EXPECT_FLOAT_EQ(unit->GetParentOffset(part), 325);
    // Here only the part's own local height counts: 5 + 7.9 = 12.9, which is cut to 12 and
    // negated. The heights of the parents play no part.
    EXPECT_EQ(MapUtil::GetDepthByTransform(*part, 7.9f), -12);
}

TEST_F(MapSceneTest, TheTerrainMeshDropsTheCornersThatNoTriangleUses) {
    const NodeHandle top = Node::Create("Terrain");
    const Handle<MapTerrainBuilder> mesh = top->Add<MapTerrainBuilder>();
    for (int i = 0; i < 5; ++i) {
        const NodeHandle corner = Node::Create("Vertex" + std::to_string(i), top);
        // The corners stand at x = 0, 10, 20, 30 and 40, so a corner can be told by its position
        // after the indexes have changed.
        corner->SetPosition({10.0f * static_cast<float>(i), 0, 0});
        mesh->vertex.push_back(corner->Add<MapTerrainBuilderVertex>());
    }
    mesh->triangle = {{0, 2, 4}};
    // An index outside the list gives the zero vector instead of a read beyond it.
    EXPECT_EQ(mesh->GetPosition(-1), Vec3(0));
    mesh->RemoveUnuseVertex();
    ASSERT_EQ(mesh->vertex.size(), 3u);
    // Corners 1 and 3 are dropped, so the triangle's 0, 2, 4 must become 0, 1, 2 to keep pointing
    // at the same corners. The last one is still found at x = 40.
    EXPECT_EQ(mesh->triangle[0].p2, 1);
    EXPECT_EQ(mesh->triangle[0].p3, 2);
    EXPECT_EQ(mesh->GetPosition(2), Vec3(40, 0, 0));
    // With a single triangle, -1 lies before the list and 1 just past its end; neither may delete
    // anything.
    for (const int selected : {-1, 1}) {
        mesh->highLightTriangle = selected;
        mesh->DeleteHighLightTriangle();
        EXPECT_EQ(mesh->triangle.size(), 1u);
    }
    mesh->highLightTriangle = 0;
    mesh->DeleteHighLightTriangle();
    EXPECT_TRUE(mesh->triangle.empty());
}

TEST_F(MapSceneTest, SwitchingTheMapOffKeepsOnlyTheFourMainCharacters) {
    MapGlobal& map = MapGlobal::Instance();
    for (const char* name : {"MainRole", "Bee", "Parrot"}) {
        const Handle<RoleController3D> role =
            Node::Create(name, Node::Create(std::string("MapRole_") + name))->Add<RoleController3D>();
        // A character is registered both by name and in the list, and SetMapActive has to remove
        // it from both.
        map.Roles[name] = role;
        map.roleList.push_back(role);
    }
    MapGlobal::SetMapActive(false);
    RunFrames(1);
    ASSERT_EQ(map.roleList.size(), 2u);
    EXPECT_EQ(map.roleList[0]->Owner().Name(), "MainRole");
    EXPECT_EQ(map.roleList[1]->Owner().Name(), "Parrot");
    // The parent node goes too, not just the character below it.
    EXPECT_FALSE(Scene::Find("MapRole_Bee"));
    EXPECT_FALSE(MapGlobal::FindRole("Bee"));

    // Once a level is on its way, only the map's own return gives input back.
    MapGlobal::GotoGame();
    MapGlobal::EnableMap();
    EXPECT_FALSE(map.MapEnable);
    // This empties the name table altogether, including the main characters that SetMapActive had
    // kept.
    MapGlobal::DestroyCurrentMap();
    EXPECT_TRUE(map.Roles.empty());
}

} // namespace
} // namespace map
