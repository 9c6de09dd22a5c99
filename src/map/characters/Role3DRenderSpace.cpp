#include "map/characters/Role3DRenderSpace.h"

#include "content/GameBundleManager.h"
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
#include "engine/util/Log.h"
#include "map/characters/RoleRenderParts.h"
#include "map/scene/MapGlobal.h"

#include <cmath>

namespace map {

using namespace engine;

REGISTER_COMPONENT(Role3DRenderSpace);

namespace {

constexpr std::array<const char*, 3> Layers{"Base", "UperBody", "Head"};
constexpr std::array<const char*, 9> Triggers{"idle",           "walk",           "sit",
                                              "custom_once",    "custom_loop",    "custom_once3clip",
                                              "custom_loop3clip", "custom_once5clip", "custom_loop5clip"};
constexpr const char* PointPrefix = "Point_";
// Seconds a 45-degree turn takes.
constexpr float TurnSecondsPer45 = 0.1f;

bool IsWeakDevice() {
    return ToInt(core::DeviceInfo::Performance()) > 1;
}

float Wrap360(float degrees) {
    while (degrees < 0)
        degrees += 360;
    while (degrees > 360)
        degrees -= 360;
    return degrees;
}

// The yaw that looks along a direction on the ground: grid y runs along x and grid x along z.
float YawToward(Vec2 dir) {
    return std::atan2(dir.y, dir.x) * 180 / 3.14159265f;
}

void PlaceAt(Node& node, NodeHandle parent) {
    node.SetParent(parent, Keep::Local);
    node.SetLocalPosition(Vec3(0));
    node.SetLocalScale(Vec3(1));
    node.SetLocalAngles(Vec3(0));
}

} // namespace

void Role3DRenderSpace::Describe(Fields& fields) {
    fields("roleName", roleName);
    fields("renderTextureSize", renderTextureSize);
}

Camera& Role3DRenderSpace::Camera3D() const {
    const NodeHandle camera = Owner().Find("Camera3D");
    return Require(camera ? camera->Get<Camera>() : nullptr);
}

void Role3DRenderSpace::Awake() {
    if (!IsWeakDevice())
        return;
    // Weak devices go without the ground plane and the light.
    if (const NodeHandle plane = Owner().Find("Plane"))
        plane->SetActive(false);
    if (const NodeHandle light = MapGlobal::Instance().light3D)
        light->SetActive(false);
}

// Binding

void Role3DRenderSpace::LoadFBXFinish() {
    m_roleTransform = Owner().Find("Role");
    m_animator = m_roleTransform && m_roleTransform->ChildCount() > 0 ? m_roleTransform->Child(0)->Get<Animator>()
                                                                     : nullptr;
    BindPoints();
    InitRenderTexture();
    if (m_roleTransform) {
        if (const Handle<RotationTweener> rotation = m_roleTransform->Get<RotationTweener>())
            rotation->SetEnabled(false);
    }
    loadFinished = true;
    Invoke(loadFinishedCB);
}

void Role3DRenderSpace::InitEditor() {
    if (!loadFinished)
        LoadFBXFinish();
}

void Role3DRenderSpace::BindPoints() {
    const Handle<RoleBonesRef> bones = m_roleTransform ? m_roleTransform->Get<RoleBonesRef>() : nullptr;
    if (!bones)
        return;
    for (const NodeHandle& point : bones->bonesRef) {
        if (!point) {
            Log::Error("骨骼配置错误{}", Owner().Name());
            continue;
        }
        const std::string& name = point->Name();
        m_roleBonesRef[name.size() > 6 ? name.substr(6) : name] = point;
    }
    for (const std::string& name : bones->staticBones)
        m_loadAtStaticItems.insert(name);
}

NodeHandle Role3DRenderSpace::FindPoint(const std::string& name) const {
    const auto found = m_roleBonesRef.find(name);
    if (found != m_roleBonesRef.end() && found->second)
        return found->second;
    // A model without a point table still has its points by name.
    return m_roleTransform ? m_roleTransform->FindDeep(PointPrefix + name) : nullptr;
}

// Textures

void Role3DRenderSpace::InitRenderTexture() {
    if (IsWeakDevice()) {
        renderTextureSize *= 0.6666667f;
        const Handle<RoleBonesRef> bones = m_roleTransform ? m_roleTransform->Get<RoleBonesRef>() : nullptr;
        if (bones && bones->meshRenderer)
            bones->meshRenderer->OwnMaterial().SetShader("Game/RoleLP");
    }
    renderTexture.reset();
    CheckRenderTexture();
}

void Role3DRenderSpace::CheckRenderTexture() {
    if (renderTexture)
        return;
    renderTexture = RenderTexture::Create(
        {static_cast<int>(renderTextureSize.x), static_cast<int>(renderTextureSize.y)}, roleName);
    Camera3D().SetTarget(renderTexture);
}

void Role3DRenderSpace::ReleaseRenderTexture() {
    if (!renderTexture)
        return;
    Camera3D().SetTarget(nullptr);
    renderTexture.reset();
}

void Role3DRenderSpace::SetActive(bool active) {
    m_visible = active;
    Camera3D().SetEnabled(m_visible && m_clipVisible);
    if (active)
        CheckRenderTexture();
}

void Role3DRenderSpace::SetClipVisible(bool visible) {
    m_clipVisible = visible;
    Camera3D().SetEnabled(m_visible && m_clipVisible);
}

// Animation

void Role3DRenderSpace::ChangeAnim(const std::string& animName) {
    if (m_animator)
        m_animator->SetTrigger(animName);
    curAnim = animName;
}

void Role3DRenderSpace::CrossFadeLayers(const std::string& statePath, float seconds) {
    if (!m_animator)
        return;
    for (int layer = 0; layer < static_cast<int>(Layers.size()) && layer < m_animator->LayerCount(); ++layer)
        m_animator->CrossFade(std::string(Layers[static_cast<size_t>(layer)]) + "." + statePath, seconds, layer);
}

void Role3DRenderSpace::CrossFadeAnim(const std::string& anim, const std::string& statePath, float seconds) {
    ResetTriggers();
    CrossFadeLayers(statePath, seconds);
    curAnim = anim;
}

void Role3DRenderSpace::SetIdleFast() {
    if (!m_animator || !m_animator->Owner().IsActiveInHierarchy())
        return;
    ResetTriggers();
    if (m_animator->LayerCount() < 1)
        return;
    CrossFadeLayers("idle", 0);
    m_animator->SetBool(OnceSignal, false);
    m_animator->SetSpeed(1);
}

void Role3DRenderSpace::ResetTriggers() {
    if (!m_animator)
        return;
    for (const char* trigger : Triggers)
        m_animator->ResetTrigger(trigger);
    m_animator->SetBool(OnceSignal, false);
}

void Role3DRenderSpace::SetAnimatorSpeed(float speed) {
    if (m_animator)
        m_animator->SetSpeed(speed);
}

const AnimatorState& Role3DRenderSpace::GetCurrentAnimatorStateInfo() const {
    static const AnimatorState none;
    return m_animator ? m_animator->CurrentState(0) : none;
}

void Role3DRenderSpace::ResetAnimOnceSignal() {
    if (m_animator)
        m_animator->SetBool(OnceSignal, true);
}

bool Role3DRenderSpace::IsAnimOnceSignal() const {
    return m_animator && m_animator->GetBool(OnceSignal);
}

bool Role3DRenderSpace::IsAnimState(const std::string& state, const std::string& anim) const {
    return curAnim == state && GetCurrentAnimatorStateInfo().IsName(anim);
}

bool Role3DRenderSpace::IsIdleState() const {
    const AnimatorState& current = GetCurrentAnimatorStateInfo();
    return curAnim == "idle" && current.IsName("idle") && !current.IsTag("not_idle");
}

bool Role3DRenderSpace::IsMoveOutIdleState() const {
    return curAnim != "idle" && !GetCurrentAnimatorStateInfo().IsName("idle");
}

void Role3DRenderSpace::LookAt(Vec2 dir) {
    if (!m_roleTransform || (dir.x == 0 && dir.y == 0))
        return;
    Node& model = *m_roleTransform;
    const float target = YawToward(dir);
    const Handle<RotationTweener> rotation = model.Get<RotationTweener>();
    if (!rotation) {
        model.SetLocalAngles({0, target, 0});
        return;
    }
    const float from = Wrap360(model.LocalAngles().y);
    float to = Wrap360(target);
    // The shorter way round.
    if (to - from > 180)
        to -= 360;
    if (to - from < -180)
        to += 360;
    model.SetLocalAngles({0, from, 0});
    rotation->duration = std::abs(to - from) / 45 * TurnSecondsPer45;
    rotation->SetEnabled(true);
    if (to > from) {
        rotation->from = {0, from, 0};
        rotation->to = {0, to, 0};
        rotation->ResetToBeginning();
        rotation->PlayForward();
    } else {
        rotation->from = {0, to, 0};
        rotation->to = {0, from, 0};
        rotation->ResetToBeginning();
        rotation->PlayReverse();
    }
}

// Props

NodeHandle Role3DRenderSpace::LoadItem(const std::string& name, float showTime, Action finishCb) {
    const std::shared_ptr<Template> item = content::GameBundleManager::GetItemObject(name);
    if (!item) {
        Log::Error("道具不存在{}", name);
        return nullptr;
    }
    return LoadItem(*item, showTime, std::move(finishCb));
}

NodeHandle Role3DRenderSpace::LoadItem(const Template& item, float showTime, Action finishCb) {
    const std::string& name = item.Name();
    const std::string pointName = m_loadAtStaticItems.contains(name) ? name + StaticSuffix : name;
    return DoLoadItem(item, pointName, showTime, std::move(finishCb));
}

NodeHandle Role3DRenderSpace::DoLoadItem(const Template& item, const std::string& pointName, float showTime,
                                         Action finishCb) {
    if (m_items.contains(pointName) && m_items.at(pointName)) {
        Log::Error("道具重复加载{},{},{}", loadItemFsmTest, Owner().Name(), pointName);
        return m_items.at(pointName);
    }
    const NodeHandle point = FindPoint(pointName);
    if (!point) {
        core::Debug::LogFormat("道具骨骼配置错误{},{}", Owner().Name(), pointName);
        return nullptr;
    }
    const NodeHandle prop = item.Instantiate(point);
    PlaceAt(*prop, point);
    if (showTime > 0.01f)
        prop->Add<RoleItemAlphaShow>()->Play(showTime, std::move(finishCb));
    m_items[pointName] = prop;
    return prop;
}

void Role3DRenderSpace::DestroyItem(const std::string& pointName) {
    if (!m_items.contains(pointName))
        return;
    if (const NodeHandle prop = m_items.at(pointName))
        prop->Destroy();
    m_items.erase(pointName);
}

void Role3DRenderSpace::DestroyAllItems() {
    for (const auto& [point, prop] : m_items) {
        if (prop)
            prop->Destroy();
    }
    m_items.clear();
}

void Role3DRenderSpace::DelayDestroyItems(float seconds, const Action& finishCb) {
    if (seconds < 0.01f) {
        DestroyAllItems();
        Invoke(finishCb);
        return;
    }
    bool any = false;
    for (const auto& [point, prop] : m_items) {
        if (!prop)
            continue;
        any = true;
        prop->Add<RoleItemAlphaHide>()->Play(seconds, finishCb);
    }
    m_items.clear();
    if (!any)
        Invoke(finishCb);
}

void Role3DRenderSpace::ChangeItemParent(const std::string& from, const std::string& to) {
    const NodeHandle source = FindPoint(from);
    const NodeHandle target = FindPoint(to);
    if (!source || !target) {
        Log::Error("切换骨骼失败,{},{}", from, to);
        return;
    }
    for (const NodeHandle& child : source->Children())
        PlaceAt(*child, target);
}

void Role3DRenderSpace::TriggerItems(const std::string& trigger) {
    for (const auto& [point, prop] : m_items) {
        if (!prop)
            continue;
        if (const Handle<RoleItemAnimated> animated = prop->Get<RoleItemAnimated>())
            animated->SetTrigger(trigger);
    }
}

NodeHandle Role3DRenderSpace::LoadEffect(const Template& effect) {
    const std::string& name = effect.Name();
    const std::string pointName = name.size() > 7 ? name.substr(7) : std::string();
    const NodeHandle point = FindPoint(pointName);
    const NodeHandle instance = effect.Instantiate(point ? point : m_roleTransform);
    PlaceAt(*instance, point ? point : m_roleTransform);
    if (!point && m_roleTransform && m_roleTransform->ChildCount() > 0)
        instance->SetLocalAngles(m_roleTransform->Child(0)->LocalAngles());
    return instance;
}

} // namespace map
