/*
 * Checks how character data is read from text, how a walker crosses the grid, when a traffic light
 * changes, how device strength alters a character's render space, when a hidden character lets go
 * of its texture, and which way a plane turns. The data test serves its texts from memory and
 * wires them before it creates RoleDataManager, whose contents it then compares. Walks and timers
 * advance with the frames that a test runs, so their checks follow RunFrames or RunSeconds. Shared
 * singletons such as DeviceInfo and MapGlobal are set up before the render space that depends on
 * them is made.
 */
#include "core/Ports.h"
#include "core/device/DeviceInfo.h"
#include "devtools/TestEnviroment.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/util/Singletons.h"
#include "level/flights/PlaneFlys.h"
#include "map/characters/Role3DRenderSpace.h"
#include "map/characters/RoleController.h"
#include "map/characters/RoleController3D.h"
#include "map/characters/RoleDataManager.h"
#include "map/characters/RoleMover.h"
#include "map/routing/MapRoutingManager.h"
#include "map/scene/MapGlobal.h"
#include "map/traffic/MapTrafficLight.h"
#include "support/EngineTest.h"
#include "support/Instances.h"

#include <nlohmann/json.hpp>

#include <map>

namespace map {
namespace {

using engine::NodeHandle;
using engine::Vec2;

// Configuration texts as the cloud would deliver them.
struct Texts : core::DownloadedConfig {
    // A name without a text gives nullopt and not an empty text, as for Chef, who has no file
    // under Role/Anim. The found text is wrapped in std::optional so that both branches of the
    // conditional have a common type.
    std::optional<std::string> Find(const std::string& name) override {
        const auto text = files.find(name);
        return text == files.end() ? std::nullopt : std::optional(text->second);
    }

    std::map<std::string, std::string> files;
};

class CharactersTest : public test::EngineTest {};

TEST_F(CharactersTest, TheDataFilesGiveEachCharacterItsActionsPropsAndSwaps) {
    auto texts = std::make_shared<Texts>();
    texts->files = {
        {"Role/Role", "// who\nHero\nChef\n"},
        {"Role/Anim/Hero.loop", "Hero talk\nHero think 0.5\nHero wave -2\nbroken\nHero talk 3\n"},
        {"Role/Anim/Hero.once", "Hero cheer 1.5x\n"},
        {"Role/Item/Hero", "cup\n\nbroom\n"},
        {"Role/RoleAnimItem", "Hero talk cup broom\nHero think\nNobody talk cup\n"},
        {"Role/RoleItemChangePoint", "Hero talk hand_static hand back\n"},
        {"Role/RoleAnimOverride", "Hero wave a,,b\n"},
    };
    core::DownloadedConfig::Wire(texts);
    const RoleDataManager& data = RoleDataManager::Create();

    // The line that starts with // is skipped, so three lines give two characters, in file order.
    EXPECT_THAT(data.roles, testing::ElementsAre("Hero", "Chef"));
    const RoleDataManager::RoleData& hero = data.roleDatas.at("Hero");
    // "talk" stands twice in Hero.loop but is listed once. The first line wins: its speed stays at
    // the default of 1 and does not become the 3 of the repeat.
    EXPECT_THAT(hero.loopAnimations, testing::ElementsAre("talk", "think", "wave"));
    EXPECT_FLOAT_EQ(data.GetRoleAnimData("Hero", "talk")->speed, 1);
    EXPECT_FLOAT_EQ(data.GetRoleAnimData("Hero", "think")->speed, 0.5f);
    // A negative speed is kept with its sign, neither clamped nor rejected.
    EXPECT_FLOAT_EQ(data.GetRoleAnimData("Hero", "wave")->speed, -2);
    EXPECT_TRUE(data.GetRoleAnimData("Hero", "cheer")->isOnce);
    // The number is read from the front of "1.5x" and the trailing letter is ignored, without an
    // error.
    EXPECT_FLOAT_EQ(data.GetRoleAnimData("Hero", "cheer")->speed, 1.5f);
    EXPECT_THAT(hero.items, testing::ElementsAre("cup", "broom"));
    EXPECT_THAT(*data.GetRoleAnimItem("Hero", "talk"), testing::ElementsAre("cup", "broom"));
    // An action listed without props gives an empty list, while one that has no line at all gives
    // nullptr, so a caller has to test the pointer before it reads the list.
    EXPECT_THAT(*data.GetRoleAnimItem("Hero", "think"), testing::IsEmpty());
    EXPECT_EQ(data.GetRoleAnimItem("Hero", "cheer"), nullptr);
    // The names after the action keep their order: hand_static is at 0, hand at 1 and back at 2.
    EXPECT_EQ((*data.GetItemChangePoint("Hero", "talk"))[1], "hand");
    // The empty field between the two commas of "a,,b" is kept, so that "b" stays at index 2.
    EXPECT_THAT(data.GetOverrideMap("Hero").at("wave"), testing::ElementsAre("a", "", "b"));
    EXPECT_TRUE(data.GetOverrideMap("Nobody").empty());
    EXPECT_TRUE(data.roleDatas.at("Chef").animMap.empty());

    // The short line and the repeated action of Hero.loop, and the line for a character who is not listed.
    EXPECT_EQ(TakeErrors().size(), 3U);
    // TakeErrors has emptied the list above, so the count below covers just these two lookups.
    // Both fail, yet they log one error between them.
    EXPECT_FALSE(data.CheckAnimExist("Chef", "dance"));
    EXPECT_FALSE(data.CheckAnimExist("Nobody", "dance"));
    EXPECT_EQ(TakeErrors().size(), 1U);
}

class WalkerTest : public CharactersTest {
protected:
    // Adding the RoleController is enough to get a RoleMover on the same node. The frame lets the
    // components start before a test moves them. The raw pointers are usable only as long as the
    // node lives.
    WalkerTest() {
        character = engine::Node::Create("Hero");
        controller = character->Add<RoleController>().Get();
        mover = character->Get<RoleMover>().Get();
        RunFrames();
    }

    NodeHandle character;
    RoleController* controller = nullptr;
    RoleMover* mover = nullptr;
};

TEST_F(WalkerTest, AStraightWalkLandsExactlyOnItsTargetAndCallsBackOnce) {
    controller->pos = Vec2(2, 2);
    int ends = 0;
    // The call only asks for the walk. IsMoving turns true with the next frame, which is why it is
    // checked on both sides of RunFrames.
    mover->FsmMoveDirect(Vec2(5, 2), [&ends] { ++ends; });
    EXPECT_FALSE(mover->IsMoving());
    RunFrames();
    EXPECT_TRUE(mover->IsMoving());
    // The way from x 2 to x 5 is three tiles and takes about three seconds at the default speed:
    // still walking after 2.9, over after 3.1.
    RunSeconds(2.9f);
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_GT(controller->pos.x, 4.5f);
    RunSeconds(0.2f);
    EXPECT_FALSE(mover->IsMoving());
    // Compared exactly and not within a tolerance: the last step has to put the walker on the
    // target, without the overshoot or shortfall of a frame.
    EXPECT_EQ(controller->pos, Vec2(5, 2));
    // The look direction is the step of the walk reduced to units, so (3, 0) becomes (1, 0).
    EXPECT_EQ(controller->lookAt, engine::Vec2Int(1, 0));
    EXPECT_EQ(ends, 1);
    // The scene follows the grid.
    EXPECT_EQ(character->LocalPosition(), MapRoutingManager::GetGridTransformPos(Vec2(5, 2)));
}

TEST_F(WalkerTest, AFastStopDropsTheCallbackAndAWalkOfNoLengthEndsAtOnce) {
    controller->pos = Vec2(0, 0);
    int ends = 0;
    mover->FsmMoveDirect(Vec2(0, 4), [&ends] { ++ends; });
    RunSeconds(1);
    mover->StopFast();
    // Longer than the rest of the four-tile walk would have taken, so a callback that was merely
    // delayed would show up here.
    RunSeconds(5);
    EXPECT_EQ(ends, 0);
    EXPECT_LT(controller->pos.y, 1.5f);

    // The target is the walker's own position. The count was still 0, so the 1 below comes from
    // this walk and not from the stopped one.
    mover->FsmMoveDirect(controller->pos, [&ends] { ++ends; });
    RunFrames(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(CharactersTest, TheLightChangesOnItsTimerAndTheCarsWaitForWalkers) {
    const NodeHandle node = engine::Node::Create("Light");
    MapTrafficLight& light = *node->Add<MapTrafficLight>();
    // Set before the first frame, so that the first phase already lasts five seconds.
    light.lightTime = 5;
    RunFrames();
    EXPECT_EQ(light.GetDirection(), 1);
    // Direction 1 holds at about 4.9 seconds, 2 follows by 5.1, and 1 is back by 10.2, so each
    // phase lasts one lightTime.
    RunSeconds(4.9f);
    EXPECT_EQ(light.GetDirection(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(light.GetDirection(), 2);
    RunSeconds(5.1f);
    EXPECT_EQ(light.GetDirection(), 1);

    // The light has just turned to 1. The request moves it to 2 at once, without a frame and
    // without waiting for the timer.
    light.SetRoleStopTrafficLight(true);
    EXPECT_EQ(light.GetDirection(), 2);
}

TEST_F(CharactersTest, OnlyTheDevelopersStrongestDevicesSmoothTheCharactersAndOnlyTheirWeakOnesDropPlaneAndLight) {
    using Level = core::DeviceInfo::PerformanceLevel;
    struct Case {
        bool environment;
        Level level;
        int samples;
        bool lit;
    };
    const engine::Template space(engine::Json::parse(R"({
        "name": "Stranger3DRenderSpace", "components": [{"type": "Role3DRenderSpace"}],
        "children": [{"name": "Camera3D", "components": [{"type": "Camera"}]}, {"name": "Plane"}]})"));
    // Without the TestEnviroment node the level makes no difference: one sample, plane and light
    // shown. With it, High gets four samples, Medium one, and Low and VeryLow also lose the plane
    // and the light.
    for (const Case& test :
         {Case{false, Level::High, 1, true}, Case{false, Level::VeryLow, 1, true}, Case{true, Level::High, 4, true},
          Case{true, Level::Medium, 1, true}, Case{true, Level::Low, 1, false}, Case{true, Level::VeryLow, 1, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", test.environment, static_cast<int>(test.level)));
        // DeviceInfo is shared by the whole process, so the one from the last case has to go
        // before a new level can be set.
        engine::Singletons::Destroy<core::DeviceInfo>();
        core::DeviceInfo::Create(test.level);
        const NodeHandle environment = test.environment ? engine::Node::Create("TestEnviroment") : nullptr;
        if (environment)
            environment->Add<devtools::TestEnviroment>();
        const NodeHandle light = engine::Node::Create("Light3D");
        MapGlobal::Instance().light3D = light;

        // The device level, the environment node and the light must be in place by now, since the
        // results are read right after this call, with no frame between.
        const NodeHandle made = space.Instantiate();
        EXPECT_EQ(made->Find("Camera3D")->Get<engine::Camera>()->Samples(), test.samples);
        EXPECT_EQ(made->Find("Plane")->IsActiveSelf(), test.lit);
        EXPECT_EQ(light->IsActiveSelf(), test.lit);
        // The environment handle is empty in the first two cases. The nodes are removed, and a
        // frame is run, before the next case makes nodes of the same names.
        for (const NodeHandle& node : {made, light, environment}) {
            if (node)
                node->Destroy();
        }
        RunFrames();
    }
    engine::Singletons::Destroy<core::DeviceInfo>();
}

// A character hidden with the town, as on the way into a level, holds no picture: nothing that showed the figure keeps
// its texture. The town's return gives it a new one, which its picture and its outlined shadow show.
TEST_F(CharactersTest, ACharacterHiddenWithTheTownHoldsNoPicture) {
    const NodeHandle spaces = engine::Node::Create("RenderTargets");
    MapGlobal::Instance().renderTargetParent = spaces;
    const engine::Template space(engine::Json::parse(R"({
        "name": "Tester3DRenderSpace", "components": [{"type": "Role3DRenderSpace", "renderTextureSize": [36, 42]}],
        "children": [{"name": "Camera3D", "components": [{"type": "Camera"}]}]})"));
    // The space goes under renderTargetParent and its name begins with the RoleName "Tester".
    // Init3DRenderSpace then gives the controller its role3DRenderSpace.
    space.Instantiate(spaces);
    const NodeHandle role = test::Instantiate(R"({"name": "Tester", "components": [
        {"type": "RoleController3D", "RoleName": "Tester"}], "children": [{"name": "RenderTargetParent", "children": [
            {"name": "RenderTarget", "components": [{"type": "SpriteRenderer"}]},
            {"name": "Shadow", "components": [{"type": "Role3DShadowPerformance"}], "children": [
                {"name": "Outline", "components": [{"type": "SpriteRenderer"}]},
                {"name": "Patch", "components": [{"type": "SpriteRenderer"}]}]}]}]})");
    const engine::Handle<RoleController3D> character = role->Get<RoleController3D>();
    character->Init3DRenderSpace(false);
    const auto shownBy = [&](const std::string& path) {
        return role->Find(path)->Get<engine::SpriteRenderer>()->OwnMaterial().GetTexture("_Texture");
    };
    // Held weakly on purpose: a shared pointer here would itself keep the texture alive, and the
    // check after the release could not tell whether another owner was left.
    const std::weak_ptr<engine::RenderTexture> picture = character->role3DRenderSpace->renderTexture;
    ASSERT_FALSE(picture.expired());
    EXPECT_EQ(shownBy("RenderTargetParent/RenderTarget"), picture.lock());

    character->ReleaseRenderTexture();
    EXPECT_TRUE(picture.expired());
    character->ResetRenderTexture();
    const std::shared_ptr<engine::RenderTexture> again = character->role3DRenderSpace->renderTexture;
    ASSERT_NE(again, nullptr);
    for (const std::string path : {"RenderTargetParent/RenderTarget", "RenderTargetParent/Shadow/Outline"})
        EXPECT_EQ(shownBy(path), again) << path;
}

TEST(PlaneHeading, TurnsTowardsItsTargetTheShorterWay) {
    struct Case {
        Vec2 target;
        float heading;
    };
    // The targets lie above, right of, left of and below the point (-110, 160). Their headings are
    // quarter turns apart: from -35, right takes 90 off to -125, left adds 90 to 55, and below is
    // 145. All stay between -180 and 180.
    for (const Case& flight :
         {Case{{-110, 300}, -35}, Case{{100, 160}, -125}, Case{{-210, 160}, 55}, Case{{-110, 60}, 145}}) {
        EXPECT_NEAR(level::PlaneFly::Heading(Vec2(0), flight.target), flight.heading, 0.01f)
            << flight.target.x << "," << flight.target.y;
    }
}

} // namespace
} // namespace map
