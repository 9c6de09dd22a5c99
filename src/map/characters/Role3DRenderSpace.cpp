/*
 * Stages one character: binds the model's animator and attachment points, renders the model
 * through its own camera into a texture, and drives its animation, turning, props and effects.
 * LoadFBXFinish has to run before the rest is of use, since it fills the handles and the point map
 * that the other methods read. Props are filed in _items by point name, with the animated ones
 * also in _animatedItems, and loading and destroying keep the two in step.
 */
#include "map/characters/Role3DRenderSpace.h"

#include "content/GameBundleManager.h"
#include "core/DeveloperSwitches.h"
#include "core/base/Debug.h"
#include "core/device/DeviceInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweeners.h"
#include "map/characters/RoleRenderParts.h"
#include "map/scene/MapGlobal.h"

namespace map {

using namespace engine;
using core::DeviceInfo;

namespace {

// The length of "Point_", which is cut off to make the key of a point: "Point_Cup" is filed as
// "Cup".
constexpr size_t PointPrefixLength = 6;
constexpr size_t EffectPrefixLength = 7;
// Below this a show or hide time means at once.
constexpr float Instant = 0.01f;
// Weak devices draw characters at two thirds of their size.
constexpr float WeakTextureScale = 0.6666667f;
// Smooths the outline of a character on the strongest devices; every context of their kind allows four.
constexpr int StrongDeviceSamples = 4;
// Seconds that a turn takes for each 45 degrees.
constexpr float TurnTime = 0.1f;

// The animator's layers, as its state paths begin, and their idle states.
constexpr std::array<const char*, 3> Layers{"Base.", "UperBody.", "Head."};
constexpr std::array<const char*, 3> IdleStates{"Base.idle", "UperBody.idle", "Head.idle"};
constexpr std::array<const char*, 9> ResetTriggerNames{"idle",
                                                       "walk",
                                                       "sit",
                                                       "custom_once",
                                                       "custom_loop",
                                                       "custom_once3clip",
                                                       "custom_loop3clip",
                                                       "custom_once5clip",
                                                       "custom_loop5clip"};

// The levels run from strong to weak, so a greater one means a weaker device.
bool IsWeak() {
    return DeviceInfo::Performance() > DeviceInfo::PerformanceLevel::Medium;
}

// Brings an angle into 0 to 360, both ends included: -90 becomes 270, 450 becomes 90, and 360
// stays 360.
float Wrap360(float degrees) {
    while (degrees < 0)
        degrees += 360;
    while (degrees > 360)
        degrees -= 360;
    return degrees;
}

// Puts a node exactly on its parent, dropping the offset, scale and turn it came with.
void ResetPlacement(Node& node) {
    node.SetLocalPosition(Vec3(0));
    node.SetLocalScale(Vec3(1));
    node.SetLocalAngles(Vec3(0));
}

} // namespace

REGISTER_COMPONENT(Role3DRenderSpace);

void Role3DRenderSpace::Describe(Fields& fields) {
    fields("renderTextureSize", renderTextureSize);
}

void Role3DRenderSpace::Awake() {
    camera3D = Owner().Find("Camera3D")->Get<Camera>();
    // Without the developer switches the camera is bound, but nothing is adjusted to the device.
    if (!core::DeveloperSwitches::Find())
        return;
    if (IsWeak()) {
        if (const NodeHandle plane = Owner().Find("Plane"))
            plane->SetActive(false);
        // The light is held by MapGlobal and not by this stage, so turning it off affects whatever
        // else it lights.
        if (const NodeHandle light = MapGlobal::Instance().light3D)
            light->SetActive(false);
    } else if (DeviceInfo::Performance() == DeviceInfo::PerformanceLevel::High) {
        camera3D->SetSamples(StrongDeviceSamples);
    }
}

Camera& Role3DRenderSpace::Camera3D() const {
    return Require(camera3D);
}

std::string Role3DRenderSpace::RenderSpaceName() const {
    return Owner().Name();
}

void Role3DRenderSpace::LoadFBXFinish() {
    m_roleTransform = Owner().Find("Role");
    m_animator =
        m_roleTransform && m_roleTransform->ChildCount() > 0 ? m_roleTransform->Child(0)->Get<Animator>() : nullptr;
    // The points come first, because InitRenderTexture reaches the mesh through the m_roleBoneRef
    // that is bound here.
    BindPoints();
    InitRenderTexture();
    if (m_roleTransform) {
        m_rotation = m_roleTransform->Get<RotationTweener>();
        // Stays off until LookAt gives it its angles and duration.
        if (m_rotation)
            m_rotation->SetEnabled(false);
    }
    // Set before the callback, which may therefore rely on the animator, the points and the
    // texture.
    loadFinished = true;
    if (loadFinishedCB)
        loadFinishedCB();
}

void Role3DRenderSpace::BindPoints() {
    m_roleBoneRef = m_roleTransform ? m_roleTransform->Get<RoleBonesRef>() : nullptr;
    if (!m_roleBoneRef)
        return;
    for (const NodeHandle& point : m_roleBoneRef->bonesRef) {
        if (!point) {
            core::Debug::LogError("骨骼配置错误" + RenderSpaceName());
            continue;
        }
        // The min keeps substr in range: a name shorter than the prefix gets an empty key instead
        // of throwing. Of two points with the same key the later one stays.
        roleBonesRef[point->Name().substr(std::min(PointPrefixLength, point->Name().size()))] = point;
    }
    // A prop named in this set is hung on its "_static" point by LoadItem.
    loadAtStaticItems.insert(m_roleBoneRef->staticBones.begin(), m_roleBoneRef->staticBones.end());
}

// Binds only if that has not happened yet; on a weak device each further binding would shrink
// renderTextureSize again.
void Role3DRenderSpace::InitEditor() {
    if (!loadFinished)
        LoadFBXFinish();
}

void Role3DRenderSpace::InitRenderTexture() {
    if (IsWeak()) {
        // Changes the stored size and not just this texture, so CheckRenderTexture later makes one
        // of the same reduced size: 300 becomes 200.
        renderTextureSize *= WeakTextureScale;
        if (m_roleBoneRef && m_roleBoneRef->meshRenderer) {
            Renderer& mesh = *m_roleBoneRef->meshRenderer;
            // Works on a clone, so that the new shader does not reach other users of the shared
            // material.
            std::shared_ptr<Material> cheaper =
                mesh.SharedMaterial() ? mesh.SharedMaterial()->Clone() : Material::Create("Game/RoleLP");
            cheaper->SetShader("Game/RoleLP");
            mesh.SetMaterial(std::move(cheaper));
        }
    }
    renderTexture =
        RenderTexture::Create({static_cast<int>(renderTextureSize.x), static_cast<int>(renderTextureSize.y)}, roleName);
    Camera3D().SetTarget(renderTexture);
}

// Restores the texture after ReleaseRenderTexture, and does nothing while one is held. The size is
// already scaled and the material already replaced, so neither step is repeated.
void Role3DRenderSpace::CheckRenderTexture() {
    if (renderTexture)
        return;
    renderTexture =
        RenderTexture::Create({static_cast<int>(renderTextureSize.x), static_cast<int>(renderTextureSize.y)}, roleName);
    Camera3D().SetTarget(renderTexture);
}

void Role3DRenderSpace::ReleaseRenderTexture() {
    // The camera lets go before this reference is dropped. Other holders of the shared pointer
    // still keep the texture alive.
    Camera3D().SetTarget(nullptr);
    renderTexture = nullptr;
}

// Showing also brings back a released texture; hiding keeps the present one until it is released
// explicitly.
void Role3DRenderSpace::SetActive(bool active) {
    m_visible = active;
    Camera3D().SetEnabled(m_visible && m_clipVisible);
    if (active)
        CheckRenderTexture();
}

// Unlike SetActive, this leaves the texture alone, so it suits frequent switching.
void Role3DRenderSpace::SetClipVisible(bool visible) {
    m_clipVisible = visible;
    Camera3D().SetEnabled(m_visible && m_clipVisible);
}

void Role3DRenderSpace::ChangeAnim(const std::string& animName) {
    if (m_animator)
        m_animator->SetTrigger(animName);
    // Recorded even without an animator: curAnim tells what was asked for, not what is playing.
    curAnim = animName;
}

// Callers must have checked m_animator. The same state plays on all three layers: "walk" becomes
// "Base.walk", "UperBody.walk" and "Head.walk" on layers 0, 1 and 2.
void Role3DRenderSpace::CrossFadeLayers(const std::string& statePath, float seconds) {
    for (int layer = 0; layer < static_cast<int>(Layers.size()); ++layer)
        m_animator->CrossFade(Layers[layer] + statePath, seconds, layer);
}

void Role3DRenderSpace::CrossFadeAnim(const std::string& anim, const std::string& statePath, float seconds) {
    if (!m_animator)
        return;
    ResetTriggers();
    CrossFadeLayers(statePath, seconds);
    curAnim = anim;
}

// Cuts to idle without a blend and undoes SetAnimatorSpeed. It leaves curAnim alone, so
// IsIdleState, which reads that too, also needs ChangeAnimState("idle").
void Role3DRenderSpace::SetIdleFast() {
    if (!m_animator || !m_animator->IsLive())
        return;
    ResetTriggers();
    if (m_animator->LayerCount() > 0) {
        for (int layer = 0; layer < static_cast<int>(IdleStates.size()); ++layer)
            m_animator->CrossFade(IdleStates[layer], 0, layer);
        m_animator->SetBool(OnceSignal, false);
        m_animator->SetSpeed(1);
    }
}

// Withdraws requests not yet consumed, so that an old trigger does not pull the animator out of
// the state about to be faded in.
void Role3DRenderSpace::ResetTriggers() {
    if (!m_animator)
        return;
    for (const char* trigger : ResetTriggerNames)
        m_animator->ResetTrigger(trigger);
    m_animator->SetBool(OnceSignal, false);
}

void Role3DRenderSpace::SetAnimatorSpeed(float speed) {
    if (m_animator)
        m_animator->SetSpeed(speed);
}

// The other queries answer false without an animator, but this one requires it; HasAnimator tells
// beforehand.
const AnimatorState& Role3DRenderSpace::GetCurrentAnimatorStateInfo() const {
    return Require(m_animator).CurrentState(0);
}

void Role3DRenderSpace::ResetAnimOnceSignal() {
    if (m_animator)
        m_animator->SetBool(OnceSignal, true);
}

bool Role3DRenderSpace::IsAnimOnceSignal() const {
    return m_animator && m_animator->GetBool(OnceSignal);
}

bool Role3DRenderSpace::IsAnimState(const std::string& state, const std::string& anim) const {
    return m_animator && curAnim == state && m_animator->CurrentState(0).IsName(anim);
}

bool Role3DRenderSpace::IsIdleState() const {
    if (!m_animator)
        return false;
    const AnimatorState& current = m_animator->CurrentState(0);
    return curAnim == "idle" && current.IsName("idle") && !current.IsTag("not_idle");
}

// Not the opposite of IsIdleState: with curAnim at "walk" while layer 0 is still in "idle", both
// are false.
bool Role3DRenderSpace::IsMoveOutIdleState() const {
    return m_animator && curAnim != "idle" && !m_animator->CurrentState(0).IsName("idle");
}

void Role3DRenderSpace::LookAt(Vec2 dir) {
    if (!m_roleTransform || m_roleTransform->ChildCount() == 0 || (dir.x == 0 && dir.y == 0))
        return;
    Node& model = *m_roleTransform->Child(0);
    // The grid's y runs along the stage's x, and its x along the stage's z.
    const float target = glm::degrees(std::atan2(dir.y, dir.x));
    if (!m_rotation) {
        model.SetLocalAngles({0, target, 0});
        return;
    }
    float from = Wrap360(model.LocalAngles().y);
    float to = Wrap360(target);
    // Picks the shorter way round. From 10 to 350 the difference is 340, so the target becomes
    // -10; from 350 to 10 it is -340, so the target becomes 370. Both turns are 20 degrees.
    if (to - from > 180)
        to -= 360;
    if (to - from < -180)
        to += 360;
    model.SetLocalAngles({0, from, 0});
    // A turn of 90 degrees takes 0.2 seconds.
    m_rotation->duration = std::abs(to - from) / 45 * TurnTime;
    if (to > from) {
        m_rotation->from = {0, from, 0};
        m_rotation->to = {0, to, 0};
        m_rotation->SetEnabled(true);
        m_rotation->ResetToBeginning();
        m_rotation->PlayForward();
    } else {
        // A falling angle plays backwards: the ends are swapped and the factor starts at 1, so the
        // model still sets out from its present angle. A turn from 90 to 0 runs from 0 to 90 in
        // reverse.
        m_rotation->from = {0, to, 0};
        m_rotation->to = {0, from, 0};
        m_rotation->SetEnabled(true);
        m_rotation->SetFactor(1);
        m_rotation->PlayReverse();
    }
}

NodeHandle Role3DRenderSpace::LoadItem(const std::string& name, float showTime, Action finishCb) {
    std::shared_ptr<Template> item = content::GameBundleManager::GetGameObject(name, false);
    if (!item)
        item = content::GameBundleManager::GetItemObject(name);
    if (!item) {
        core::Debug::LogError("道具不存在" + name);
        return nullptr;
    }
    return LoadItem(*item, showTime, std::move(finishCb));
}

NodeHandle Role3DRenderSpace::LoadItem(const Template& item, float showTime, Action finishCb) {
    const std::string& name = item.Name();
    // A static "Cup" goes to "Cup_static". That whole name is also its key in _items, and so the
    // one to pass to DestroyItem.
    const std::string point = loadAtStaticItems.contains(name) ? name + StaticSuffix : name;
    return DoLoadItem(item, point, showTime, std::move(finishCb));
}

NodeHandle Role3DRenderSpace::DoLoadItem(const Template& item, const std::string& pointName, float showTime,
                                         Action finishCb) {
    // A point holds one prop. A second load returns the one filed there and drops finishCb;
    // DestroyItem has to free the point first.
    if (_items.contains(pointName)) {
        core::Debug::LogError("道具重复加载" + loadItemFsmTest + "," + RenderSpaceName() + "," + pointName);
        return _items.at(pointName);
    }
    const NodeHandle point = FindPoint(pointName);
    if (!point) {
        core::Debug::Log("道具骨骼配置错误" + RenderSpaceName() + "," + pointName);
        return nullptr;
    }
    const NodeHandle prop = item.Instantiate(point);
    ResetPlacement(*prop);
    if (showTime > Instant)
        prop->Add<RoleItemAlphaShow>()->Begin(showTime, std::move(finishCb));
    _items[pointName] = prop;
    if (const Handle<RoleItemAnimated> animated = prop->Get<RoleItemAnimated>())
        _animatedItems[pointName] = animated;
    return prop;
}

// An unknown name gives null and adds no entry, as operator[] would.
NodeHandle Role3DRenderSpace::FindPoint(const std::string& name) const {
    const auto point = roleBonesRef.find(name);
    return point == roleBonesRef.end() ? nullptr : point->second;
}

void Role3DRenderSpace::DestroyItem(const std::string& pointName) {
    if (_items.contains(pointName)) {
        // The handle may be empty if the prop was destroyed elsewhere; its key is removed all the
        // same.
        if (const NodeHandle prop = _items.at(pointName))
            prop->Destroy();
        _items.erase(pointName);
    }
    _animatedItems.erase(pointName);
}

void Role3DRenderSpace::DestroyAllItems() {
    for (const auto& item : _items) {
        if (item.second)
            item.second->Destroy();
    }
    _items.clear();
    _animatedItems.clear();
}

void Role3DRenderSpace::DelayDestroyItems(float seconds, const Action& finishCb) {
    if (seconds < Instant) {
        DestroyAllItems();
        Invoke(finishCb);
        return;
    }
    std::vector<NodeHandle> props;
    for (const auto& item : _items) {
        if (item.second)
            props.push_back(item.second);
    }
    // Emptied before the fades begin, so the points count as free at once and new props can be
    // loaded while the old ones fade.
    _items.clear();
    _animatedItems.clear();
    if (props.empty()) {
        Invoke(finishCb);
        return;
    }
    for (const NodeHandle& prop : props)
        prop->Add<RoleItemAlphaHide>()->Begin(seconds, finishCb);
}

// Moves the nodes only. A prop loaded at "Cup_static" and moved to "Cup" is still filed, and
// destroyed, as "Cup_static".
void Role3DRenderSpace::ChangeItemParent(const std::string& from, const std::string& to) {
    const NodeHandle source = FindPoint(from);
    const NodeHandle target = FindPoint(to);
    if (!source || !target) {
        core::Debug::LogError(fmt::format("切换骨骼失败,{0},{1}", from, to));
        return;
    }
    for (const NodeHandle& child : source->Children()) {
        child->SetParent(target, Keep::Local);
        ResetPlacement(*child);
    }
}

void Role3DRenderSpace::TriggerItems(const std::string& trigger) {
    for (const auto& item : _animatedItems) {
        if (item.second)
            item.second->SetTrigger(trigger);
    }
}

// The effect is not filed in _items, so DestroyItem and DestroyAllItems do not look it up; the
// returned handle is the caller's means of removing it.
NodeHandle Role3DRenderSpace::LoadEffect(const Template& effect) {
    const NodeHandle instance = effect.Instantiate(nullptr);
    const std::string& name = effect.Name();
    const NodeHandle point = FindPoint(name.size() > EffectPrefixLength ? name.substr(EffectPrefixLength) : "");
    if (point) {
        instance->SetParent(point, Keep::Local);
        ResetPlacement(*instance);
    } else if (m_roleTransform) {
        // LookAt turns the model and not this parent, so the effect copies the model's angles as
        // they are now and does not follow later turns.
        instance->SetParent(m_roleTransform, Keep::Local);
        instance->SetLocalPosition(Vec3(0));
        instance->SetLocalScale(Vec3(1));
        const Vec3 modelAngles = m_roleTransform->ChildCount() > 0 ? m_roleTransform->Child(0)->LocalAngles() : Vec3(0);
        instance->SetLocalAngles(modelAngles);
    }
    return instance;
}

} // namespace map
