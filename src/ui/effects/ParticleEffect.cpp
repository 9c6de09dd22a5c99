#include "ui/effects/ParticleEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace ui {

using namespace engine;

Handle<ParticleSystem> ParticleEffect::Particle() const {
    return EffectObj() && !m_particles.empty() ? m_particles.front() : nullptr;
}

bool ParticleEffect::CanRecovery() const {
    if (!Particle())
        return true;
    return Delay() <= 0 && std::ranges::none_of(m_particles, [](const Handle<ParticleSystem>& system) {
               return system && system->Owner().IsActiveInHierarchy() && system->IsPlaying();
           });
}

float ParticleEffect::GetDuration() const {
    return Particle() ? Particle()->Settings().duration : 0;
}

void ParticleEffect::SetDuration(float seconds) {
    for (const Handle<ParticleSystem>& system : m_particles) {
        if (system && EffectObj()) {
            system->Settings().duration = seconds;
            system->Settings().lifetime = seconds;
        }
    }
}

void ParticleEffect::InitData() {
    m_particles = EffectObj()->GetAllInChildren<ParticleSystem>(Inactive::Include);
}

void ParticleEffect::PlayEffect() {
    if (Particle())
        Particle()->Play();
}

void ParticleEffect::StopEffect() {
    for (const Handle<ParticleSystem>& system : m_particles) {
        if (system)
            system->Stop();
    }
}

} // namespace ui
