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

REGISTER_COMPONENT(CarController);

using namespace engine;

namespace {

// The cars' render spaces, by the car's place in the row. They outlive the cars that use them.
struct RenderSpaceList {
    std::vector<NodeHandle> spaces;
};

std::vector<NodeHandle>& RenderSpaces() {
    return Singletons::Get<RenderSpaceList>().spaces;
}

// The row of car render spaces lies below that of the characters.
constexpr float CarSpacing = 1000;
// A sprite that moves this many units a second plays the run at its own speed.
constexpr float RunSpeedUnit = 400;
// The frame on which a new render space has drawn its first picture.
constexpr int ShowAfterFrames = 3;

} // namespace

void CarController::Describe(Fields& fields) {
    fields("renderTextureSize", renderTextureSize);
    fields("sprite", sprite);
    fields("depthOffset", depthOffset);
    fields("calcDepthObj", calcDepthObj);
}

void CarController::InitRenderSpace(int index) {
    std::vector<NodeHandle>& spaces = RenderSpaces();
    const auto slot = static_cast<size_t>(index);
    if (slot < spaces.size() && spaces[slot]) {
        m_renderSpace = spaces[slot];
    } else {
        m_renderSpace = content::GameBundleManager::GetInstantiatePrefab("Car13DRenderSpace",
                                                                         MapGlobal::Instance().renderTargetParent);
        if (!m_renderSpace)
            return;
        m_renderSpace->SetLocalPosition({-CarSpacing * static_cast<float>(index), -CarSpacing, 0});
        if (spaces.size() <= slot)
            spaces.resize(slot + 1);
        spaces[slot] = m_renderSpace;
    }
    m_renderSpace->SetActive(false);
    if (const NodeHandle camera = m_renderSpace->Find("Camera3D")) {
        m_renderSpaceCamera = camera->Get<Camera>();
        if (m_renderSpaceCamera)
            m_renderSpaceCamera->SetEnabled(true);
    }
    m_activeRenderSpace = 1;
}

void CarController::Start() {
    m_animator = Owner().Get<Animator>();
    if (m_renderSpaceCamera) {
        m_renderTexture = RenderTexture::Create(
            {static_cast<int>(renderTextureSize.x), static_cast<int>(renderTextureSize.y)}, "Car1");
        m_renderSpaceCamera->SetTarget(m_renderTexture);
    }
    if (sprite) {
        m_car = sprite->GetNode();
        sprite->OwnMaterial().SetTexture("_Texture", m_renderTexture);
        m_lastPosition = m_car->LocalPosition();
    }
    if (const NodeHandle role = m_renderSpace ? m_renderSpace->Find("Role") : nullptr) {
        m_animator3D = role->Get<Animator>();
        if (m_animator3D)
            m_animator3D->SetTrigger("reset");
        if (role->ChildCount() > 0)
            m_runAnimator = role->Child(0)->Get<Animator>();
    }
}

void CarController::Update() {
    if (calcDepthObj && sprite) {
        calcDepthObj->SetPosition(sprite->Owner().Position());
        sprite->SetSortingOrder(MapUtil::GetDepthByTransform(*calcDepthObj, static_cast<float>(depthOffset)));
    }
    if (m_activeRenderSpace > 0) {
        const int before = m_activeRenderSpace++;
        if (before == ShowAfterFrames) {
            if (m_animator)
                m_animator->SetTrigger("start");
            if (m_renderSpace)
                m_renderSpace->SetActive(true);
            m_activeRenderSpace = 0;
        }
    }
}

void CarController::FixedUpdate() {
    if (!m_car)
        return;
    const Vec3 now = m_car->LocalPosition();
    if (m_runAnimator)
        m_runAnimator->SetSpeed(glm::distance(now, m_lastPosition) / Time::Delta() / RunSpeedUnit);
    m_lastPosition = now;

    const Handle<Camera>& mapCamera = MapGlobal::Instance().MapCamera;
    if (!m_renderSpaceCamera || !mapCamera)
        return;
    const Vec3 screen = mapCamera->WorldToScreen(m_car->Position());
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    const bool near =
        screen.x >= -width / 4 && screen.x <= 5 * width / 4 && screen.y >= -height / 4 && screen.y <= 5 * height / 4;
    m_renderSpaceCamera->SetEnabled(near);
}

void CarController::OnMessage(const Message& message) {
    if (message.name == "SetDir3D")
        SetDir3D(static_cast<int>(message.number));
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
    for (const NodeHandle& space : RenderSpaces()) {
        if (space)
            space->Destroy();
    }
    RenderSpaces().clear();
}

} // namespace map
