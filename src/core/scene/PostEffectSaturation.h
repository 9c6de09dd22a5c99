#pragma once

#include "engine/render/CameraFilters.h"

namespace core {

// Changes the saturation of its camera's picture. A new value shows from the next Refresh.
class PostEffectSaturation : public engine::CameraFilter {
public:
    void Refresh();

    void Apply(engine::FilterChain& chain) override;
    void Describe(engine::Fields& fields) override;

    // Zero is grey.
    float saturation = 1;

private:
    void Start() override { Refresh(); }

    float m_shown = 1;
};

} // namespace core
