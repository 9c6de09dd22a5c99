#include "buildings/groups/BuildingMark.h"
#include "buildings/groups/BuildingObjectGroup.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "buildings/objects/Building.h"
#include "core/player/LocalUser.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "map/camera/MapBound.h"
#include "map/clutter/JungleObjectManager.h"
#include "map/routing/MapRoutingManager.h"
#include "map/scene/MultiMapManager.h"
#include "missions/MissionManager.h"
#include "missions/MissionTest.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <set>

namespace map {
namespace {

using namespace engine;

// The component of that type on the first object of that name, at any depth.
const Json* FindComponent(const Json& object, std::string_view name, std::string_view type) {
    if (object.value("name", "") == name && object.contains("components")) {
        for (const Json& component : object["components"]) {
            if (component.value("type", "") == type)
                return &component;
        }
    }
    if (object.contains("children")) {
        for (const Json& child : object["children"]) {
            if (const Json* found = FindComponent(child, name, type))
                return found;
        }
    }
    return nullptr;
}

Vec2 PointOf(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

// The places that a chapter's first script gives each character: where it stands, and where it strolls.
std::map<std::string, std::vector<Vec2>> CastOf(const Template& script) {
    std::map<std::string, std::vector<Vec2>> cast;
    const Json* runner = FindComponent(script.Root(), script.Root().value("name", ""), "ScriptRunner");
    if (!runner)
        return cast;
    for (const Json& action : runner->at("script")) {
        if (!action.is_object())
            continue;
        if (action.value("type", "") == "RolePosition")
            cast[action["roleObject"].get<std::string>().substr(1)].push_back(PointOf(action["pos"]));
        if (action.value("type", "") == "SetVariable" && action["value"].is_object()) {
            const std::string variable = action["variable"].get<std::string>();
            const std::string role = variable.substr(1, variable.size() - 1 - std::string_view("Strolls").size());
            for (const Json& place : action["value"]["list"])
                cast[role].push_back(PointOf(place));
        }
    }
    return cast;
}

class TownMapsTest : public test::EngineTest {};

// Each map holds the scripts of the chapters that its marks serve; in every one of them, every character stands on a
// tile that can be walked on and can walk to each of its other places, so that it idles without a fault.
TEST_F(TownMapsTest, EveryChapterOfEveryMapPlacesItsCastWhereItCanWalk) {
    for (size_t index = 0; index < MultiMapManager::MapScenes.size(); ++index) {
        const std::string name(MultiMapManager::MapScenes.at(index));
        SCOPED_TRACE(name);
        const std::shared_ptr<Template> scene = Resources::FindScene(name);
        ASSERT_TRUE(scene);
        const Json* marks = FindComponent(scene->Root(), "BuildingManager", "BuildingObjectManager");
        const Json* bound = FindComponent(scene->Root(), "MapBound", "MapBound");
        ASSERT_TRUE(marks && bound);
        const int first = marks->at("chapterLimitMin").get<int>();
        const int last = marks->at("chapterLimitMax").get<int>();
        // An entry for every chapter up to the last that the map describes; later ones take that last entry.
        EXPECT_EQ(bound->at("boundByChapter").size(), static_cast<size_t>(last));

        MapRoutingManager& routing = MapRoutingManager::Instance();
        routing.LoadData(static_cast<int>(index));
        for (int chapter = first; chapter <= last; ++chapter) {
            SCOPED_TRACE(chapter);
            const auto login = Resources::Load<Template>("Map/FSM/FSMLoginChapter" + std::to_string(chapter));
            ASSERT_TRUE(login);
            EXPECT_TRUE(Resources::Load<Template>("Map/FSM/FSMRetFromGameChapter" + std::to_string(chapter)));
            const auto cast = CastOf(*login);
            EXPECT_TRUE(cast.contains("MainRole"));
            for (const auto& [role, places] : cast) {
                SCOPED_TRACE(role);
                const std::string suffix = index == 0 ? "" : std::to_string(index + 1);
                EXPECT_TRUE(Resources::Load<Template>(fmt::format("Map/FSM/FSM{}Idle{}", role, suffix)));
                for (const Vec2& place : places) {
                    EXPECT_TRUE(routing.IsInRouting(static_cast<int>(place.x), static_cast<int>(place.y)))
                        << place.x << "," << place.y;
                    if (place != places.front()) {
                        EXPECT_FALSE(routing.FindPathMainTest(role, places.front(), place).list.empty())
                            << place.x << "," << place.y;
                    }
                }
            }
        }
    }
}

// A map's chapter limits only pick its scripts: each mark names its map, so a building of a chapter that the map shares
// with the one before it, like the hill market's chapter 21, is placed all the same.
TEST_F(TownMapsTest, EveryMarkBelongsToItsMapWhateverItsChapter) {
    int marks = 0;
    for (size_t index = 0; index < MultiMapManager::MapScenes.size(); ++index) {
        const std::string name(MultiMapManager::MapScenes.at(index));
        SCOPED_TRACE(name);
        const std::shared_ptr<Template> scene = Resources::FindScene(name);
        ASSERT_TRUE(scene);
        const std::function<void(const Json&)> visit = [&](const Json& object) {
            for (const Json& component : object.value("components", Json::array())) {
                const std::string type = component.value("type", "");
                if (type == "BuildingMark" || type == "JungleMark") {
                    EXPECT_EQ(component.value("specificMap", -1), static_cast<int>(index)) << object.value("name", "");
                    ++marks;
                }
            }
            for (const Json& child : object.value("children", Json::array()))
                visit(child);
        };
        visit(scene->Root());
    }
    EXPECT_GT(marks, 0);
}

// Out at sea the harbour's view keeps its lower left corner on the near side of a grid line, and sliding along that
// line leaves it free to go anywhere else.
TEST_F(TownMapsTest, TheHarbourKeepsItsViewOffTheOpenSea) {
    const std::shared_ptr<Template> scene = Resources::FindScene("Map2");
    ASSERT_TRUE(scene);
    // The bounds take the chapter on display when they start.
    missions::MissionTest::Create();
    missions::MissionManager::Create();
    Scene::Load("Map2", *scene);
    RunFrames(1);
    const NodeHandle top = Scene::FindWithTag("MapRoot")->Parent();
    Camera& camera = *top->Find("CameraMap")->Get<Camera>();
    MapBound& bound = *top->Find("MapBound")->Get<MapBound>();
    bound.InitScreenInfo();
    bound.SelectChapter(21);
    bound.UpdateToCurrentCamera(camera);
    bound.UpdateCamera(camera);
    const auto position = [&camera] { return Vec2(camera.Owner().LocalPosition()); };
    const Vec2 start = position();

    bound.newCamPosition += Vec2(300, 150);
    bound.UpdateCamera(camera);
    EXPECT_NEAR(position().x, start.x + 300, 0.5f);
    EXPECT_NEAR(position().y, start.y + 150, 0.5f);

    // To the west end, then out to sea: the corner meets the line, where the rectangle alone would let it on, and
    // slides down it by what it overshot.
    const Vec2 corner = bound.PosToSide({0, 0}, MapLinePrograming::CheckPoint::LeftBottom);
    // The grid line y = 105, where x - 105 is the scene's x / 50.
    const auto lineAt = [](float x) { return 25 - 25 * (x / 50 + 210); };
    const auto push = [&](Vec2 step, int count) {
        for (int i = 0; i < count; ++i) {
            bound.newCamPosition += step;
            bound.UpdateCamera(camera);
            const Vec2 seen = position() + corner;
            ASSERT_GE(seen.y, lineAt(seen.x) - 0.5f) << i;
        }
    };
    push({-40, 0}, 80);
    push({0, -40}, 10);
    const Vec2 stopped = position();
    EXPECT_NEAR((stopped + corner).y, lineAt((stopped + corner).x), 0.5f);
    // Along the line the view slides freely.
    push({100, -50}, 4);
    EXPECT_NEAR(position().x, stopped.x + 400, 0.5f);
    EXPECT_NEAR((position() + corner).y, lineAt((position() + corner).x), 0.5f);
}

// What the town's load will place, as worked out ahead from its scene's marks without loading it, is what the load then
// places, on the map of each part of the campaign.
class TownPlacementTest : public test::EngineTest, public testing::WithParamInterface<int> {};

TEST_P(TownPlacementTest, WhatTheTownWillPlaceIsWhatItsLoadPlaces) {
    core::LocalUser::Current().MissionProgress = GetParam();
    missions::MissionTest::Create();
    missions::MissionManager::Create();
    MultiMapManager& maps = MultiMapManager::Create();
    const auto nameOf = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
    std::multiset<std::string> foreseen;
    for (const std::string& path : maps.TemplatesToPlace(Require(maps.FindNeededScene())))
        foreseen.insert(nameOf(path));

    maps.LoadCurrentMapTestByStep();
    const std::string name(MultiMapManager::MapScenes.at(static_cast<size_t>(maps.GetCurrentMapIndex())));
    Scene::Load(name, *Resources::FindScene(name));
    RunFrames(1);
    buildings::BuildingObjectManager& buildings = *buildings::BuildingObjectManager::Singleton();
    buildings.InitBuildingObjectGroup();
    buildings.StartLoadByStep();
    while (!buildings.LoadFinished())
        buildings.LoadByStep();
    JungleObjectManager& clutter = *JungleObjectManager::Singleton();
    clutter.InitJungleLoader();
    clutter.StartLoadByStep();
    while (!clutter.LoadFinished())
        clutter.LoadByStep();

    std::multiset<std::string> placed;
    const NodeHandle root = Scene::FindWithTag("MapRoot");
    for (const auto& group : root->GetAllInChildren<buildings::BuildingObjectGroup>(Inactive::Include)) {
        for (const Handle<buildings::Building> shown :
             {group->building, Handle<buildings::Building>(group->buildingLocked)}) {
            if (shown)
                placed.insert(nameOf(shown->Owner().Name()));
        }
    }
    for (const auto& loader : root->GetAllInChildren<JungleDynamicLoader>(Inactive::Include)) {
        if (loader->jungleObject)
            placed.insert(nameOf(loader->jungleObject->Name()));
    }
    EXPECT_FALSE(placed.empty());
    EXPECT_EQ(foreseen, placed);
}

// The prologue's map, the first chapter at its start and past it, and chapters further on.
INSTANTIATE_TEST_SUITE_P(Campaign, TownPlacementTest, testing::Values(40001, 1001, 1002, 3002, 5004));

} // namespace
} // namespace map
