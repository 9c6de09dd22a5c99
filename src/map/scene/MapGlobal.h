#pragma once

#include "core/base/SingletonClass.h"
#include "engine/scene/Node.h"
#include "engine/script/Variables.h"
#include "engine/util/OrderedMap.h"

#include <string>
#include <vector>

namespace buildings {
class BuildingUpgrade;
}
namespace engine {
class Camera;
}

namespace map {

class MapBlurEffect;
class MapBottomRTT;
class MapDrag;
class MapTrafficLight;
class MapTreeRoot;
class RoleController3D;
class StaticObjectRoot;

// The one door to the map scene that is loaded. It finds the scene's fixed objects, owns the characters, puts the map
// away for a level and brings it back, and starts each chapter's scripts. The scene's objects are fields of Instance().
class MapGlobal : public core::SingletonClass<MapGlobal> {
public:
    MapGlobal();

    // Binds a freshly loaded scene and hides it.
    static void Init();
    // Completes every entry into the map.
    static void LoadMapFinished();
    static void BackToMap();
    static void HideMap();
    // Enters the loaded map afresh, after the progress was replaced.
    static void Reload();
    static void DestroyCurrentMap();
    // Switching it off releases all but the four main characters.
    static void SetMapActive(bool active);
    static void SetRoleRootActive(bool active);

    // Input

    // Does nothing while a level is being entered.
    static void EnableMap();
    static void DisableMap();
    static void GotoGame();
    static void SetMapTouchParam();
    static void DisableMapTouchParam();
    static void HideBuildingUpgrade();
    // The camera's ClickDynamicBuild: keeps the cached ground redrawing for so many seconds, while something on it
    // moves; without a map, nothing.
    static void ClickDynamicBuild(float seconds);

    // Characters

    // Creates the character unless it is there. False when it has no template.
    static bool CheckRole(const std::string& roleName, bool active, bool loadNow);
    // Null for a character that is not on the map.
    static engine::Handle<RoleController3D> FindRole(const std::string& roleName);
    // The T on the character object's first child, which becomes the scripts' variable of that name.
    template <class T>
    static engine::Handle<T> InitRole(engine::NodeHandle roleObject, const std::string& roleName) {
        const engine::NodeHandle body = roleObject->Child(0);
        engine::Variables::Global().Set(roleName, body);
        return body->Get<T>();
    }
    static void SetRoleIdle();
    static void EnableShadows();

    // Scripts

    // Starts the chapter's script: one for the first entry, another for a return from a level.
    static void InitFsm();
    // The chapter whose scripts serve, from the mission's one and the chapters of the map's buildings.
    static int FsmChapter(int chapter, int chapterLimitMin, int chapterLimitMax);
    static void DestroyIdleFsm();
    static void DestoryAllFsm();
    static void NotifyStoryStart();
    static void NotifyStoryFinish(const std::string& lastStoryName);

    static void Blur(bool blur);
    static void RefreshMapBound();
    static float GetMapScale();
    static engine::Vec3 GetMapCenter();
    static engine::Handle<StaticObjectRoot> GetStaticObjectRoot();
    // On the screen, or within a quarter of it on any side.
    static bool IsNearScreen(engine::Vec3 world);

    // The map takes input.
    bool MapEnable = false;
    bool isGotoGame = false;
    bool firstIn = true;
    float lastMapZoom;

    engine::Handle<engine::Camera> MapCamera;
    // Not every map has one.
    engine::Handle<MapBottomRTT> MapBottom;
    engine::Handle<map::MapDrag> MapDrag;
    engine::Handle<MapBlurEffect> mapBlurEffect;
    engine::Handle<MapTreeRoot> treeRoot;
    engine::Handle<MapTrafficLight> trafficLight;
    engine::Handle<buildings::BuildingUpgrade> BuildingUpgrade;

    engine::NodeHandle mapRoot;
    engine::NodeHandle mapGlobalTranform;
    engine::NodeHandle fsmParent;
    engine::NodeHandle role2DParent;
    // These two outlive the map scenes.
    engine::NodeHandle renderTargetParent;
    engine::NodeHandle light3D;

    engine::OrderedMap<std::string, engine::Handle<RoleController3D>> Roles;
    std::vector<engine::Handle<RoleController3D>> roleList;
    // The next free place in the row of render spaces.
    int current3DRoleIndex = 0;
};

} // namespace map
