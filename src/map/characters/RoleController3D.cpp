/*
 * Shows a character on the map through a sprite and a shadow that display the texture of its
 * separate render space. Animation, direction and speed are stored here and also passed on when
 * the space exists, so Init3DRenderSpace can replay them once it has found or created one. The
 * texture can be given up with ReleaseRenderTexture and brought back with ResetRenderTexture while
 * the character stays. Visibility has two levels: active says whether the character is in use, and
 * SetVisible works only within that.
 */
#include "map/characters/RoleController3D.h"

#include "content/GameBundleManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/util/Strings.h"
#include "map/characters/Role3DRenderSpace.h"
#include "map/characters/RoleRenderParts.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MapUtil.h"

namespace map {

REGISTER_COMPONENT(RoleController3D);

using namespace engine;

namespace {

// The render spaces stand in a row this far apart, so that no camera sees another character.
constexpr float RenderSpaceSpacing = 2000;

} // namespace

void RoleController3D::Awake() {
    RoleController::Awake();
    if (const NodeHandle picture = Owner().Find("RenderTargetParent/RenderTarget")) {
        roleRenderTexture = picture->Get<SpriteRenderer>();
        // Picture and shadow stay switched off until Init3DRenderSpace has a render space whose
        // texture they can show.
        picture->SetActive(false);
    }
    if (const NodeHandle shadows = Owner().Find("RenderTargetParent/Shadow")) {
        shadow = shadows->Get<Role3DShadowPerformance>();
        shadows->SetActive(false);
    }
    if (const NodeHandle parent = Owner().Find("RenderTargetParent"))
        fadeinAnimator = parent->Get<Animator>();
}

void RoleController3D::UpdateDepth() {
    RoleController::UpdateDepth();
    if (roleRenderTexture)
        roleRenderTexture->SetSortingOrder(depth);
}

void RoleController3D::ChangeDepth(int change) {
    // Leaves the depth field alone and skips both depthOffset and any static depth: a change of 3
    // at scene depth 200 sorts at 3 + 200 + 10 = 213.
    if (roleRenderTexture)
        roleRenderTexture->SetSortingOrder(change + MapUtil::GetDepthByTransform(Owner(), 0) + DepthLead);
}

void RoleController3D::LookAt(Vec2 dir) {
    RoleController::LookAt(dir);
    // Keeps the direction as given, whereas the base class reduces it to signs; the render space
    // receives the full vector, now or in Init3DRenderSpace.
    curLookAt = dir;
    if (role3DRenderSpace)
        role3DRenderSpace->LookAt(dir);
}

void RoleController3D::ChangeAnim(const std::string& animName) {
    curAnimName = animName;
    if (role3DRenderSpace)
        role3DRenderSpace->ChangeAnim(animName);
}

void RoleController3D::SetAnimatorSpeed(float speed) {
    curAnimSpeed = speed;
    if (role3DRenderSpace)
        role3DRenderSpace->SetAnimatorSpeed(speed);
}

void RoleController3D::SetIdleFast() {
    RoleController::SetIdleFast();
    if (role3DRenderSpace) {
        role3DRenderSpace->DestroyAllItems();
        role3DRenderSpace->SetIdleFast();
    } else {
        // With the name blank, Init3DRenderSpace starts the figure in idle instead of replaying
        // the action that was just cancelled.
        curAnimName.clear();
    }
}

bool RoleController3D::IsAnimState(const std::string& state, const std::string& anim) const {
    // Without an animator to ask, the last requested name stands in for it and `state` is ignored.
    if (!role3DRenderSpace)
        return curAnimName == anim;
    return role3DRenderSpace->IsAnimState(state, anim);
}

bool RoleController3D::IsAnimOnceSignal() const {
    // Answers true while there is no render space.
    return !role3DRenderSpace || role3DRenderSpace->IsAnimOnceSignal();
}

NodeHandle RoleController3D::LoadEffect(const Template& effect) {
    return role3DRenderSpace ? role3DRenderSpace->LoadEffect(effect) : nullptr;
}

void RoleController3D::Init3DRenderSpace(bool autoPlayAnim) {
    // Makes repeated calls cheap once loading is done. A space that exists but has not finished
    // goes through the whole setup again.
    if (role3DRenderSpace && role3DRenderSpace->loadFinished)
        return;
    MapGlobal& map = MapGlobal::Instance();
    const std::string name = RoleName + "3DRenderSpace";
    // Spaces are found by name under the shared parent, so a controller with the same RoleName
    // picks up the existing one instead of building a second.
    NodeHandle space = map.renderTargetParent ? map.renderTargetParent->Find(name) : nullptr;
    if (!space) {
        space = content::GameBundleManager::GetInstantiatePrefab(name, map.renderTargetParent);
        if (!space)
            return;
        space->SetLocalScale(Vec3(1));
        // The name has to be exactly the one searched for above, or the next lookup would miss
        // this space and create another.
        space->SetName(name);
        // The index counts spaces created, not characters: index 0 stands at x 0, index 3 at
        // -6000. It moves on only for a new space, so two of them do not share a place.
        space->SetLocalPosition({-RenderSpaceSpacing * static_cast<float>(map.current3DRoleIndex), 0, 0});
        ++map.current3DRoleIndex;
    }
    role3DRenderSpace = space->Get<Role3DRenderSpace>();
    if (!role3DRenderSpace)
        return;
    // The name and the callback are set before the load starts, because LoadFBXFinish may rely on
    // them; Role3DRenderSpaceCustomAnim looks up its override map by roleName there.
    role3DRenderSpace->roleName = RoleName;
    role3DRenderSpace->loadFinishedCB = Bind([this] { FadeIn(); });
    role3DRenderSpace->LoadFBXFinish();

    ShowPictures(true);
    InitRenderTexture();

    // A remembered action with autoPlayAnim false starts nothing here, leaving the first animation
    // to the caller.
    if (IsBlank(curAnimName))
        role3DRenderSpace->SetIdleFast();
    else if (autoPlayAnim)
        role3DRenderSpace->ChangeAnim(curAnimName);
    role3DRenderSpace->LookAt(curLookAt);
    role3DRenderSpace->SetAnimatorSpeed(curAnimSpeed);
}

// Switches whole objects on or off, while Show works on the sprite's enabled flag and the shadow's
// visibility. The picture needs both to be seen.
void RoleController3D::ShowPictures(bool shown) {
    if (roleRenderTexture)
        roleRenderTexture->Owner().SetActive(shown);
    if (shadow)
        shadow->Owner().SetActive(shown);
}

void RoleController3D::FadeIn() {
    if (fadeinAnimator)
        fadeinAnimator->CrossFade("0", 0);
}

// Hands the space's current texture to both pictures. It has to run again whenever the space may
// have a different texture, as ResetRenderTexture does.
void RoleController3D::InitRenderTexture() {
    if (!role3DRenderSpace)
        return;
    const std::shared_ptr<Texture> texture = role3DRenderSpace->renderTexture;
    if (roleRenderTexture)
        roleRenderTexture->OwnMaterial().SetTexture("_Texture", texture);
    if (shadow)
        shadow->SetRenderTexture(texture);
}

void RoleController3D::ReleaseRenderTexture() {
    if (!role3DRenderSpace)
        return;
    role3DRenderSpace->ReleaseRenderTexture();
    // The pictures that show the figure hold its texture too, and would keep its memory while the town is away.
    if (roleRenderTexture)
        roleRenderTexture->OwnMaterial().SetTexture("_Texture", nullptr);
    if (shadow)
        shadow->SetRenderTexture(nullptr);
}

void RoleController3D::ResetRenderTexture() {
    if (!role3DRenderSpace)
        return;
    // The space checks its texture first, so that the pictures receive the one it ends up with.
    role3DRenderSpace->CheckRenderTexture();
    InitRenderTexture();
}

void RoleController3D::Release() {
    // The space and the bubble hang under other parents than the character and would outlive it,
    // so each is destroyed by itself. The parent goes last, taking this object along.
    if (role3DRenderSpace)
        role3DRenderSpace->Owner().Destroy();
    DestroyDialog();
    if (const NodeHandle character = Owner().Parent())
        character->Destroy();
}

void RoleController3D::SetActive(bool isActive) {
    // Activating also shows the character, whatever SetVisible said before. After
    // SetActive(false), a SetVisible(true) has no effect.
    active = isActive;
    Show(isActive);
}

void RoleController3D::SetVisible(bool visible) {
    if (active)
        Show(visible);
}

void RoleController3D::Show(bool visible) {
    if (role3DRenderSpace)
        role3DRenderSpace->SetActive(visible);
    if (roleRenderTexture)
        roleRenderTexture->SetEnabled(visible);
    if (shadow)
        shadow->SetVisible(visible);
}

bool RoleController3D::GetVisible() const {
    // Reads the sprite's enabled flag alone, so it can be true while the picture's object is still
    // switched off. A character without a picture counts as not visible.
    return roleRenderTexture && roleRenderTexture->IsEnabled();
}

// Separate from SetVisible, which leaves the shadow's object as it is. Init3DRenderSpace switches
// that object on, so a call meant to turn the shadow off belongs after it.
void RoleController3D::EnableShadow(bool enable) {
    if (shadow)
        shadow->Owner().SetActive(enable);
}

} // namespace map
