#include "map/traffic/CarController.h"

#include "content/GameBundleManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MapUtil.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(CarController);

namespace {

// A sprite speed at which the run animation plays at its own pace.
constexpr float RunSpeedUnit = 400;

// The cars' render spaces, by car index, shared by all cars while the patrol lasts.
struct RenderSpaces {
    std::vector<NodeHandle> list;
};

std::vector<NodeHandle>& RenderSpaceList() {
    return Singletons::Get<RenderSpaces>().list;
}

} // namespace

void CarController::Describe(Fields& fields) {
    fields("renderTextureSize", renderTextureSize);
    fields("sprite", sprite);
    fields("depthOffset", depthOffset);
    fields("calcDepthObj", calcDepthObj);
}

void CarController::InitRenderSpace(int index) {
    std::vector<NodeHandle>& list = RenderSpaceList();
    const auto slot = static_cast<size_t>(std::max(0, index));
    if (slot < list.size() && list[slot]) {
        m_renderSpace = list[slot];
    } else {
        m_renderSpace = content::GameBundleManager::GetInstantiatePrefab("Car13DRenderSpace",
                                                                        MapGlobal::Instance().renderTargetParent);
        if (!m_renderSpace)
            return;
        m_renderSpace->SetLocalPosition({-1000.0f * static_cast<float>(index), -1000, 0});
        if (list.size() <= slot)
            list.resize(slot + 1);
        list[slot] = m_renderSpace;
    }
    m_renderSpace->SetActive(false);
    const NodeHandle camera = m_renderSpace->Find("Camera3D");
    m_renderSpaceCamera = camera ? camera->Get<Camera>() : nullptr;
    if (m_renderSpaceCamera)
        m_renderSpaceCamera->SetEnabled(true);
    m_activeRenderSpace = 1;
}

void CarController::SetDir3D(int dir) {
    if (m_animator3D)
        m_animator3D->SetInt("dir", dir);
}

void CarController::SetClipVisible(bool visible) {
    if (m_renderSpaceCamera)
        m_renderSpaceCamera->SetEnabled(visible);
}

void CarController::DestroyRenderSpace() {
    for (const NodeHandle& space : RenderSpaceList()) {
        if (space)
            space->Destroy();
    }
    RenderSpaceList().clear();
}

void CarController::OnMessage(const Message& message) {
    // The heading clips of the car's own animator call this.
    if (message.name == "SetDir3D")
        SetDir3D(static_cast<int>(message.number));
}

void CarController::Start() {
    m_animator = Owner().Get<Animator>();
    if (m_renderSpace) {
        m_renderTexture = RenderTexture::Create(
            {static_cast<int>(renderTextureSize.x), static_cast<int>(renderTextureSize.y)}, "Car1");
        if (m_renderSpaceCamera)
            m_renderSpaceCamera->SetTarget(m_renderTexture);
        const NodeHandle role = m_renderSpace->Find("Role");
        m_animator3D = role ? role->Get<Animator>() : nullptr;
        if (m_animator3D)
            m_animator3D->SetTrigger("reset");
        m_runAnimator = role && role->ChildCount() > 0 ? role->Child(0)->Get<Animator>() : nullptr;
    }
    if (sprite) {
        sprite->OwnMaterial().SetTexture("_Texture", m_renderTexture);
        m_lastPosition = sprite->Owner().LocalPosition();
    }
}

void CarController::Update() {
    if (sprite && calcDepthObj) {
        calcDepthObj->SetPosition(sprite->Owner().Position());
        sprite->SetSortingOrder(MapUtil::GetDepthByTransform(*calcDepthObj, static_cast<float>(depthOffset)));
    }
    if (m_activeRenderSpace > 0 && m_activeRenderSpace++ == 3) {
        if (m_animator)
            m_animator->SetTrigger("start");
        if (m_renderSpace)
            m_renderSpace->SetActive(true);
        m_activeRenderSpace = 0;
    }
}

void CarController::FixedUpdate() {
    if (!sprite)
        return;
    const Vec3 position = sprite->Owner().LocalPosition();
    if (m_runAnimator)
        m_runAnimator->SetSpeed(glm::length(position - m_lastPosition) / Time::FixedStep / RunSpeedUnit);
    m_lastPosition = position;
    const Handle<Camera> mapCamera = MapGlobal::Instance().MapCamera;
    if (!mapCamera)
        return;
    const Vec3 screen = mapCamera->WorldToScreen(sprite->Owner().Position());
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    SetClipVisible(screen.x >= -width / 4 && screen.x <= 5 * width / 4 && screen.y >= -height / 4 &&
                   screen.y <= 5 * height / 4);
}

} // namespace map
