#pragma once

#include "ui/effects/EffectBase.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace ui {

// An effect made of particle systems. It is over when none of them plays any more.
class ParticleEffect : public EffectBase {
public:
    // The object's own system, else the first one below it.
    engine::Handle<engine::ParticleSystem> Particle() const;

    bool CanRecovery() const override;
    float GetDuration() const override;
    // Also becomes the lifetime of the particles.
    void SetDuration(float seconds) override;

private:
    void InitData() override;
    void PlayEffect() override;
    void StopEffect() override;

    std::vector<engine::Handle<engine::ParticleSystem>> m_particles;
};

} // namespace ui
