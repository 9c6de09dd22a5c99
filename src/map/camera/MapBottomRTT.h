#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <memory>

namespace engine {
class Camera;
class RenderTexture;
class SpriteRenderer;
} // namespace engine

namespace map {

// Caches the ground, which covers the screen and rarely changes, in a texture somewhat larger than the view. The camera
// on its object draws that texture and is on only while the picture must change.
class MapBottomRTT : public engine::Component {
public:
    void CalcSize();
    void CreateRenderTexture();
    void ReleaseRenderTexture();
    // Keeps the camera on for three frames.
    void RenderOneFrame();
    // Keeps it on beyond that.
    void SetEnable(bool enable);

    // Follows the map's camera. When the view leaves the texture it is redrawn, ahead of the glide `speed`.
    void UpdateCameraPos(engine::Vec3 pos, engine::Vec2 speed);
    // The same for a map that moves under a fixed camera.
    void UpdateMapPos(engine::Vec3 pos, engine::Vec2 speed);

    void Describe(engine::Fields& fields) override;

    // Under the map's camera.
    engine::Handle<engine::SpriteRenderer> bottomSprite;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    int RTTWidth = 2048;
    int RTTHeight = 2048;

private:
    void Start() override { CreateRenderTexture(); }
    void Update() override;
    engine::Camera& BottomCamera() const;
    void Shift(engine::Vec2 moved, engine::Vec2 speed);

    int m_renderFrameCount = 0;
    engine::Vec2 m_lastPos{0};
    // Of the view from the middle of the texture, and how far that may go either way.
    engine::Vec2 m_lastRttOffset{0};
    engine::Vec2 m_slack{0};
};

} // namespace map
