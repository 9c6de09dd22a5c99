#include "map/characters/RoleController.h"

#include "buildings/missions/MissionManager.h"
#include "content/GameBundleManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/script/ScriptRunner.h"
#include "engine/util/Log.h"
#include "map/camera/MapDrag.h"
#include "map/characters/RoleDialog.h"
#include "map/characters/RoleMover.h"
#include "map/routing/MapRoutingManager.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MapUtil.h"
#include "map/scene/MultiMapManager.h"

namespace map {

using namespace engine;

namespace {

bool Differs(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return glm::dot(d, d) >= 1e-10f;
}

bool Differs(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) >= 1e-10f;
}

int Sign(float value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

} // namespace

void RoleController::Describe(Fields& fields) {
    fields("RoleName", RoleName);
    fields("dialogInScreen", dialogInScreen);
    fields("idleFsmName", idleFsmName);
    fields("cameraFocus", cameraFocus);
    fields("pos", pos);
    fields("adjustPosType", adjustPosType);
    fields("depthOffset", depthOffset);
}

void RoleController::AddRoleMover() {
    m_roleMover = Owner().GetOrAdd<RoleMover>();
}

RoleMover& RoleController::Mover() {
    if (!m_roleMover)
        AddRoleMover();
    return *m_roleMover;
}

void RoleController::Start() {
    m_lastPos = Vec2(-1);
    UpdateDepth();
    UpdateRolePosition();
    InitImpl();
}

void RoleController::Update() {
    UpdateRolePosition();
    UpdateImpl();
}

// Position and depth

void RoleController::UpdateRolePosition() {
    switch (adjustPosType) {
    case AdjustType::ByPosition:
        if (Differs(pos, m_lastPos)) {
            m_lastPos = pos;
            UpdateTransform();
        }
        break;
    case AdjustType::ByTransform:
        if (Differs(Owner().LocalPosition(), m_lastLocalPos)) {
            m_lastLocalPos = Owner().LocalPosition();
            UpdatePosition();
        }
        break;
    default:
        break;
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
    depth = m_isStaticDepth ? m_staticDepth : MapUtil::GetDepthByTransform(Owner(), 0) + depthOffset + DepthLead;
}

void RoleController::SetStaticDepth(bool isStatic, int staticDepth) {
    m_isStaticDepth = isStatic;
    m_staticDepth = staticDepth;
}

bool RoleController::InPosition(Vec2 point) const {
    return std::abs(point.x - pos.x) < 0.5f && std::abs(point.y - pos.y) < 0.5f;
}

Vec3 RoleController::GetRoleFocusPosition() const {
    const Vec3 local = Owner().LocalPosition();
    return {-local.x, -100 - local.y, 0};
}

void RoleController::LookAt(Vec2 dir) {
    lookAt = {Sign(dir.x), Sign(dir.y)};
}

// Walking and idling

bool RoleController::IsMoving() {
    return Mover().IsMoving();
}

void RoleController::StopMoving() {
    if (!IsMoving())
        return;
    Mover().Stop();
    m_stopSignal = true;
}

void RoleController::SetIdleFast() {
    if (IsMoving())
        Mover().StopFast();
    if (m_roleDialog)
        m_roleDialog->HideDialogFast();
}

void RoleController::SetIdleFsmEnable(bool enable) {
    if (enable) {
        if (!m_idleFsm)
            LoadIdleFsm();
        return;
    }
    if (!m_idleFsm)
        return;
    if (IsMoving())
        Mover().StopFast();
    m_idleFsm->Owner().Destroy();
    m_idleFsm = nullptr;
}

void RoleController::LoadIdleFsm() {
    if (!m_idleTemplate) {
        const buildings::MissionManager* missions = buildings::MissionManager::Find();
        Log::Error("Idle报错：{}, {}, {}", Owner().Name(), missions ? missions->CurrentChapter() : 0,
                   missions ? missions->MajorProgress() : 0);
        return;
    }
    const NodeHandle idle = m_idleTemplate->Instantiate(GetNode());
    m_idleFsm = idle->Get<ScriptRunner>();
}

void RoleController::InitImpl() {
    const MultiMapManager* maps = MultiMapManager::Find();
    const int index = maps ? maps->GetCurrentMapIndex() : 0;
    const std::string path = "Map/FSM/" + idleFsmName + (index <= 0 ? std::string() : std::to_string(index + 1));
    m_idleTemplate = idleFsmName.empty() ? nullptr : Resources::Load<Template>(path);
}

void RoleController::UpdateImpl() {
    if (cameraFocus || cameraFocusOnce) {
        cameraFocusOnce = false;
        if (const Handle<MapDrag> drag = MapGlobal::Instance().MapDrag)
            drag->SetCameraCenter(GetRoleFocusPosition());
    }
    if (m_stopSignal && !IsMoving()) {
        m_stopSignal = false;
        ChangeAnim("idle");
    }
}

// Speech

void RoleController::ShowDialog(const std::string& text, float seconds) {
    if (!m_roleDialog) {
        const NodeHandle root = MapGlobal::Instance().mapRoot;
        const NodeHandle scene = root ? root->Parent() : nullptr;
        const NodeHandle follow = scene ? scene->Find("MapUICanvas/RootFollow") : nullptr;
        const NodeHandle bubble = content::GameBundleManager::GetInstantiatePrefab("MapUI_RoleDialog", follow);
        if (!bubble)
            return;
        m_roleDialog = bubble->Get<RoleDialog>();
        if (!m_roleDialog)
            return;
        m_roleDialog->roleTransform = GetNode();
        m_roleDialog->inScreen = dialogInScreen;
    }
    m_roleDialog->SetDialog(text);
    m_roleDialog->ShowDialog(seconds);
}

void RoleController::HideDialog() {
    if (m_roleDialog)
        m_roleDialog->HideDialog();
}

void RoleController::DestroyDialog() {
    if (m_roleDialog)
        m_roleDialog->Owner().Destroy();
    m_roleDialog = nullptr;
}

} // namespace map
