#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <memory>

namespace engine {
class Animator;
class Camera;
class RenderTexture;
class SpriteRenderer;
} // namespace engine

namespace map {

// A car on the map: a flat sprite that shows a picture of its model, drawn in a render space of its own below the row
// of the characters' ones. The wheels turn with the sprite's speed, and the model faces the way the car heads.
class CarController : public engine::Component {
public:
    // Reuses the render space of that index while the patrol lasts.
    void InitRenderSpace(int index);
    void SetDir3D(int dir);
    void SetClipVisible(bool visible);
    static void DestroyRenderSpace();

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

    engine::Vec3 m_lastPosition{0};
    engine::Handle<engine::Animator> m_runAnimator;
    engine::Handle<engine::Animator> m_animator3D;
    engine::Handle<engine::Animator> m_animator;
    engine::NodeHandle m_renderSpace;
    engine::Handle<engine::Camera> m_renderSpaceCamera;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
    int m_activeRenderSpace = 0;
};

} // namespace map
