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
    // The camera on this object.
    engine::Handle<engine::Camera> bottomCamera;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    // In pixels, which are scene units.
    int RTTWidth = 2048;
    int RTTHeight = 2048;
    // Frames left to draw.
    int renderFrameCount = 0;
    // The map camera's position at the last update, and its offset from the middle of the picture.
    engine::Vec3 lastPos{0};
    float lastRttOffsetX = 0;
    float lastRttOffsetY = 0;
    // How far that offset may go before the picture is drawn again.
    float offsetRectLeft = 0;
    float offsetRectRight = 0;
    float offsetRectTop = 0;
    float OffsetRectBottom = 0;
    // Nothing reads it; kept for the tools.
    float lastRenderTime = 0;

private:
    void Awake() override;
    void Start() override { CreateRenderTexture(); }
    void Update() override;
    void Place(engine::Vec2 offset, engine::Vec2 speed);
};

} // namespace map
