/*
 * Keeps a map character's grid position and scene position in step, and derives its drawing depth
 * from where it stands. Start does a first synchronisation and loads the idle script's template;
 * after that, each Update copies whichever position leads to the other and then runs UpdateImpl
 * for the camera and pending stops. Walking is left to the RoleMover added in Awake, and the idle
 * script and speech bubble are created on first demand. Derived classes hook in through the
 * virtual methods, above all UpdateDepth and ChangeAnim.
 */
#include "map/characters/RoleController.h"

#include "content/GameBundleManager.h"
#include "core/CampaignPosition.h"
#include "core/DeveloperSwitches.h"
#include "core/base/Debug.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/script/ScriptRunner.h"
#include "engine/util/Numbers.h"
#include "map/camera/MapDrag.h"
#include "map/characters/RoleDialog.h"
#include "map/characters/RoleMover.h"
#include "map/routing/MapRoutingManager.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MapUtil.h"
#include "map/scene/MultiMapManager.h"

namespace map {

REGISTER_COMPONENT(RoleController);

using namespace engine;

namespace {

// Below this, on the square of the distance, the position counts as unchanged.
constexpr float Unmoved = 1e-10f;

int Sign(float value) {
    return (value > 0) - (value < 0);
}

} // namespace

void RoleController::Describe(Fields& fields) {
    fields("RoleName", RoleName);
    fields("dialogInScreen", dialogInScreen);
    fields("idleFsmName", idleFsmName);
    fields("adjustPosType", adjustPosType);
    fields("depthOffset", depthOffset);
}

void RoleController::Start() {
    // Puts the remembered position off at (-1, -1), so that the first check sees a move for any
    // other pos and places the object.
    m_lastPos = Vec2(-1);
    UpdateDepth();
    UpdateRolePosition();
    InitImpl();
}

void RoleController::Update() {
    UpdateRolePosition();
    UpdateImpl();
}

// Acts only on a change of the leading side, so a standing character costs one comparison per
// frame. The threshold is on the squared length: 1e-10 stands for a distance of 0.00001. With
// AdjustType::None neither position is touched and no depth is computed here.
void RoleController::UpdateRolePosition() {
    if (adjustPosType == AdjustType::ByPosition) {
        const Vec2 change = pos - m_lastPos;
        if (glm::dot(change, change) >= Unmoved) {
            m_lastPos = pos;
            UpdateTransform();
        }
    } else if (adjustPosType == AdjustType::ByTransform) {
        const Vec3 local = Owner().LocalPosition();
        const Vec3 change = local - m_lastLocalPos;
        if (glm::dot(change, change) >= Unmoved) {
            m_lastLocalPos = local;
            UpdatePosition();
        }
    }
}

void RoleController::UpdateTransform() {
    Owner().SetLocalPosition(MapRoutingManager::GetGridTransformPos(pos));
    UpdateDepth();
}

void RoleController::UpdatePosition() {
    pos = MapRoutingManager::GetGridPos(Owner().LocalPosition());
    UpdateDepth();
}

void RoleController::UpdateDepth() {
    if (!core::DeveloperSwitches::Find())
        return;
    // The offset and the lead belong to the computed branch alone. A scene depth of 200 with
    // depthOffset 5 gives 200 + 5 + 10 = 215, while a static depth of 7 stays exactly 7.
    depth = _isStaticDepth ? _staticDepth : MapUtil::GetDepthByTransform(Owner(), 0) + depthOffset + DepthLead;
}

void RoleController::SetStaticDepth(bool isStatic, int staticDepth) {
    _isStaticDepth = isStatic;
    _staticDepth = staticDepth;
}

bool RoleController::InPosition(Vec2 point) const {
    // Tests each axis on its own and excludes the border: from pos (3, 4), the point (3.4, 4.4) is
    // inside and (3.5, 4) is not.
    return std::abs(point.x - pos.x) < 0.5f && std::abs(point.y - pos.y) < 0.5f;
}

Vec3 RoleController::GetRoleFocusPosition() const {
    const Vec3 local = Owner().LocalPosition();
    // The signs are reversed, with 100 more taken off the height: a character at (300, 50) gives
    // (-300, -150, 0).
    return {-local.x, -100 - local.y, 0};
}

void RoleController::LookAt(Vec2 dir) {
    // Only the signs are kept, so (0.3, -2) becomes (1, -1) and a zero component stays 0.
    lookAt = {Sign(dir.x), Sign(dir.y)};
}

RoleMover& RoleController::Mover() {
    return Require(m_roleMover);
}

bool RoleController::IsMoving() {
    return Mover().IsMoving();
}

void RoleController::StopMoving() {
    if (!IsMoving())
        return;
    Mover().Stop();
    // Mover().Stop() need not end the walk at once. UpdateImpl waits on this flag and plays "idle"
    // when IsMoving turns false.
    stopSignal = true;
}

void RoleController::SetIdleFast() {
    if (IsMoving())
        Mover().StopFast();
    if (roleDialog)
        roleDialog->HideDialogFast();
}

// Enabling twice keeps the running script. Disabling ends a walk at once before destroying the
// script's object, but without an idle script it returns early and leaves the walk alone.
void RoleController::SetIdleFsmEnable(bool enable) {
    if (enable) {
        if (!idleFsm)
            LoadIdleFsm();
        return;
    }
    if (!idleFsm)
        return;
    if (IsMoving())
        Mover().StopFast();
    idleFsm->Owner().Destroy();
    idleFsm = nullptr;
}

void RoleController::LoadIdleFsm() {
    // A character placed by a script in this frame has not started yet, and so has not looked for its template.
    if (!m_idleTemplate)
        InitImpl();
    // idleFsm stays null here, so a later SetIdleFsmEnable(true) tries again.
    if (!m_idleTemplate) {
        const core::CampaignPosition& missions = core::CampaignPosition::Instance();
        core::Debug::LogError(fmt::format("Idle报错：{}, {}, {}", Owner().Name(), missions.CurrentChapter(),
                                          ToText(missions.ChapterProgress())));
        return;
    }
    const NodeHandle idle = m_idleTemplate->Instantiate(GetNode());
    idleFsm = idle->Get<ScriptRunner>();
}

void RoleController::InitImpl() {
    if (!core::DeveloperSwitches::Find())
        return;
    const int mapIndex = MultiMapManager::Instance().GetCurrentMapIndex();
    std::string path = "Map/FSM/" + idleFsmName;
    // The first map has index 0 and uses the plain name; index 1 adds "2", index 2 adds "3". An
    // idleFsmName of "Cook" on index 1 loads "Map/FSM/Cook2".
    if (mapIndex != 0)
        path += ToText(mapIndex + 1);
    m_idleTemplate = Resources::Load<Template>(path);
}

void RoleController::AddRoleMover() {
    m_roleMover = Owner().GetOrAdd<RoleMover>();
}

void RoleController::UpdateImpl() {
    if (cameraFocus || cameraFocusOnce) {
        // The one-time request is used up even when there is no MapDrag to move.
        cameraFocusOnce = false;
        if (const Handle<MapDrag>& drag = MapGlobal::Instance().MapDrag)
            drag->SetCameraCenter(GetRoleFocusPosition());
    }
    if (stopSignal && !IsMoving()) {
        stopSignal = false;
        ChangeAnim("idle");
    }
}

void RoleController::ShowDialog(const std::string& text, float seconds) {
    // The bubble is built once and reused, so dialogInScreen is read only at that moment. A later
    // change to it takes effect after DestroyDialog.
    if (!roleDialog) {
        const NodeHandle mapRoot = MapGlobal::Instance().mapRoot;
        const NodeHandle follow =
            mapRoot && mapRoot->Parent() ? mapRoot->Parent()->Find("MapUICanvas/RootFollow") : nullptr;
        const NodeHandle bubble = content::GameBundleManager::GetInstantiatePrefab("MapUI_RoleDialog", follow);
        if (!bubble)
            return;
        roleDialog = bubble->Get<RoleDialog>();
        if (!roleDialog)
            return;
        roleDialog->roleTransform = GetNode();
        roleDialog->inScreen = dialogInScreen;
    }
    roleDialog->SetDialog(text);
    roleDialog->ShowDialog(seconds);
}

void RoleController::HideDialog() {
    if (roleDialog)
        roleDialog->HideDialog();
}

void RoleController::DestroyDialog() {
    if (roleDialog)
        roleDialog->Owner().Destroy();
    // Clearing the handle makes the next ShowDialog build a new bubble.
    roleDialog = nullptr;
}

} // namespace map
