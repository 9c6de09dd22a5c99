#include "map/characters/RoleRenderParts.h"

#include "core/device/DeviceInfo.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(RoleBonesRef);
REGISTER_COMPONENT(Role3DShadowPerformance);
REGISTER_COMPONENT(RoleRTPerformace);
REGISTER_COMPONENT(RoleItemAlphaHide);
REGISTER_COMPONENT(RoleItemAlphaShow);
REGISTER_COMPONENT(RoleItemAnimated);

void RoleBonesRef::Describe(Fields& fields) {
    fields("bonePath", bonePath);
    fields("bonesRef", bonesRef);
    fields("staticBones", staticBones);
    fields("meshRenderer", meshRenderer);
}

// Shadows

void Role3DShadowPerformance::Init() {
    shadows = Owner().GetAllInChildren<SpriteRenderer>(Inactive::Include);
    const int tier = ToInt(core::DeviceInfo::Performance());
    const int shown = tier >= 3 ? static_cast<int>(shadows.size()) - 1 : tier;
    for (int i = 0; i < static_cast<int>(shadows.size()); ++i)
        shadows[static_cast<size_t>(i)]->Owner().SetActive(i == shown);
}

void Role3DShadowPerformance::SetRenderTexture(std::shared_ptr<Texture> texture) {
    Init();
    for (size_t i = 0; i < shadows.size() && i < 2; ++i)
        shadows[i]->OwnMaterial().SetTexture("_Texture", texture);
}

void Role3DShadowPerformance::SetVisible(bool visible) {
    for (const Handle<SpriteRenderer>& shadow : shadows) {
        if (shadow)
            shadow->SetEnabled(visible);
    }
}

// A cheaper material

void RoleRTPerformace::Describe(Fields& fields) {
    fields("performance", performance);
    fields("material", material);
}

void RoleRTPerformace::Start() {
    const Handle<SpriteRenderer> sprite = Owner().Get<SpriteRenderer>();
    if (!sprite || !material || ToInt(core::DeviceInfo::Performance()) < performance)
        return;
    auto cheaper = std::make_shared<Material>(*material);
    cheaper->SetTexture("_Texture", sprite->OwnMaterial().GetTexture("_Texture"));
    sprite->SetMaterial(std::move(cheaper));
}

// Fades

void RoleItemAlpha::Play(float seconds, Action finish) {
    time = seconds;
    finishCb = std::move(finish);
    m_itemRenderers = Owner().GetAllInChildren<Renderer>(Inactive::Include);
    m_time = 0;
    m_isShow = true;
    SetAlpha(AlphaAt(0));
}

void RoleItemAlpha::SetAlpha(float alpha) const {
    for (const Handle<Renderer>& renderer : m_itemRenderers) {
        if (!renderer)
            continue;
        Material& material = renderer->OwnMaterial();
        material.SetFloat("Alpha", alpha);
        material.SetFloat("_Alpha", alpha);
    }
}

void RoleItemAlpha::Update() {
    if (!m_isShow)
        return;
    m_time += Time::Delta();
    const bool done = m_time > time;
    if (done)
        m_time = time;
    SetAlpha(AlphaAt(time > 0 ? m_time / time : 1));
    if (!done)
        return;
    m_isShow = false;
    OnFinished();
    Invoke(std::exchange(finishCb, nullptr));
}

void RoleItemAlphaHide::OnFinished() {
    Owner().Destroy();
}

void RoleItemAnimated::SetTrigger(const std::string& trigger) const {
    if (const Handle<Animator> animator = Owner().Get<Animator>())
        animator->SetTrigger(trigger);
}

} // namespace map
