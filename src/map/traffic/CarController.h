#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class Camera;
class RenderTexture;
class SpriteRenderer;
} // namespace engine

namespace map {

// A car of the traffic. Its model is drawn in a render space of its own, shown by the flat sprite that moves on the
// map; the wheels turn with the sprite's speed, and the model's camera draws only while the car is near the screen.
class CarController : public engine::Component {
public:
    // Takes the render space of that place in the row, making it on first use.
    void InitRenderSpace(int index);
    void SetDir3D(int dir);
    void SetClipVisible(bool visible);
    static void DestroyRenderSpace();
    // The cars' render spaces, by the car's place in the row. They outlive the cars that use them.
    static std::vector<engine::NodeHandle>& renderSpaceList();

    void Describe(engine::Fields& fields) override;

    engine::Vec2 renderTextureSize{0};
    engine::Handle<engine::SpriteRenderer> sprite;
    int depthOffset = 0;
    engine::NodeHandle calcDepthObj;

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnMessage(const engine::Message& message) override;

    engine::Vec3 _lastPosition{0};
    engine::NodeHandle car;
    engine::Handle<engine::Animator> _runAnimator;
    engine::Handle<engine::Animator> _animator3D;
    engine::Handle<engine::Animator> _animator;
    engine::NodeHandle renderSpace;
    engine::Handle<engine::Camera> renderSpaceCamera;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    // Frames since InitRenderSpace; 0 when there is nothing to wait for.
    int activeRenderSpace = 0;
};

} // namespace map
