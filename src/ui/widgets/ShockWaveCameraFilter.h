#pragma once

#include "engine/render/CameraFilters.h"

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

private:
    void Update() override;
    void OnDisable() override { m_material = nullptr; }

    std::shared_ptr<engine::Material> m_material;
};

} // namespace ui
