/*
 * Draws a car's model with a camera of its own into a texture that a flat sprite shows on the map.
 * InitRenderSpace has to run before Start, which connects the camera to the texture and looks up
 * the model's animators in that space. Update then waits a few frames before switching the space
 * on, while FixedUpdate fits the run animation to the car's movement and turns the camera on or
 * off. The spaces sit in one list shared by all cars until DestroyRenderSpace empties it.
 */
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

struct RenderSpaceList {
    std::vector<NodeHandle> spaces;
};

// The row of car render spaces lies below that of the characters.
constexpr float CarSpacing = 1000;
// A sprite that moves this many units a second plays the run at its own speed.
constexpr float RunSpeedUnit = 400;
// The frame on which a new render space has drawn its first picture.
constexpr int ShowAfterFrames = 3;

} // namespace

std::vector<NodeHandle>& CarController::renderSpaceList() {
    return Singletons::Get<RenderSpaceList>().spaces;
}

void CarController::Describe(Fields& fields) {
    fields("renderTextureSize", renderTextureSize);
    fields("sprite", sprite);
    fields("depthOffset", depthOffset);
    fields("calcDepthObj", calcDepthObj);
}

void CarController::InitRenderSpace(int index) {
    std::vector<NodeHandle>& spaces = renderSpaceList();
    const auto slot = static_cast<size_t>(index);
    // A slot may exist and still hold no live space, in which case a new one is made in its place.
    // The index must not be negative, since it is converted to an unsigned slot.
    if (slot < spaces.size() && spaces[slot]) {
        renderSpace = spaces[slot];
    } else {
        renderSpace = content::GameBundleManager::GetInstantiatePrefab("Car13DRenderSpace",
                                                                       MapGlobal::Instance().renderTargetParent);
        if (!renderSpace)
            return;
        // Index 2, for example, is placed at x -2000, y -1000.
        renderSpace->SetLocalPosition({-CarSpacing * static_cast<float>(index), -CarSpacing, 0});
        // Growing the list can leave empty handles at lower places, which are filled when their
        // own index is asked for.
        if (spaces.size() <= slot)
            spaces.resize(slot + 1);
        spaces[slot] = renderSpace;
    }
    // A reused space is switched off as well, so both cases wait for the count in Update.
    renderSpace->SetActive(false);
    if (const NodeHandle camera = renderSpace->Find("Camera3D")) {
        renderSpaceCamera = camera->Get<Camera>();
        if (renderSpaceCamera)
            renderSpaceCamera->SetEnabled(true);
    }
    // Counting starts at 1 because 0 means that nothing is pending.
    activeRenderSpace = 1;
}

void CarController::Start() {
    _animator = Owner().Get<Animator>();
    if (renderSpaceCamera) {
        renderTexture = RenderTexture::Create(
            {static_cast<int>(renderTextureSize.x), static_cast<int>(renderTextureSize.y)}, "Car1");
        renderSpaceCamera->SetTarget(renderTexture);
    }
    if (sprite) {
        car = sprite->GetNode();
        sprite->OwnMaterial().SetTexture("_Texture", renderTexture);
        // Gives the first FixedUpdate a real starting point; measured from the origin, the first
        // speed would be far too high.
        _lastPosition = car->LocalPosition();
    }
    if (const NodeHandle role = renderSpace ? renderSpace->Find("Role") : nullptr) {
        _animator3D = role->Get<Animator>();
        if (_animator3D)
            _animator3D->SetTrigger("reset");
        if (role->ChildCount() > 0)
            _runAnimator = role->Child(0)->Get<Animator>();
    }
}

void CarController::Update() {
    if (calcDepthObj && sprite) {
        // The depth object is moved to the sprite first, because the sorting order is worked out
        // from it.
        calcDepthObj->SetPosition(sprite->Owner().Position());
        sprite->SetSortingOrder(MapUtil::GetDepthByTransform(*calcDepthObj, static_cast<float>(depthOffset)));
    }
    if (activeRenderSpace > 0) {
        // The value before the increment is 1, 2, then 3, so the space appears on the third Update
        // after InitRenderSpace.
        const int before = activeRenderSpace++;
        if (before == ShowAfterFrames) {
            if (_animator)
                _animator->SetTrigger("start");
            if (renderSpace)
                renderSpace->SetActive(true);
            activeRenderSpace = 0;
        }
    }
}

void CarController::FixedUpdate() {
    if (!car)
        return;
    const Vec3 now = car->LocalPosition();
    // Moving 8 units in 0.02 seconds is 400 units a second, which gives a speed of 1.
    if (_runAnimator)
        _runAnimator->SetSpeed(glm::distance(now, _lastPosition) / Time::Delta() / RunSpeedUnit);
    _lastPosition = now;

    const Handle<Camera>& mapCamera = MapGlobal::Instance().MapCamera;
    if (!renderSpaceCamera || !mapCamera)
        return;
    const Vec3 screen = mapCamera->WorldToScreen(car->Position());
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // The margin is a quarter of the screen on each side: at a width of 1000, x may run from -250
    // to 1250.
    const bool near =
        screen.x >= -width / 4 && screen.x <= 5 * width / 4 && screen.y >= -height / 4 && screen.y <= 5 * height / 4;
    renderSpaceCamera->SetEnabled(near);
}

void CarController::OnMessage(const Message& message) {
    if (message.name == "SetDir3D")
        SetDir3D(static_cast<int>(message.number));
}

void CarController::SetDir3D(int dir) {
    if (_animator3D)
        _animator3D->SetInt("dir", dir);
}

// This lasts until FixedUpdate next reaches its camera test, which sets the same switch from the
// car's position.
void CarController::SetClipVisible(bool visible) {
    if (renderSpaceCamera)
        renderSpaceCamera->SetEnabled(visible);
}

void CarController::DestroyRenderSpace() {
    for (const NodeHandle& space : renderSpaceList()) {
        if (space)
            space->Destroy();
    }
    // With the list empty, the next InitRenderSpace makes new spaces.
    renderSpaceList().clear();
}

} // namespace map
