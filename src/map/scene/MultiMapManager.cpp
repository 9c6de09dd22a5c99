/*
 * Chooses the map scene from the displayed chapter and major progress, and swaps the loaded map
 * for another. LoadMap checks the request and tears down what hangs on the old map, then the Load
 * routine unloads the old scene, adds the new one and fills it over many frames. Progress climbs
 * through fixed bands as the static objects, the clutter and the buildings are placed.
 * TemplatesToPlace reads a scene's data without loading it, to tell which templates that filling
 * will need.
 */
#include "map/scene/MultiMapManager.h"

#include "buildings/groups/BuildingManager.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "core/AppPorts.h"
#include "core/CampaignPosition.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/util/Log.h"
#include "map/clutter/JungleManager.h"
#include "map/clutter/JungleObjectManager.h"
#include "map/routing/MapRoutingManager.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/StaticObjectRoot.h"
#include "map/streaming/DynamicLoadManager.h"
#include "map/streaming/MapTreeNode.h"
#include "map/traffic/PatrolManager.h"
#include "ui/windows/UIManager.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace map {

using namespace engine;

// The tests run from special to general, so their order matters. Chapter 15 with progress 1 still
// gives 0 and with 2 gives 1; chapter 21 moves from 1 to 2 in the same way. Chapter 1 with
// progress 1 shares index 3 with the chapters from 40 on.
int MultiMapManager::MapIndexFor(int chapter, int majorProgress) {
    if (chapter >= 40)
        return 3;
    if (chapter <= 0)
        return 0;
    if (chapter == 1)
        return majorProgress == 1 ? 3 : 0;
    if (chapter <= 14)
        return 0;
    if (chapter == 15)
        return majorProgress <= 1 ? 0 : 1;
    if (chapter <= 20)
        return 1;
    if (chapter == 21)
        return majorProgress <= 1 ? 1 : 2;
    return 2;
}

// Follows the same boundaries as MapIndexFor: indexes 0, 1 and 2 give 2, 3 and 4, and index 3
// gives 1. A boundary moved in one must be moved in the other.
int MultiMapManager::OpenMapNumFor(int chapter, int majorProgress) {
    if (chapter >= 40)
        return 1;
    if (chapter == 1 && majorProgress == 1)
        return 1;
    if (chapter <= 14 || (chapter == 15 && majorProgress <= 1))
        return 2;
    // Chapter 15 reaches here only from its second major step on.
    if (chapter <= 20 || (chapter == 21 && majorProgress <= 1))
        return 3;
    return 4;
}

int MultiMapManager::GetNeedLoadMapIndex() const {
    const core::CampaignPosition& missions = core::CampaignPosition::Instance();
    return MapIndexFor(missions.DisplayCurrentChapter(), missions.DisplayMajorProgress());
}

int MultiMapManager::GetTotalOpenMapNum() const {
    const core::CampaignPosition& missions = core::CampaignPosition::Instance();
    return OpenMapNumFor(missions.DisplayCurrentChapter(), missions.DisplayMajorProgress());
}

std::shared_ptr<Template> MultiMapManager::FindNeededScene() const {
    const std::string name = NeededSceneName();
    return name.empty() ? nullptr : Resources::FindScene(name);
}

std::string MultiMapManager::NeededSceneName() const {
    const int index = GetNeedLoadMapIndex();
    // An index outside the scene list gives an empty name, which FindNeededScene turns into null.
    if (index < 0 || index >= static_cast<int>(MapScenes.size()))
        return {};
    return std::string(MapScenes.at(static_cast<size_t>(index)));
}

std::vector<std::string> MultiMapManager::TemplatesToPlace(const Template& scene) const {
    const int index = GetNeedLoadMapIndex();
    std::vector<std::string> placed;
    const auto add = [&placed](const std::vector<std::string>& templates) {
        placed.insert(placed.end(), templates.begin(), templates.end());
    };
    // Only the managers' objects, with their marks under them, are made, in a copy that never enters the scene: the
    // rest of the scene is much larger. It is walked in place, since a copy of each object's children would copy most
    // of the scene again at every level.
    const auto listIn = [](const Json& object, const char* member) -> const Json& {
        // The function returns a reference, so the empty list must outlive the call; a local one
        // would dangle.
        static const Json none = Json::array();
        const auto found = object.find(member);
        return found != object.end() && found->is_array() ? *found : none;
    };
    // A std::function rather than a plain lambda, because the walk calls itself through its own
    // name.
    const std::function<void(const Json&)> visit = [&](const Json& object) {
        if (!object.is_object())
            return;
        for (const Json& component : listIn(object, "components")) {
            const auto type = component.find("type");
            if (type == component.end() || !type->is_string() ||
                (*type != "BuildingObjectManager" && *type != "JungleObjectManager"))
                continue;
            Template(object).Check(AssetResolver::Current(), [&](Node& manager) {
                if (const Handle<buildings::BuildingObjectManager> buildings =
                        manager.Get<buildings::BuildingObjectManager>())
                    add(buildings->TemplatesToPlace(index));
                if (const Handle<JungleObjectManager> clutter = manager.Get<JungleObjectManager>())
                    add(clutter->TemplatesToPlace(index));
            });
            // One copy answers for both manager types, so an object carrying both is built once
            // and its templates are not added twice. The walk does not go below it.
            return;
        }
        for (const Json& child : listIn(object, "children"))
            visit(child);
    };
    visit(scene.Root());
    return placed;
}

void MultiMapManager::LoadMap(int index, Action afterLoad) {
    // A bad index, or the map that is already current, ends the call before anything is torn down,
    // and afterLoad is not called.
    if (index < 0 || index >= static_cast<int>(MapScenes.size()) || index == m_currentMapIndex)
        return;
    // Going on would leave no town at all, and the loading screen up for ever.
    if (const std::string name(MapScenes.at(static_cast<size_t>(index))); !Resources::FindScene(name)) {
        Log::Error("地图场景不存在:{}", name);
        if (afterLoad)
            afterLoad();
        return;
    }
    // Set only after the checks, so a refused request never leaves the loading flag up.
    m_isLoading = true;
    PatrolManager::Instance().Destroy();
    MapGlobal::DestroyCurrentMap();
    // The nodes of the old tree go with its scene.
    DynamicLoadManager::Instance().ForgetNodes();
    core::Installation::Instance().StartRoutine(Load(index, std::move(afterLoad)));
}

bool MultiMapManager::AddScene() {
    const std::string name(MapScenes.at(static_cast<size_t>(m_currentMapIndex)));
    const std::shared_ptr<Template> scene = Resources::FindScene(name);
    if (!scene) {
        Log::Error("地图场景不存在:{}", name);
        return false;
    }
    Scene::Load(name, *scene);
    return true;
}

// The parameters are taken by value because the routine outlives the call to LoadMap and uses them
// after its waits.
Routine MultiMapManager::Load(int index, Action afterLoad) {
    const Handle<Camera> uiCamera = ui::UIManager::Instance().GetUICamera();
    // A negative index means there is no earlier map, so the first load skips the unloading.
    if (m_currentMapIndex >= 0) {
        // Nothing else covers the screen while no map is drawn.
        if (uiCamera)
            uiCamera->SetClearMode(ClearMode::SolidColor);
        const std::string current(MapScenes.at(static_cast<size_t>(m_currentMapIndex)));
        Scene::Unload(current);
        // The release below comes after this wait, since assets are still in use while the old
        // scene stands.
        while (Scene::IsLoaded(current))
            co_await EndOfFrame();
        const std::shared_ptr<AsyncOperation> release = Resources::UnloadUnusedAssets();
        while (release && !release->IsDone())
            co_await EndOfFrame();
    }

    // Changed only now: the unloading above needs the old index for the scene's name, and AddScene
    // reads the new one.
    m_currentMapIndex = index;
    if (!AddScene()) {
        // Without its scene there is nothing to build; the loading screens go on rather than wait for ever.
        if (uiCamera)
            uiCamera->SetClearMode(ClearMode::Nothing);
        m_isLoading = false;
        co_return;
    }
    MapRoutingManager::Instance().LoadData();
    buildings::BuildingManager::CheckInstance();
    JungleManager::CheckInstance();
    m_progress = 5;
    co_await NextFrame();

    // Init binds the objects of the scene just added, so it must follow AddScene and come before
    // the static object root is fetched.
    MapGlobal::Init();
    m_staticObjectRoot = MapGlobal::GetStaticObjectRoot();
    if (m_staticObjectRoot)
        m_staticObjectRoot->StartStepLoad();
    m_progress = 5;

    // The static objects take progress from 5 to 25. The second finish test in the loop saves a
    // frame's wait after the last step.
    while (m_staticObjectRoot && !m_staticObjectRoot->IsFinish()) {
        m_staticObjectRoot->StepLoad();
        m_progress = 5 + 20 * m_staticObjectRoot->GetProgress();
        if (!m_staticObjectRoot->IsFinish())
            co_await NextFrame();
    }

    MapGlobal::CheckRole("MainRole", false, false);
    m_progress = 35;
    co_await NextFrame();

    m_jungleObjectManager = JungleObjectManager::Singleton();
    if (m_jungleObjectManager) {
        m_jungleObjectManager->InitJungleLoader();
        m_jungleObjectManager->StartLoadByStep();
        while (!m_jungleObjectManager->LoadFinished()) {
            m_jungleObjectManager->LoadByStep();
            // Clutter fills the band from 35 to 50 in whole steps: at 0.5, 15 * 0.5 = 7.5 is cut
            // to 7 and shows 42.
            m_progress = 35 + static_cast<float>(static_cast<int>(15 * m_jungleObjectManager->LoadingProgress()));
            if (!m_jungleObjectManager->LoadFinished())
                co_await NextFrame();
        }
    }

    m_buildingObjectManager = buildings::BuildingObjectManager::Singleton();
    if (m_buildingObjectManager)
        m_buildingObjectManager->InitBuildingObjectGroup();
    if (const Handle<MapTreeRoot> tree = MapGlobal::Instance().treeRoot)
        tree->InitTree();
    if (m_buildingObjectManager) {
        m_buildingObjectManager->StartLoadByStep();
        while (!m_buildingObjectManager->LoadFinished()) {
            m_buildingObjectManager->LoadByStep();
            // Buildings fill the last band, from 50 to 100: at 0.25, 50 * 0.25 = 12.5 is cut to 12
            // and shows 62.
            m_progress = 50 + static_cast<float>(static_cast<int>(50 * m_buildingObjectManager->LoadingProgress()));
            if (!m_buildingObjectManager->LoadFinished())
                co_await NextFrame();
        }
    }

    if (uiCamera)
        uiCamera->SetClearMode(ClearMode::Nothing);
    MapGlobal::LoadMapFinished();
    // Cleared before the callback, so afterLoad already finds the map entered and loading over.
    m_isLoading = false;
    if (afterLoad)
        afterLoad();
}

} // namespace map
