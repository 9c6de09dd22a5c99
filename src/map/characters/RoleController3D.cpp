#include "map/characters/RoleController3D.h"

#include "content/GameBundleManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/util/Strings.h"
#include "map/characters/Role3DRenderSpace.h"
#include "map/characters/RoleMover.h"
#include "map/characters/RoleRenderParts.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MapUtil.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(RoleController3D);

namespace {

// Render spaces stand in a row, this far apart, so that no camera sees another character.
constexpr float RenderSpaceSpacing = 2000;

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

NodeHandle PictureNode(const Node& owner) {
    return owner.Find("RenderTargetParent/RenderTarget");
}

} // namespace

void RoleController3D::Awake() {
    RoleController::Awake();
    if (const NodeHandle picture = PictureNode(Owner()))
        picture->SetActive(false);
    if (const Handle<Role3DShadowPerformance> shadow = Shadow())
        shadow->Owner().SetActive(false);
}

SpriteRenderer& RoleController3D::Picture() const {
    const NodeHandle picture = PictureNode(Owner());
    return Require(picture ? picture->Get<SpriteRenderer>() : nullptr);
}

Handle<Role3DShadowPerformance> RoleController3D::Shadow() const {
    const NodeHandle shadow = Owner().Find("RenderTargetParent/Shadow");
    return shadow ? shadow->Get<Role3DShadowPerformance>() : nullptr;
}

// Position and look

void RoleController3D::UpdateDepth() {
    RoleController::UpdateDepth();
    if (const NodeHandle picture = PictureNode(Owner())) {
        if (const Handle<SpriteRenderer> sprite = picture->Get<SpriteRenderer>())
            sprite->SetSortingOrder(depth);
    }
}

void RoleController3D::ChangeDepth(int change) {
    Picture().SetSortingOrder(change + MapUtil::GetDepthByTransform(Owner(), 0) + DepthLead);
}

void RoleController3D::LookAt(Vec2 dir) {
    RoleController::LookAt(dir);
    m_curLookAt = dir;
    if (role3DRenderSpace)
        role3DRenderSpace->LookAt(dir);
}

// Animation

void RoleController3D::ChangeAnim(const std::string& animName) {
    m_curAnimName = animName;
    if (role3DRenderSpace)
        role3DRenderSpace->ChangeAnim(animName);
}

void RoleController3D::SetAnimatorSpeed(float speed) {
    m_curAnimSpeed = speed;
    if (role3DRenderSpace)
        role3DRenderSpace->SetAnimatorSpeed(speed);
}

void RoleController3D::SetIdleFast() {
    RoleController::SetIdleFast();
    if (role3DRenderSpace) {
        role3DRenderSpace->DestroyAllItems();
        role3DRenderSpace->SetIdleFast();
    } else {
        m_curAnimName.clear();
    }
}

bool RoleController3D::IsAnimState(const std::string& state, const std::string& anim) const {
    if (!role3DRenderSpace)
        return m_curAnimName == anim;
    return role3DRenderSpace->IsAnimState(state, anim);
}

bool RoleController3D::IsAnimOnceSignal() const {
    return !role3DRenderSpace || role3DRenderSpace->IsAnimOnceSignal();
}

NodeHandle RoleController3D::LoadEffect(const Template& effect) {
    return role3DRenderSpace ? role3DRenderSpace->LoadEffect(effect) : nullptr;
}

// The render space

void RoleController3D::Init3DRenderSpace(bool autoPlayAnim) {
    if (role3DRenderSpace)
        return;
    MapGlobal& map = MapGlobal::Instance();
    const std::string name = RoleName + "3DRenderSpace";
    NodeHandle space = map.renderTargetParent ? map.renderTargetParent->Find(name) : nullptr;
    if (!space) {
        space = content::GameBundleManager::GetInstantiatePrefab(name, map.renderTargetParent);
        if (!space)
            return;
        space->SetLocalScale(Vec3(1));
        space->SetName(name);
        space->SetLocalPosition({-RenderSpaceSpacing * static_cast<float>(map.current3DRoleIndex), 0, 0});
        ++map.current3DRoleIndex;
    }
    role3DRenderSpace = space->Get<Role3DRenderSpace>();
    if (!role3DRenderSpace)
        return;
    role3DRenderSpace->roleName = RoleName;
    role3DRenderSpace->loadFinishedCB = Bind([this] { FadeIn(); });
    role3DRenderSpace->LoadFBXFinish();

    if (const NodeHandle picture = PictureNode(Owner()))
        picture->SetActive(true);
    if (const Handle<Role3DShadowPerformance> shadow = Shadow())
        shadow->Owner().SetActive(true);
    InitRenderTexture();

    if (IsBlank(m_curAnimName))
        role3DRenderSpace->SetIdleFast();
    else if (autoPlayAnim)
        role3DRenderSpace->ChangeAnim(m_curAnimName);
    role3DRenderSpace->LookAt(m_curLookAt);
    role3DRenderSpace->SetAnimatorSpeed(m_curAnimSpeed);
    ShowPictures(m_active);
}

void RoleController3D::FadeIn() {
    const NodeHandle parent = Owner().Find("RenderTargetParent");
    if (const Handle<Animator> fade = parent ? parent->Get<Animator>() : nullptr)
        fade->CrossFade("0", 0);
}

void RoleController3D::InitRenderTexture() {
    if (!role3DRenderSpace)
        return;
    if (const NodeHandle picture = PictureNode(Owner())) {
        if (const Handle<SpriteRenderer> sprite = picture->Get<SpriteRenderer>())
            sprite->OwnMaterial().SetTexture("_Texture", role3DRenderSpace->renderTexture);
    }
    if (const Handle<Role3DShadowPerformance> shadow = Shadow())
        shadow->SetRenderTexture(role3DRenderSpace->renderTexture);
}

void RoleController3D::ReleaseRenderTexture() {
    if (role3DRenderSpace)
        role3DRenderSpace->ReleaseRenderTexture();
}

void RoleController3D::ResetRenderTexture() {
    if (!role3DRenderSpace)
        return;
    role3DRenderSpace->CheckRenderTexture();
    InitRenderTexture();
}

void RoleController3D::Release() {
    if (role3DRenderSpace)
        role3DRenderSpace->Owner().Destroy();
    DestroyDialog();
    if (const NodeHandle character = Owner().Parent())
        character->Destroy();
    else
        Owner().Destroy();
}

// Visibility

void RoleController3D::SetActive(bool active) {
    m_active = active;
    Show(active);
}

void RoleController3D::SetVisible(bool visible) {
    if (m_active)
        Show(visible);
}

void RoleController3D::Show(bool visible) {
    if (role3DRenderSpace)
        role3DRenderSpace->SetActive(visible);
    ShowPictures(visible);
}

void RoleController3D::ShowPictures(bool shown) {
    if (const NodeHandle picture = PictureNode(Owner())) {
        if (const Handle<SpriteRenderer> sprite = picture->Get<SpriteRenderer>())
            sprite->SetEnabled(shown);
    }
    if (const Handle<Role3DShadowPerformance> shadow = Shadow())
        shadow->SetVisible(shown);
}

bool RoleController3D::GetVisible() const {
    const NodeHandle picture = PictureNode(Owner());
    const Handle<SpriteRenderer> sprite = picture ? picture->Get<SpriteRenderer>() : nullptr;
    return sprite && sprite->IsEnabled() && picture->IsActiveInHierarchy();
}

void RoleController3D::EnableShadow(bool enable) {
    if (const Handle<Role3DShadowPerformance> shadow = Shadow())
        shadow->Owner().SetActive(enable);
}

} // namespace map
