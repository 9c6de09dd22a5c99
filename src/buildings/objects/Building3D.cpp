/*
 * Gives 3D buildings and placeholders an off-screen model and draws it only while the building is
 * near the screen. Awake has the stage load a render space from the building's template reference,
 * Update turns that space's camera on or off, and OnDestroy removes it. Animation triggers go
 * through the stage to the model's animator. A building without a reference leaves the stage
 * empty, and later calls on it do nothing.
 */
#include "buildings/objects/Building3D.h"

#include "core/scene/TemplateRefs.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "map/scene/MapGlobal.h"

namespace buildings {

using namespace engine;

namespace {

// How far off the screen a model still renders, as a share of the screen.
constexpr float Margin = 0.25f;

} // namespace

REGISTER_COMPONENT(Building3DRenderSpace);
REGISTER_COMPONENT(Building3D);
REGISTER_COMPONENT(BuildingLocked3D);

void Building3DRenderSpace::Describe(Fields& fields) {
    fields("animator", animator);
}

// The camera is found by the name of its node; until this has run, or when no such node exists,
// SetVisible changes nothing.
void Building3DRenderSpace::Start() {
    if (const NodeHandle camera = Owner().Find("Camera3D"))
        _camera = camera->Get<Camera>();
}

void Building3DRenderSpace::InitRenderSpace(Vec3 position) {
    Owner().SetLocalPosition(position);
    Owner().SetLocalScale(Vec3(1));
}

void Building3DRenderSpace::PlayAnim(const std::string& trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

void Building3DRenderSpace::SetVisible(bool visible, bool) {
    if (_camera)
        _camera->SetEnabled(visible);
}

void Building3DStage::Create(Node& building, Vec3 renderSpacePos) {
    const Handle<core::PrefabRef> model = building.Get<core::PrefabRef>();
    if (!model)
        return;
    const NodeHandle space = model->LoadAtRenderTarget();
    _renderSpaceObject = space ? space->Get<Building3DRenderSpace>() : nullptr;
    if (_renderSpaceObject)
        _renderSpaceObject->InitRenderSpace(renderSpacePos);
}

void Building3DStage::PlayAnim(const std::string& trigger) const {
    if (_renderSpaceObject)
        _renderSpaceObject->PlayAnim(trigger);
}

// Without a render space, a map or a map camera, the drawing state stays as it was.
void Building3DStage::FollowScreen(const Node& building) const {
    const map::MapGlobal* map = map::MapGlobal::Find();
    if (!_renderSpaceObject || !map || !map->MapCamera)
        return;
    const Vec3 screen = map->MapCamera->WorldToScreen(building.Position());
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    // A quarter of the screen is added on each side: at a width of 1000, x from -250 to 1250
    // counts as near, so the model is already drawn when the building scrolls into view.
    const bool near = screen.x >= -Margin * width && screen.x <= (1 + Margin) * width && screen.y >= -Margin * height &&
                      screen.y <= (1 + Margin) * height;
    _renderSpaceObject->SetVisible(near, true);
}

void Building3DStage::Destroy() {
    if (_renderSpaceObject)
        _renderSpaceObject->Owner().Destroy();
}

void Building3D::Describe(Fields& fields) {
    Building::Describe(fields);
    fields("renderSpacePos", renderSpacePos);
}

void Building3D::Awake() {
    Building::Awake();
    m_stage.Create(Owner(), renderSpacePos);
}

void BuildingLocked3D::Describe(Fields& fields) {
    BuildingLocked::Describe(fields);
    fields("renderSpacePos", renderSpacePos);
}

void BuildingLocked3D::Awake() {
    BuildingLocked::Awake();
    m_stage.Create(Owner(), renderSpacePos);
}

} // namespace buildings
