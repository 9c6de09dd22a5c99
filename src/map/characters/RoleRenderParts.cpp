/*
 * Holds the separate render components of a character and its props: they list the prop points,
 * pick a shadow and a sprite material by the device's performance tier, fade props, and pass
 * triggers to an animator. They do not call one another; each works on its own object and what
 * lies below it. Only the fade has work in each frame: Begin collects the renderers, and Update
 * drives their alpha until the time is up and then runs the callback.
 */
#include "map/characters/RoleRenderParts.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace map {

REGISTER_COMPONENT(RoleBonesRef);
REGISTER_COMPONENT(Role3DShadowPerformance);
REGISTER_COMPONENT(RoleRTPerformace);
REGISTER_COMPONENT(RoleItemAlphaHide);
REGISTER_COMPONENT(RoleItemAlphaShow);
REGISTER_COMPONENT(RoleItemAnimated);

using namespace engine;
using core::DeviceInfo;

namespace {

constexpr std::string_view PointPrefix = "Point_";
constexpr const char* TextureProperty = "_Texture";

void CollectPoints(const Node& node, const std::string& path, std::vector<std::string>& paths,
                   std::vector<NodeHandle>& points) {
    for (Node* child : node.ChildSpan()) {
        const std::string childPath = path.empty() ? child->Name() : path + "/" + child->Name();
        // Going down before adding the child itself puts deeper points first. Both lists grow
        // together, so the same index means the same point. Paths leave out the starting node, as
        // in "Body/Point_cup".
        CollectPoints(*child, childPath, paths, points);
        if (child->Name().starts_with(PointPrefix)) {
            points.emplace_back(child);
            paths.push_back(childPath);
        }
    }
}

void CollectRenderers(const Node& node, std::vector<Handle<Renderer>>& found) {
    for (const Handle<Renderer>& renderer : node.GetAll<Renderer>())
        found.push_back(renderer);
    for (Node* child : node.ChildSpan())
        CollectRenderers(*child, found);
}

} // namespace

void RoleBonesRef::Describe(Fields& fields) {
    fields("bonePath", bonePath);
    fields("bonesRef", bonesRef);
    fields("staticBones", staticBones);
    fields("meshRenderer", meshRenderer);
}

void RoleBonesRef::RefreshBonePoint() {
    bonePath.clear();
    bonesRef.clear();
    CollectPoints(Owner(), {}, bonePath, bonesRef);
    staticBones.clear();
    for (const NodeHandle& point : bonesRef) {
        const std::string& name = point->Name();
        const size_t at = name.find("static");
        // In "Point_cup_static" the word starts at 10, and 3 characters from 6 on give "cup". In
        // "Point_static" it starts at 6, where the length would wrap below zero, so such names are
        // skipped.
        if (at == std::string::npos || at < PointPrefix.size() + 1)
            continue;
        // The name of the prop is what lies between the prefix and the character before "static".
        const std::string prop = name.substr(PointPrefix.size(), at - 1 - PointPrefix.size());
        // A prop with several resting points is listed once.
        if (std::find(staticBones.begin(), staticBones.end(), prop) == staticBones.end())
            staticBones.push_back(prop);
    }
}

void Role3DShadowPerformance::Init() {
    // Inactive children must be included, because an earlier Init has switched off all but one of
    // them.
    shadows = Owner().GetAllInChildren<SpriteRenderer>(Inactive::Include);
    const int tier = static_cast<int>(DeviceInfo::Performance());
    // The tier serves as an index into the shadows, so the order of the children matters. The
    // weakest tier takes the last one, and a tier beyond the list shows none.
    const int shown =
        tier == static_cast<int>(DeviceInfo::PerformanceLevel::VeryLow) ? static_cast<int>(shadows.size()) - 1 : tier;
    for (int i = 0; i < static_cast<int>(shadows.size()); ++i)
        shadows[i]->Owner().SetActive(i == shown);
}

void Role3DShadowPerformance::SetRenderTexture(const std::shared_ptr<Texture>& texture) {
    // Collects the shadows afresh, so this also works before Awake has run.
    Init();
    // Only the outlines show the figure; the plain patch needs no picture.
    for (size_t i = 0; i < shadows.size() && i < 2; ++i)
        shadows[i]->OwnMaterial().SetTexture(TextureProperty, texture);
}

void Role3DShadowPerformance::SetVisible(bool visible) {
    // Switches the renderers and not the objects, so the choice made by Init survives hiding and
    // showing.
    for (const Handle<SpriteRenderer>& shadow : shadows)
        shadow->SetEnabled(visible);
}

void RoleRTPerformace::Describe(Fields& fields) {
    fields("performance", performance);
    fields("material", material);
}

void RoleRTPerformace::Start() {
    // Lower tier values stand for stronger devices, which keep the material they have.
    if (DeviceInfo::Performance() < performance || !material)
        return;
    const Handle<SpriteRenderer> sprite = Owner().Get<SpriteRenderer>();
    if (!sprite)
        return;
    // The clone takes this sprite's picture, so the material that others may share stays
    // unchanged. The texture has to be read before SetMaterial replaces its source.
    std::shared_ptr<Material> cheaper = material->Clone();
    if (sprite->SharedMaterial())
        cheaper->SetTexture(TextureProperty, sprite->SharedMaterial()->GetTexture(TextureProperty));
    sprite->SetMaterial(std::move(cheaper));
}

void RoleItemAlpha::Begin(float seconds, Action onFinished) {
    time = seconds;
    finishCb = std::move(onFinished);
    m_itemRenderers.clear();
    // Collected once for each fade, so renderers added below the prop later do not take part.
    CollectRenderers(Owner(), m_itemRenderers);
    // The first alpha is set here and not in the first Update, so the prop does not show at the
    // wrong strength until then.
    SetAlpha(IsHide() ? 1.0f : 0.0f);
    m_time = 0;
    m_isShow = true;
}

void RoleItemAlpha::Update() {
    if (!m_isShow)
        return;
    m_time += Time::Delta();
    if (m_time > time) {
        // Held at the full time so that the last share is exactly 1 and the fade ends at its end
        // value.
        m_time = time;
        m_isShow = false;
    }
    // After 0.2 of 0.5 seconds the share is 0.4: alpha 0.4 when showing, 0.6 when hiding. A
    // duration of 0 counts as complete, without a division.
    const float share = time > 0 ? m_time / time : 1.0f;
    SetAlpha(IsHide() ? 1 - share : share);
    if (m_isShow)
        return;
    if (IsHide())
        Owner().Destroy();
    // When hiding, this comes after the call to Destroy, so the callback must not count on the
    // prop any longer.
    InvokeOnce(finishCb);
}

void RoleItemAlpha::SetAlpha(float alpha) {
    for (const Handle<Renderer>& renderer : m_itemRenderers) {
        // A renderer may have gone since Begin collected it.
        if (!renderer)
            continue;
        Material& material = renderer->OwnMaterial();
        material.SetFloat("Alpha", alpha);
        material.SetFloat("_Alpha", alpha);
    }
}

void RoleItemAnimated::Awake() {
    m_animator = Owner().Get<Animator>();
}

void RoleItemAnimated::SetTrigger(const std::string& trigger) {
    // On a prop without an animator the trigger is ignored.
    if (m_animator)
        m_animator->SetTrigger(trigger);
}

} // namespace map
