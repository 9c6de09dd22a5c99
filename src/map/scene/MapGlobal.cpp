/*
 * Runs the life of the map scene: Init finds its nodes and leaves the map switched off,
 * LoadMapFinished or BackToMap switches it on and starts a chapter script, and HideMap takes
 * scripts and characters down again. The methods share one instance, whose firstIn flag picks
 * between the login script and the one for a return from a level, and whose isGotoGame flag keeps
 * EnableMap from turning input on after GotoGame. Characters sit in Roles by name and in roleList
 * for iteration, and both have to change together. Init comes first, since the rest works on the
 * nodes it finds.
 */
#include "map/scene/MapGlobal.h"

#include "buildings/groups/BuildingObjectManager.h"
#include "buildings/objects/BuildingUpgrade.h"
#include "content/GameBundleManager.h"
#include "core/AppPorts.h"
#include "core/CampaignPosition.h"
#include "core/base/Timer.h"
#include "core/config/CustomConfig.h"
#include "core/device/DeviceInfo.h"
#include "core/helpers/Util.h"
#include "core/scene/PostEffectSaturation.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/util/Log.h"
#include "map/camera/MapBlurEffect.h"
#include "map/camera/MapBottomRTT.h"
#include "map/camera/MapBound.h"
#include "map/camera/MapDrag.h"
#include "map/characters/FeedbackManager.h"
#include "map/characters/Role3DRenderSpace.h"
#include "map/characters/RoleController3D.h"
#include "map/clutter/JungleObjectManager.h"
#include "map/routing/MapRoutingManager.h"
#include "map/scene/MultiMapManager.h"
#include "map/scene/StaticObjectRoot.h"
#include "map/streaming/DynamicLoadManager.h"
#include "map/streaming/MapTreeNode.h"
#include "map/traffic/PatrolManager.h"
#include "ui/windows/UIManager.h"

#include <array>

namespace map {

using namespace engine;

namespace {

// These stay on the map when it is switched off; every other character is released then.
constexpr std::array<std::string_view, 4> KeptRoles{"MainRole", "Brisko", "Butler", "Parrot"};
// Where the chapter scripts sit: far from anything that draws.
constexpr Vec3 ScriptPlace{10000, 10000, 0};

bool IsKept(const std::string& name) {
    return std::find(KeptRoles.begin(), KeptRoles.end(), name) != KeptRoles.end();
}

MapGlobal& Self() {
    return MapGlobal::Instance();
}

void HideUpgrade() {
    if (const Handle<buildings::BuildingUpgrade> upgrade = Self().BuildingUpgrade)
        upgrade->Owner().SetActive(false);
}

// Called after entries leave Roles, so that roleList does not keep characters that the map has
// dropped.
void RebuildRoleList() {
    MapGlobal& self = Self();
    self.roleList.clear();
    for (const auto& [name, role] : self.Roles)
        self.roleList.push_back(role);
}

// The characters as they are now, since releasing one changes the lists.
std::vector<Handle<RoleController3D>> LivingRoles() {
    std::vector<Handle<RoleController3D>> roles;
    // A handle whose character is gone tests false and is left out, so callers can use the result
    // without checking.
    for (const Handle<RoleController3D>& role : Self().roleList) {
        if (role)
            roles.push_back(role);
    }
    return roles;
}

NodeHandle InstantiateScript(const std::string& path, NodeHandle parent) {
    const NodeHandle script = core::Util::LoadPrefabAtParent(path, parent);
    if (script)
        script->SetLocalPosition(ScriptPlace);
    return script;
}

// What the login script's last action does, for a chapter that has no script, once the map has loaded.
void HideLoadingWithoutScript() {
    core::Timer::AddDelayFunc(
        [] {
            // With no map manager there is no load to wait for, and the wait ends at once.
            const MultiMapManager* maps = MultiMapManager::Find();
            return !maps || !maps->IsLoadingMap();
        },
        [] {
            if (const Handle<MapBottomRTT> bottom = Self().MapBottom)
                bottom->RenderOneFrame();
            core::AppFlow::Get().EndTownLoading();
            DynamicLoadManager::Instance().EnableAsyncResLoad();
        });
}

} // namespace

// The zoom starts from the configuration; Init later hands it to MapDrag.
MapGlobal::MapGlobal() : lastMapZoom(core::CustomConfig::Instance().MapInitScale) {}

// Lifecycle

void MapGlobal::Init() {
    MapGlobal& self = Self();
    self.firstIn = true;
    self.mapRoot = Scene::FindWithTag("MapRoot");
    // Leaving here keeps mapRoot null, which is what BackToMap tests to see whether there is a map
    // at all.
    if (!self.mapRoot) {
        Log::Error("地图场景缺少MapRoot");
        return;
    }
    const NodeHandle scene = self.mapRoot->Parent();
    self.mapGlobalTranform = scene ? scene->Find("MapGlobal") : nullptr;
    const NodeHandle cameraMap = scene ? scene->Find("CameraMap") : nullptr;
    self.MapCamera = cameraMap ? cameraMap->Get<Camera>() : nullptr;

    const NodeHandle bottom = scene ? scene->Find("CameraMapBottom") : nullptr;
    self.MapBottom = bottom ? bottom->Get<MapBottomRTT>() : nullptr;
    // Looked up only while the handle is empty, so a later Init keeps the parent and light it
    // already has.
    if (!self.renderTargetParent) {
        self.renderTargetParent = Scene::FindWithTag("RenderTargetParent");
        self.light3D = self.renderTargetParent ? self.renderTargetParent->Find("Light3D") : nullptr;
    }
    // Besides hiding the scene, this releases the characters that are not on the kept list, so a
    // new map begins without those of the last one.
    SetMapActive(false);
    const core::DeviceInfo* device = core::DeviceInfo::Find();
    if (device && device->brand == "samsung" &&
        core::DeviceInfo::Performance() == core::DeviceInfo::PerformanceLevel::High && self.MapCamera)
        self.MapCamera->Owner().GetOrAdd<core::PostEffectSaturation>()->saturation = 0.8f;
    core::Util::PlayMusic("MapMusic");
    self.role2DParent = self.mapRoot->Find("Role2DParent");
    if (self.mapGlobalTranform) {
        const NodeHandle upgrade =
            content::GameBundleManager::GetInstantiatePrefab("MapUI_BuildingUpgrade", self.mapGlobalTranform);
        if (upgrade) {
            upgrade->SetActive(false);
            self.BuildingUpgrade = upgrade->Get<buildings::BuildingUpgrade>();
        }
    }

    self.treeRoot = self.mapRoot->FindDeep<MapTreeRoot>("MapTreeRoot");

    if (self.mapGlobalTranform)
        self.MapDrag = self.mapGlobalTranform->Get<map::MapDrag>();
    if (self.MapDrag) {
        // The zoom is set before MapDrag's Init, so that Init already sees the remembered value.
        self.MapDrag->zoom = self.lastMapZoom;
        self.MapDrag->Init();
    }

    // Input stays off until LoadMapFinished, as the map is not ready before then.
    self.MapEnable = false;
    if (self.mapGlobalTranform)
        self.mapBlurEffect = self.mapGlobalTranform->GetOrAdd<MapBlurEffect>();
}

void MapGlobal::LoadMapFinished() {
    MapGlobal& self = Self();
    SetRoleRootActive(true);
    // Both the script parent and the global "MapRoot" have to be set before InitFsm, which creates
    // the login script under that parent.
    self.fsmParent = self.mapGlobalTranform ? self.mapGlobalTranform->Find("FSMParent") : nullptr;
    Variables::Global().Set("MapRoot", self.mapRoot);
    PatrolManager::Instance().LoadPatrolManager();
    self.MapEnable = true;
    // When firstIn is already false no script is started here; a return from a level goes through
    // BackToMap instead.
    if (self.firstIn)
        InitFsm();
    SetMapActive(true);
    self.isGotoGame = false;
    MapRoutingManager::Instance().ClearLockPositions();
}

void MapGlobal::BackToMap() {
    MapGlobal& self = Self();
    // A level entered straight from the start had no map behind it: the map's first load builds it, and its scripts
    // would run now without a map and find no idle script for the characters.
    if (!self.mapRoot)
        return;
    if (const Handle<buildings::BuildingObjectManager> objects = buildings::BuildingObjectManager::Singleton())
        objects->LoadAll();
    if (const Handle<JungleObjectManager> clutter = JungleObjectManager::Singleton())
        clutter->LoadAll();
    PatrolManager::Instance().LoadPatrolManager();
    if (const Handle<StaticObjectRoot> decor = GetStaticObjectRoot())
        decor->LoadBackMap();
    SetRoleRootActive(true);
    if (self.MapCamera)
        self.MapCamera->Owner().SetActive(true);
    self.MapEnable = true;
    // With firstIn cleared by the first load, this starts the script for a return from a level. If
    // story mode held the login script back then, the flag is still set and the login script runs
    // now.
    InitFsm();
    SetMapActive(true);
    self.isGotoGame = false;
    core::Util::PlayMusic("MapMusic");
    Blur(false);
    for (const Handle<RoleController3D>& role : LivingRoles())
        role->ResetRenderTexture();
    // Targets held before the level would otherwise stay locked for characters that are no longer
    // on their way to them.
    MapRoutingManager::Instance().ClearLockPositions();
}

void MapGlobal::HideMap() {
    DestroyIdleFsm();
    FeedbackManager::Instance().ClearFeedback();
    // This drops the characters that are not kept, so the two loops further down only reach those
    // that stay on the map.
    SetMapActive(false);
    SetRoleRootActive(false);
    SetRoleIdle();
    DestoryAllFsm();
    if (const Handle<StaticObjectRoot> decor = GetStaticObjectRoot())
        decor->UnloadMatch3();
    for (const Handle<RoleController3D>& role : LivingRoles())
        role->ReleaseRenderTexture();
}

void MapGlobal::Reload() {
    // Makes LoadMapFinished run the login script again, as on a first entry.
    Self().firstIn = true;
    // Does nothing while isGotoGame is set, but LoadMapFinished turns input on in either case.
    EnableMap();
    for (const Handle<RoleController3D>& role : LivingRoles())
        role->cameraFocus = false;
    SetRoleIdle();
    LoadMapFinished();
}

void MapGlobal::DestroyCurrentMap() {
    MapGlobal& self = Self();
    // Goes over a copy, and unlike SetMapActive spares no names: the kept characters are released
    // as well.
    for (const Handle<RoleController3D>& role : LivingRoles())
        role->Release();
    self.Roles.clear();
    self.roleList.clear();
}

// Switching on only shows the scene. Characters released by switching off are not brought back
// here; CheckRole creates them again when they are asked for.
void MapGlobal::SetMapActive(bool active) {
    MapGlobal& self = Self();
    if (self.mapRoot && self.mapRoot->Parent())
        self.mapRoot->Parent()->SetActive(active);
    if (active)
        return;
    // The names are copied first, because the loop below erases from Roles and would otherwise
    // upset its own iteration.
    std::vector<std::string> names;
    for (const auto& [name, role] : self.Roles)
        names.push_back(name);
    for (const std::string& name : names) {
        const Handle<RoleController3D> role = self.Roles.at(name);
        if (!IsKept(name)) {
            if (role)
                role->Release();
            self.Roles.erase(name);
        } else if (role && role->role3DRenderSpace) {
            // A kept character stays in Roles and only gives up the assets its render space no
            // longer uses.
            role->role3DRenderSpace->UnloadUnusedAssets();
        }
    }
    RebuildRoleList();
}

void MapGlobal::SetRoleRootActive(bool active) {
    if (const NodeHandle parent = Self().renderTargetParent)
        parent->SetActive(active);
}

// Input

void MapGlobal::EnableMap() {
    MapGlobal& self = Self();
    // After GotoGame, a late call from elsewhere must not turn input back on; LoadMapFinished and
    // BackToMap clear the flag.
    if (!self.isGotoGame)
        self.MapEnable = true;
}

void MapGlobal::DisableMap() {
    Self().MapEnable = false;
}

void MapGlobal::GotoGame() {
    MapGlobal& self = Self();
    self.MapEnable = false;
    self.isGotoGame = true;
    HideUpgrade();
}

void MapGlobal::SetMapTouchParam() {
    Gestures& gestures = Gestures::Instance();
    gestures.SetWidgetDetection(true);
    gestures.SetTwoFingerGestures(true);
    gestures.SetLongTapTime(1);
}

void MapGlobal::DisableMapTouchParam() {
    Gestures& gestures = Gestures::Instance();
    gestures.SetWidgetDetection(false);
    gestures.SetTwoFingerGestures(false);
}

void MapGlobal::HideBuildingUpgrade() {
    HideUpgrade();
}

void MapGlobal::ClickDynamicBuild(float seconds) {
    // Uses Find and accepts a missing instance, where the other methods go through Instance.
    const MapGlobal* map = Find();
    if (map && map->MapDrag)
        map->MapDrag->ClickDynamicBuild(seconds);
}

// Characters

bool MapGlobal::CheckRole(const std::string& roleName, bool active, bool /*loadNow*/) {
    MapGlobal& self = Self();
    // An existing entry is left as it is: the active argument counts only for a character created
    // by this call. True therefore means that the name is listed, not that the character is
    // active.
    if (self.Roles.contains(roleName))
        return true;
    const NodeHandle roleObject =
        content::GameBundleManager::GetInstantiatePrefab("MapRole_" + roleName, self.role2DParent);
    if (!roleObject)
        return false;
    // On both failures below the new object is destroyed, so that no half-made character stays
    // under role2DParent, and the name remains free for another try.
    if (roleObject->ChildCount() == 0) {
        Log::Error("人物模板没有控制器:{}", roleName);
        roleObject->Destroy();
        return false;
    }
    const Handle<RoleController3D> role = InitRole<RoleController3D>(roleObject, roleName);
    if (!role) {
        Log::Error("人物模板没有控制器:{}", roleName);
        roleObject->Destroy();
        return false;
    }
    role->Init3DRenderSpace(false);
    role->SetActive(active);
    // Entered only once the character is set up, and in both lists, so a failed call leaves
    // neither changed.
    self.Roles[roleName] = role;
    self.roleList.push_back(role);
    return true;
}

// Gives null for an unknown name. It never creates the character; CheckRole has to be called first
// for that.
Handle<RoleController3D> MapGlobal::FindRole(const std::string& roleName) {
    const auto& roles = Self().Roles;
    return roles.contains(roleName) ? roles.at(roleName) : nullptr;
}

// Also deactivates the characters, so they stay hidden until something activates them again.
void MapGlobal::SetRoleIdle() {
    for (const Handle<RoleController3D>& role : LivingRoles()) {
        role->SetIdleFsmEnable(false);
        role->SetIdleFast();
        role->SetActive(false);
    }
}

void MapGlobal::EnableShadows() {
    for (const Handle<RoleController3D>& role : LivingRoles())
        role->EnableShadow(true);
}

// Scripts

void MapGlobal::InitFsm() {
    MapGlobal& self = Self();
    // Story mode returns before firstIn is touched, so the login script is still due at the next
    // call outside a story.
    if (core::StoryState::Get().IsStoryMode())
        return;
    int chapter = core::CampaignPosition::Instance().GetFsmChapter();
    // The chapter is fitted to the limits of the buildings on show; without a building manager the
    // campaign's chapter is used unchanged.
    if (const Handle<buildings::BuildingObjectManager> objects = buildings::BuildingObjectManager::Singleton())
        chapter = FsmChapter(chapter, objects->chapterLimitMin, objects->chapterLimitMax);

    if (self.firstIn) {
        // Cleared before the script is created, so a missing login script is not tried again on
        // the next call.
        self.firstIn = false;
        const NodeHandle script =
            InstantiateScript("Map/FSM/FSMLoginChapter" + std::to_string(chapter), self.fsmParent);
        if (!script) {
            Log::Error("未找到人物初始化脚本FSMLoginChapter{}", chapter);
            // That script is what ends the loading screen; without it the screen would stay for ever.
            HideLoadingWithoutScript();
            return;
        }
        // Published so that other scripts can find the running login script by this name.
        Variables::Global().Set("LoginFsm", script);
    } else {
        InstantiateScript("Map/FSM/FSMRetFromGameChapter" + std::to_string(chapter), self.fsmParent);
    }
}

int MapGlobal::FsmChapter(int chapter, int chapterLimitMin, int chapterLimitMax) {
    // The prologue's buildings are shown: its last chapter's scripts serve.
    if (chapter <= 38 && chapterLimitMin >= 40)
        return core::CampaignPosition::GetPreChapterMaxID();
    // Limits of 10 and 30 turn chapter 45 into 30 and chapter 5 into 10. Chapter 39 with limits 40
    // and 50 misses the case above and becomes 40. The lower limit is applied last, so it wins if
    // the two ever cross.
    return std::max(std::min(chapter, chapterLimitMax), chapterLimitMin);
}

void MapGlobal::DestroyIdleFsm() {
    Variables& globals = Variables::Global();
    if (const NodeHandle idle = globals.Get("CurrentIdle").As<NodeHandle>())
        idle->Destroy();
    // The global is emptied as well, so that nothing takes the destroyed script for the current
    // idle one.
    globals.Set("CurrentIdle", ScriptValue());
}

void MapGlobal::DestoryAllFsm() {
    // Patrols are ended even when there is no script parent, hence before the early return.
    PatrolManager::Instance().Destroy();
    const NodeHandle parent = Self().fsmParent;
    if (!parent)
        return;
    // From the last child to the first, so the indices still to come hold even if a child leaves
    // the list at once.
    for (int i = parent->ChildCount() - 1; i >= 0; --i)
        parent->Child(i)->Destroy();
}

void MapGlobal::NotifyStoryStart() {
    // A story moves the characters itself, so targets held for earlier walks are given up.
    MapRoutingManager::Instance().ClearLockPositions();
    ui::UIManager::Instance().PopIfName("UIChangeBuilding");
    HideUpgrade();
}

void MapGlobal::NotifyStoryFinish(const std::string& lastStoryName) {
    // The name is wrapped to form the prefab's name: "Intro" loads "Story_IntroE". With an empty
    // name only the shadows are switched back on.
    if (!lastStoryName.empty())
        content::GameBundleManager::GetInstantiatePrefab("Story_" + lastStoryName + "E", Self().fsmParent, false);
    EnableShadows();
}

// Other

void MapGlobal::Blur(bool blur) {
    if (const Handle<MapBlurEffect> effect = Self().mapBlurEffect)
        effect->SetBlur(blur);
}

void MapGlobal::RefreshMapBound() {
    if (const Handle<map::MapDrag> drag = Self().MapDrag)
        drag->RefreshMapBound();
}

float MapGlobal::GetMapScale() {
    const Handle<map::MapDrag> drag = Self().MapDrag;
    // Without a MapDrag the scale is 1, so callers can multiply or divide by it before the map
    // exists.
    return drag ? drag->zoom : 1;
}

Vec3 MapGlobal::GetMapCenter() {
    const NodeHandle root = Self().mapRoot;
    return root ? root->LocalPosition() : Vec3(0);
}

// Looked up afresh on each call and null when the map, the "StaticObjects" node or its component
// is missing, so callers have to test it.
Handle<StaticObjectRoot> MapGlobal::GetStaticObjectRoot() {
    const NodeHandle root = Self().mapRoot;
    const NodeHandle decor = root ? root->Find("StaticObjects") : nullptr;
    return decor ? decor->Get<StaticObjectRoot>() : nullptr;
}

bool MapGlobal::IsNearScreen(Vec3 world) {
    const Handle<Camera> camera = Self().MapCamera;
    if (!camera)
        return false;
    const Vec3 screen = camera->WorldToScreen(world);
    const Vec2 size = camera->ScreenSize();
    // The screen is widened by a quarter of its size on each side: at a width of 1000, x may run
    // from -250 to 1250. Only x and y are compared, not the depth.
    return screen.x >= -0.25f * size.x && screen.x <= 1.25f * size.x && screen.y >= -0.25f * size.y &&
           screen.y <= 1.25f * size.y;
}

} // namespace map
