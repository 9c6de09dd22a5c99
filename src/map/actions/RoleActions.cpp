/*
 * Implements the script actions that load props, place, turn, show and move the map's characters,
 * and the one that makes cars. Describe binds the fields that the script data fills; OnEnter or
 * Run then finds the character through RoleActionSupport or MapGlobal and passes the order to its
 * controller, mover or render space. Instant actions do their work in Run. The others have to
 * reach Finish on each path, either directly, on the next update, or through the Finisher callback
 * that they hand to a fade or a walk.
 */
#include "map/actions/RoleActions.h"

#include "content/GameBundleManager.h"
#include "core/base/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "map/characters/Role3DRenderSpace.h"
#include "map/characters/RoleController3D.h"
#include "map/characters/RoleMover.h"
#include "map/routing/MapRoutingManager.h"
#include "map/scene/MapGlobal.h"
#include "map/traffic/CarController.h"

namespace map::actions {

using namespace engine;

namespace {

// Below this a fade or a distance counts as none.
constexpr float Instant = 0.01f;

Vec2 Trimmed(Vec2 point) {
    return MapRoutingManager::Instance().TrimPosition(point);
}

} // namespace

// ROLE_ITEMS(Butler) defines ButlerItemsName as "Butler" and RoleLoadItemButler as
// RoleLoadItemOf<EButlerItem, ButlerItemsName>, then registers it. The name needs an array of its
// own because a string literal cannot be a template argument.
#define ROLE_ITEMS(RoleName)                                                                                           \
    constexpr char RoleName##ItemsName[] = #RoleName;                                                                  \
    using RoleLoadItem##RoleName = RoleLoadItemOf<E##RoleName##Item, RoleName##ItemsName>;                             \
    REGISTER_SCRIPT_ACTION(RoleLoadItem##RoleName)

// A character added here needs an enum of its props, named like EButlerItem. Its own name has to
// match the global variable under which CharacterNamed looks it up.
ROLE_ITEMS(Butler);
ROLE_ITEMS(Contractor);
ROLE_ITEMS(Customer1);
ROLE_ITEMS(Customer2);
ROLE_ITEMS(Customer3);
ROLE_ITEMS(Customer4);
ROLE_ITEMS(Deliveryman);
ROLE_ITEMS(Brisko);
ROLE_ITEMS(MainRole);
ROLE_ITEMS(Robot);

#undef ROLE_ITEMS

REGISTER_SCRIPT_ACTION(RoleLoadItem);
REGISTER_SCRIPT_ACTION(RoleDestroyItem);
REGISTER_SCRIPT_ACTION(RoleLoadEffect);
REGISTER_SCRIPT_ACTION(RoleEnableShadow);
REGISTER_SCRIPT_ACTION(RoleLookAt);
REGISTER_SCRIPT_ACTION(RoleStaticDepth);
REGISTER_SCRIPT_ACTION(RoleDepthChange);
REGISTER_SCRIPT_ACTION(RoleEnableIdle);
REGISTER_SCRIPT_ACTION(RoleActive);
REGISTER_SCRIPT_ACTION(RoleSetPosition);
REGISTER_SCRIPT_ACTION(RolePosition2D);
REGISTER_SCRIPT_ACTION(RoleMove2D);
REGISTER_SCRIPT_ACTION(RoleIfAtPosition);
REGISTER_SCRIPT_ACTION(LoadCar);

void RoleLoadItem::Describe(Fields& fields) {
    fields("role", role);
    fields("item", item);
    fields("visibleTime", visibleTime);
}

Handle<RoleController3D> RoleLoadItem::FindRole(const std::string& roleName, const std::string& variable) {
    // Null covers three cases alike: no such global variable, one that is not set, and an object
    // without a 3D controller.
    const Handle<RoleController3D> controller = ControllerOf(CharacterNamed(roleName));
    if (!controller)
        core::Debug::LogError("RoleLoadItem roleObject is null, " + variable + "," + Owner().Name());
    return controller;
}

void RoleLoadItem::OnEnter() {
    const std::string roleName = EnumName(role);
    const Handle<RoleController3D> controller = FindRole(roleName, roleName);
    if (!controller) {
        Finish();
        return;
    }
    Load(*controller, item, visibleTime);
}

void RoleLoadItem::Load(RoleController3D& controller, const std::string& prop, float seconds) {
    Role3DRenderSpace* space = controller.role3DRenderSpace.Get();
    if (!space) {
        Finish();
        return;
    }
    // A time of 0.01 or less loads the prop at once and finishes here; 0.5 leaves the end to the
    // fade's callback.
    if (seconds > Instant) {
        // When the load reports failure the action is finished here, so that the script does not
        // wait for a fade.
        if (!space->LoadItem(prop, seconds, Finisher()))
            Finish();
        return;
    }
    space->LoadItem(prop);
    Finish();
}

template <class Item, const char* Name>
void RoleLoadItemOf<Item, Name>::LoadOwn(const std::string& roleName, const std::string& prop, float seconds) {
    const Handle<RoleController3D> controller = FindRole(roleName, roleName);
    if (!controller) {
        Finish();
        return;
    }
    // Only the main role's render space is told which script loads the prop. The space may be
    // absent; Load then finishes the action.
    if (roleName == "MainRole" && controller->role3DRenderSpace)
        controller->role3DRenderSpace->loadItemFsmTest = Owner().Name();
    Load(*controller, prop, seconds);
}

void RoleDestroyItem::Describe(Fields& fields) {
    fields("role", role);
    fields("hideTime", hideTime);
}

void RoleDestroyItem::OnEnter() {
    const Handle<RoleController3D> controller = ControllerOf(Get(role));
    // With no render space there are no props to wait for, so the action ends here.
    if (!controller || !controller->role3DRenderSpace) {
        Finish();
        return;
    }
    // The callback comes once for each prop; the first one ends the action.
    controller->role3DRenderSpace->DelayDestroyItems(Get(hideTime), Finisher());
}

void RoleLoadEffect::Describe(Fields& fields) {
    fields("roleObject", roleObject);
    fields("effect", effect);
    fields("storeResult", storeResult);
}

void RoleLoadEffect::Run() {
    // An action without an effect is passed over silently, before the character is looked up. On
    // this and the next early return storeResult keeps its former value.
    if (!effect)
        return;
    const Handle<RoleController3D> controller = ControllerOf(Get(roleObject));
    if (!controller) {
        LogMissing("RoleLoadEffect roleObject is null, ", roleObject, Owner());
        return;
    }
    Set(storeResult, controller->LoadEffect(*effect));
}

void RoleEnableShadow::Describe(Fields& fields) {
    fields("roleObject", roleObject);
    fields("visible", visible);
}

void RoleEnableShadow::Run() {
    if (const Handle<RoleController3D> controller = ControllerOf(Get(roleObject)))
        controller->EnableShadow(Get(visible));
    else
        LogMissing("RoleEnableShadow roleObject is null, ", roleObject, Owner());
}

void RoleLookAt::Describe(Fields& fields) {
    fields("dir", dir);
    fields("roleObject", roleObject);
}

void RoleLookAt::OnEnter() {
    const NodeHandle character = Get(roleObject);
    if (!character) {
        LogMissing("RoleLookAt roleObject is null, ", roleObject, Owner());
        Finish();
        return;
    }
    // With a character present the action is left running, even if no controller is found;
    // OnUpdate finishes it.
    if (const Handle<RoleController> controller = PlainControllerOf(character))
        controller->LookAt(Get(dir));
}

void RoleStaticDepth::Describe(Fields& fields) {
    fields("roleObject", roleObject);
    fields("isStatic", isStatic);
    fields("depth", depth);
}

// A missing character is passed over without a log, as in RoleDepthChange.
void RoleStaticDepth::Run() {
    if (const Handle<RoleController3D> controller = ControllerOf(Get(roleObject))) {
        controller->SetStaticDepth(isStatic, depth);
        controller->UpdateDepth();
    }
}

void RoleDepthChange::Describe(Fields& fields) {
    fields("roleObject", roleObject);
    fields("change", change);
}

void RoleDepthChange::Run() {
    if (const Handle<RoleController3D> controller = ControllerOf(ObjectOrOwner(roleObject)))
        controller->ChangeDepth(Get(change));
}

void RoleEnableIdle::Describe(Fields& fields) {
    fields("roleObject", roleObject);
    fields("enable", enable);
}

void RoleEnableIdle::Run() {
    if (const Handle<RoleController3D> controller = ControllerOf(Get(roleObject)))
        controller->SetIdleFsmEnable(Get(enable));
    else
        LogMissing("RoleEnableIdle roleObject is null, ", roleObject, Owner());
}

void RoleActive::Describe(Fields& fields) {
    fields("roleObject", roleObject);
    fields("active", active);
}

void RoleActive::Run() {
    // Hiding skips the registration: a character that is not there needs no loading just to be
    // hidden.
    const bool shown = Get(active);
    if (shown) {
        // A character that the map has not registered yet is registered now; idle scripts leave loading it for later.
        const bool loadNow = !Owner().Name().starts_with("FSM");
        if (!MapGlobal::CheckRole(roleObject.Name(), true, loadNow))
            core::Debug::LogError("RoleActive CheckRole failed " + roleObject.Name() + "," + Owner().Name());
    }
    // Looked up only after CheckRole, so that a character registered a moment ago is found. A
    // failed check is logged but does not stop the attempt.
    roleController = ControllerOf(Get(roleObject));
    if (roleController)
        roleController->SetActive(shown);
}

void RoleSetPosition::Describe(Fields& fields) {
    fields("role", role);
    fields("pos", pos);
    fields("setRoleIdle", setRoleIdle);
}

void RoleSetPosition::OnEnter() {
    const std::string roleName = EnumName(role);
    // Has to come before FindRole, which is asked for the same name right after.
    MapGlobal::CheckRole(roleName, false, false);
    roleController = MapGlobal::FindRole(roleName);
    if (!roleController) {
        Finish();
        return;
    }
    // Read before SetIdleFast and the move, so that it holds the state in which the action found
    // the character. A hidden one finishes below in the same frame and is not shown.
    setActiveNextFrame = roleController->GetActive();
    if (setRoleIdle)
        roleController->SetIdleFast();
    roleController->pos = Trimmed(Get(pos));
    // Setting pos alone changes a field; this call carries it over to the object.
    roleController->UpdateTransform();
    if (!setActiveNextFrame)
        Finish();
}

void RoleSetPosition::OnUpdate() {
    // The handle is tested again because a frame has passed since OnEnter.
    if (roleController)
        roleController->SetActive(true);
    Finish();
}

void RolePosition2D::Describe(Fields& fields) {
    fields("roleObject", roleObject);
    fields("pos", pos);
}

void RolePosition2D::Run() {
    const Handle<RoleController> controller = PlainControllerOf(ObjectOrOwner(roleObject));
    if (!controller)
        return;
    // The position is trimmed by the routing manager first, as in RoleSetPosition, but the
    // character's visibility is left alone.
    controller->pos = Trimmed(Get(pos));
    controller->UpdateTransform();
}

void RoleMove2D::Describe(Fields& fields) {
    fields("target", target);
    fields("speed", speed);
    fields("roleObject", roleObject);
}

void RoleMove2D::OnReset() {
    m_role = nullptr;
}

void RoleMove2D::OnEnter() {
    const NodeHandle character = ObjectOrOwner(roleObject);
    m_roleController = PlainControllerOf(character);
    // The mover is sought on the controller's own object, which may lie below the character's
    // object.
    m_role = m_roleController ? m_roleController->Owner().Get<RoleMover>() : nullptr;
    if (!m_role) {
        Finish();
        return;
    }
    const Vec2 goal = Get(target);
    // Both points are trimmed for the comparison, so a goal that trims to where the character
    // already stands ends the action without a walk. The walk itself gets the goal untrimmed.
    if (glm::distance(Trimmed(m_roleController->pos), Trimmed(goal)) < Instant) {
        Finish();
        return;
    }
    m_role->SPEED = speed;
    m_role->FsmMoveDirect(goal, Finisher());
}

void RoleIfAtPosition::Describe(Fields& fields) {
    fields("posList", posList);
    fields("isTrue", isTrue);
    fields("isFalse", isFalse);
}

void RoleIfAtPosition::Run() {
    std::vector<Vec2> points;
    for (const ScriptValue& point : Get(posList))
        points.push_back(point.As<Vec2>());
    // Exactly one of the two events is sent: isTrue when the routing manager's check holds for the
    // points, otherwise isFalse.
    SendEvent(MapRoutingManager::Instance().CheckRolesInDisableList(points) ? isTrue : isFalse);
}

void LoadCar::Describe(Fields& fields) {
    fields("name", name);
    fields("index", index);
    fields("storeResult", storeResult);
}

void LoadCar::Run() {
    // The prefab's name is built from the field: "Taxi" asks for "MapRole_Taxi". If nothing is
    // made, storeResult is not written.
    const NodeHandle car =
        content::GameBundleManager::GetInstantiatePrefab("MapRole_" + Get(name), MapGlobal::Instance().role2DParent);
    if (!car)
        return;
    // The render space is set up while the car has not yet been hidden by this action. A car
    // without a CarController skips this, but is still hidden and stored.
    if (const Handle<CarController> controller = car->Get<CarController>())
        controller->InitRenderSpace(Get(index));
    car->SetActive(false);
    Set(storeResult, car);
}

} // namespace map::actions
