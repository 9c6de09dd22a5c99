#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Renderer.h"
#include "engine/util/Random.h"

namespace engine {

// A spray of short-lived sprites. It does no work from frame to frame: whether it plays follows from the clock, and
// particles are worked out only when it is drawn. Fields: emission, and those of ParticleSettings and Renderer.
class ParticleSystem : public Renderer {
public:
    enum class Children { Include, Skip };

    ParticleSettings& Settings() { return m_settings; }
    const ParticleSettings& Settings() const { return m_settings; }

    // Starts from the beginning, unless it is still emitting.
    void Play(Children children = Children::Include);
    // Emits no more; the particles that are out live on.
    void Stop(Children children = Children::Include);
    // Removes the particles that are out.
    void Clear(Children children = Children::Include);
    // From Play until the last particle can have died. Deactivating the object ends it at once.
    bool IsPlaying() const;

    // While off, the system runs but emits nothing.
    bool IsEmissionEnabled() const { return m_emission; }
    void SetEmissionEnabled(bool enabled);

    float Duration() const { return m_settings.duration; }
    float StartDelay() const { return m_settings.delay; }
    // The longest that a particle lives.
    float StartLifetime() const { return m_settings.lifetime.Largest(); }
    // Multiplies the start size, the start speed and the emitter's radius.
    void ScaleBy(float factor);

    // The particles that are out now.
    int ParticleCount();

    std::optional<Rect> WorldBounds() override;
    void Draw(DrawList& list) override;
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    struct Particle {
        // In game time.
        float birth = 0;
        float lifetime = 0;
        // Where the object stood at the birth; the next two are in the object's space.
        Vec2 anchor;
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float tumble = 0;
        float phase = 0;
        Color color;
        int sprite = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Handle<ParticleSystem>> Family(Children children);
    void Restart();
    void Halt();
    // Seconds since the delay ended.
    float Clock() const;
    float EmissionEnd() const;
    void CatchUp();
    // The moments in (from, to] at which a particle is due, on the system's clock.
    std::vector<float> BirthsBetween(float from, float to) const;
    // `travel` is where the object was at the birth, from where it is now.
    void Emit(float age, Vec2 travel);
    Matrix EmitterToWorld() const;
    void DrawParticle(DrawList& list, const Particle& particle, const Matrix& toWorld) const;

    ParticleSettings m_settings;
    bool m_emission = true;

    // The game time of Play; none while it has not been played.
    std::optional<float> m_playedAt;
    // These two are on the system's own clock.
    std::optional<float> m_stoppedAt;
    float m_emittedUntil = 0;
    // The switch as it has been since m_emittedUntil; a clip writes m_emission directly.
    bool m_wasEmitting = true;
    Vec2 m_lastPosition;
    Random m_random{0};
    // Where in the fan of directions the last particle left, from 0 to 1.
    float m_fanPlace = 0;
    std::vector<Particle> m_particles;
};

} // namespace engine
