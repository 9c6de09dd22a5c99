#pragma once

#include "engine/render/CameraFilters.h"

namespace engine {
struct Shader;
} // namespace engine

namespace ui {

// A ripple that spreads over the camera's picture from a point.
class ShockWaveCameraFilter : public engine::CameraFilter {
public:
    void Apply(engine::FilterChain& chain) override;
    void Describe(engine::Fields& fields) override;

    // Since the wave began. It runs on while the filter is enabled.
    float TimeX = 1;
    // The centre, in fractions of the screen.
    float PosX = 0.5f;
    float PosY = 0.5f;
    float Speed = 0.5f;
    float Size = 3;
    float param1 = 0;
    float param2 = 0;
    // Found by name when the filter starts.
    const engine::Shader* SCShader = nullptr;
    // Made from the shader on first use, dropped when the filter is disabled.
    std::shared_ptr<engine::Material> SCMaterial;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override { SCMaterial = nullptr; }
    engine::Material& material();
};

} // namespace ui
