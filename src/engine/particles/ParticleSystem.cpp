/*
 * Emits particles and draws them without stepping them: a particle keeps the values it was born
 * with, and DrawParticle works out its place, size and colour from its age. Emission is lazy too.
 * CatchUp removes the dead, asks BirthsBetween for the births due since m_emittedUntil and passes
 * each to Emit. Play and Stop merely move the marks m_playedAt and m_stoppedAt, which Clock and
 * EmissionEnd turn into a span of time. Whatever reads or changes the particles' state must
 * therefore catch up first if it needs them to be current.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/platform/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"

#include <limits>

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float Never = std::numeric_limits<float>::infinity();
// Just before the clock's zero, so that what is due at zero is still to come.
constexpr float BeforeStart = -1e-4f;
// Keeps a duration of zero from causing a division by zero in BirthsBetween, and limits a loop to
// about 100 rounds a second.
constexpr float ShortestRound = 0.01f;
// Stepping by the golden ratio spreads any number of particles evenly, where chance would bunch them.
constexpr float FanStep = 0.618034f;
// A full swing takes 2 * Pi / 3, or about 2.1 seconds.
constexpr float SwayRadiansPerSecond = 3;
// An object's path is known only between two frames that were drawn one after the other.
constexpr float LongestKnownPath = 0.1f;

// What all systems share. Their chance is their own, so that drawing cannot change a run.
struct Shared {
    // Made at the first use and then kept. Opacity falls smoothly from the middle to nothing at a
    // distance of 1, the edge of the circle, so the corners stay clear. The 0.5 measures from the
    // middle of a pixel.
    const Sprite& SoftDot() {
        if (!softDot) {
            constexpr int Side = 64;
            Bitmap bitmap{Vec2Int(Side)};
            for (int y = 0; y < Side; ++y) {
                for (int x = 0; x < Side; ++x) {
                    const float away = glm::length((Vec2(x, y) + 0.5f) * (2.0f / Side) - 1.0f);
                    bitmap.SetPixel(x, y, Color::White().WithAlpha(1 - glm::smoothstep(0.0f, 1.0f, away)));
                }
            }
            softDot = Sprite::FromTexture(Texture::FromBitmap(std::move(bitmap)));
        }
        return *softDot;
    }

    // Gives each Restart a seed of its own, so systems started together do not look alike.
    Random seeds{1};
    std::shared_ptr<Sprite> softDot;
};

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// For {1, 1, 0} at life 0.75 the place is 1.5, halfway between the last two values, which gives
// 0.5. At life 1 the index is held at the last pair, so nothing is read past the end. A single
// value holds for the whole life.
template <class T>
T OverLife(const std::vector<T>& values, float life, T fallback) {
    if (values.size() < 2)
        return values.empty() ? fallback : values.front();
    const float place = Clamp01(life) * static_cast<float>(values.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), values.size() - 2);
    return Lerp(values[index], values[index + 1], place - static_cast<float>(index));
}

// The mean length of the two axes: scales of 2 and 4 give 3.
float ScaleOf(const Matrix& transform) {
    return (glm::length(Vec2(transform[0])) + glm::length(Vec2(transform[1]))) / 2;
}

// Applies rotation and scale but leaves out the position, as suits directions and offsets.
Vec2 Turned(const Matrix& transform, Vec2 vector) {
    return Vec2(transform[0]) * vector.x + Vec2(transform[1]) * vector.y;
}

// How far a unit of starting speed, and a unit of steady acceleration, carry a particle against the drag.
struct Flight {
    // Solves the motion exactly, so the result does not depend on the frame rate. With drag 2 and
    // age 1, speedLeft is 0.135, coasted 0.432 and fallen 0.284, against 1, 1 and 0.5 without
    // drag. Very small drags count as none, because the divisions would lose precision.
    Flight(float drag, float age) {
        constexpr float LeastDrag = 0.01f;
        const bool dragged = drag > LeastDrag;
        speedLeft = dragged ? std::exp(-drag * age) : 1;
        coasted = dragged ? (1 - speedLeft) / drag : age;
        fallen = dragged ? (age - coasted) / drag : age * age / 2;
    }

    float speedLeft;
    float coasted;
    float fallen;
};

} // namespace

// A system that is still emitting carries on undisturbed; one that has stopped or run out starts
// again. Particles from the earlier run live on beside the new ones.
void ParticleSystem::Play(Children children) {
    for (const Handle<ParticleSystem>& system : Family(children)) {
        const bool emitting = system->m_playedAt && !system->m_stoppedAt && system->Clock() <= system->EmissionEnd();
        if (system->IsLive() && !emitting)
            system->Restart();
    }
}

void ParticleSystem::Stop(Children children) {
    for (const Handle<ParticleSystem>& system : Family(children))
        system->Halt();
}

void ParticleSystem::Clear(Children children) {
    for (const Handle<ParticleSystem>& system : Family(children)) {
        system->m_particles.clear();
        // A stopped system has nothing more to show once its particles are gone, so it counts as
        // not playing.
        if (system->m_stoppedAt)
            system->m_playedAt.reset();
        // What is due at the very moment of Play is not out yet.
        if (system->m_playedAt && system->Clock() > 0)
            system->m_emittedUntil = system->Clock();
    }
}

// Also true during the delay, when the clock is negative. StartLifetime() is added for the
// particles born at the very end.
bool ParticleSystem::IsPlaying() const {
    return m_playedAt && Clock() < EmissionEnd() + StartLifetime();
}

void ParticleSystem::SetEmissionEnabled(bool enabled) {
    m_emission = enabled;
    OnFieldsChanged();
}

void ParticleSystem::OnFieldsChanged() {
    if (m_emission == m_wasEmitting)
        return;
    // Must run before m_wasEmitting changes, since CatchUp goes by it. Emission switched off at
    // 2.0 after a draw at 1.9 still yields the births between the two.
    CatchUp();
    m_wasEmitting = m_emission;
}

void ParticleSystem::ScaleBy(float factor) {
    for (FloatRange* range : {&m_settings.size, &m_settings.speed})
        *range = {range->min * factor, range->max * factor};
    m_settings.radius *= factor;
}

int ParticleSystem::ParticleCount() {
    // Nothing may have been drawn for a while, so the dead are removed and the due births made
    // before counting.
    CatchUp();
    return Count(m_particles);
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    m_settings.Describe(fields);
    fields("emission", m_emission);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    m_wasEmitting = m_emission;
    if (m_settings.playOnEnable)
        Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_playedAt.reset();
    m_particles.clear();
}

std::vector<Handle<ParticleSystem>> ParticleSystem::Family(Children children) {
    if (children == Children::Skip)
        return {this};
    return Owner().GetAllInChildren<ParticleSystem>();
}

// A prewarmed system is started in the past: with a delay of 1 and a StartLifetime() of 3 it
// begins 4 seconds ago, so its clock reads 3 at once and the next CatchUp fills in the particles.
void ParticleSystem::Restart() {
    const bool prewarmed = m_settings.loop && m_settings.prewarm;
    m_playedAt = Time::Now() - (prewarmed ? m_settings.delay + StartLifetime() : 0);
    m_stoppedAt.reset();
    m_emittedUntil = BeforeStart;
    m_random.SetSeed(static_cast<int>(Singletons::Get<Shared>().seeds.Next()));
    m_fanPlace = m_random.Value();
}

// Stopped during the delay with no particles out, the system is as if never played. Otherwise the
// moment is noted, and births due up to it can still be made by the next CatchUp.
void ParticleSystem::Halt() {
    if (!m_playedAt || m_stoppedAt)
        return;
    if (Clock() <= 0 && m_particles.empty())
        m_playedAt.reset();
    else
        m_stoppedAt = Clock();
}

// Seconds since emission began, negative during the delay: played at 10 with a delay of 2, it
// reads 1 at 13. It means something only while m_playedAt is set, which callers check first.
float ParticleSystem::Clock() const {
    return Time::Now() - m_playedAt.value_or(0) - m_settings.delay;
}

float ParticleSystem::EmissionEnd() const {
    float end = m_settings.loop ? Never : m_settings.rate > 0 ? m_settings.duration : 0;
    for (const ParticleBurst& burst : m_settings.bursts)
        end = std::max(end, burst.time);
    return std::min(end, m_stoppedAt.value_or(Never));
}

void ParticleSystem::CatchUp() {
    const float now = Time::Now();
    // The dead go first, so that they do not take up room under maxParticles.
    std::erase_if(m_particles, [now](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    // A second call in the same frame ends here, and so does a call during the delay.
    if (!m_playedAt || Clock() <= m_emittedUntil)
        return;

    const float clock = Clock();
    const float gap = clock - m_emittedUntil;
    const Vec2 position = Owner().Position();
    // At the first catch-up after a Restart, m_lastPosition may stem from an earlier run and is
    // not used.
    const bool knowsPath = m_emittedUntil > BeforeStart && gap < LongestKnownPath;
    const Vec2 pathBack = knowsPath ? m_lastPosition - position : Vec2(0);
    if (m_wasEmitting) {
        // Births so long ago that their particles would be dead by now are skipped, which keeps a
        // long pause cheap.
        const float from = std::max(m_emittedUntil, clock - StartLifetime());
        // Spreads the births along the way the object moved. If it went 10 units right during the
        // gap, a particle born halfway through it starts 5 units back to the left.
        for (const float birth : BirthsBetween(from, std::min(clock, EmissionEnd())))
            Emit(clock - birth, pathBack * (clock - birth) / gap);
    }
    // Moves on even while emission is off, so switching it on does not release what was missed.
    m_emittedUntil = clock;
    m_lastPosition = position;
}

// The span excludes from and includes to, so successive calls neither repeat nor lose a birth. The
// bursts come before the steady stream in the list and thus get the first places under
// maxParticles.
std::vector<float> ParticleSystem::BirthsBetween(float from, float to) const {
    std::vector<float> births;
    if (to <= from)
        return births;
    const auto add = [&](float time, int count) {
        if (time > from && time <= to)
            births.insert(births.end(), Clamp(count, 0, std::max(m_settings.maxParticles, 0)), time);
    };
    const auto stepsIn = [](float time, float step) { return static_cast<int64_t>(std::max(time, 0.0f) / step); };

    const float round = std::max(m_settings.duration, ShortestRound);
    const int64_t lastRound = m_settings.loop ? stepsIn(to, round) : 0;
    for (int64_t i = m_settings.loop ? stepsIn(from, round) : 0; i <= lastRound; ++i) {
        const float start = static_cast<float>(i) * round;
        add(start, m_settings.burst);
        for (const ParticleBurst& burst : m_settings.bursts)
            add(start + burst.time, burst.count);
    }
    if (m_settings.rate > 0) {
        const float interval = 1 / m_settings.rate;
        const float end = m_settings.loop ? to : std::min(to, m_settings.duration);
        // Times are multiples of the interval, so no error builds up. The loop starts and ends a
        // little wide and add filters: at a rate of 10, from 0.25 to 0.45, it tries 0.2, 0.3, 0.4
        // and 0.5 and keeps 0.3 and 0.4.
        for (int64_t i = stepsIn(from, interval); i <= stepsIn(end, interval) + 1; ++i) {
            const float time = static_cast<float>(i) * interval;
            add(time, time <= end ? 1 : 0);
        }
    }
    return births;
}

void ParticleSystem::Emit(float age, Vec2 travel) {
    const ParticleSettings& settings = m_settings;
    const float lifetime = settings.lifetime.Pick(m_random);
    // The lifetime is drawn before this test because a short-lived particle may have died between
    // its birth and now.
    if (age >= lifetime || Count(m_particles) >= settings.maxParticles)
        return;

    m_fanPlace = Repeat(m_fanPlace + FanStep, 1);
    // A place of 0.5 is the middle of the fan. With direction 90 and spread 60, a place of 0.75
    // gives 105 degrees.
    const Vec2 heading = Heading((settings.direction + settings.spread * (m_fanPlace - 0.5f)) * DegreesToRadians);
    Particle& particle = m_particles.emplace_back();
    particle.birth = Time::Now() - age;
    particle.lifetime = lifetime;
    particle.anchor = Vec2(Owner().Position()) + travel;
    switch (settings.shape) {
    case EmitterShape::Point:
        break;
    case EmitterShape::Disc:
        // The root spreads particles evenly over the area: a quarter of them fall within half the
        // radius, which holds a quarter of the disc.
        particle.position = heading * settings.radius * std::sqrt(m_random.Value());
        break;
    case EmitterShape::Ring:
        particle.position = heading * settings.radius;
        break;
    case EmitterShape::Box:
        particle.position.x = settings.box.x * (m_random.Value() - 0.5f);
        particle.position.y = settings.box.y * (m_random.Value() - 0.5f);
        break;
    }
    particle.velocity = heading * settings.speed.Pick(m_random);
    particle.size = settings.size.Pick(m_random);
    particle.rotation = settings.rotation.Pick(m_random) * DegreesToRadians;
    particle.spin = settings.spin.Pick(m_random) * DegreesToRadians;
    particle.tumble = settings.tumble.Pick(m_random) * 2 * Pi;
    // Shared by sway and tumble, so that particles do not move in unison.
    particle.phase = m_random.Value() * 2 * Pi;
    if (!settings.colors.empty())
        particle.color = settings.colors[m_random.Range(0, Count(settings.colors))];
    particle.sprite = m_random.Range(0, Count(settings.sprites));
}

Matrix ParticleSystem::EmitterToWorld() const {
    Matrix transform = Owner().LocalToWorld();
    // Unit axes keep the rotation and the position but drop the scale.
    if (!m_settings.followScale) {
        transform[0] = Normalized(transform[0]);
        transform[1] = Normalized(transform[1]);
    }
    return transform;
}

// No bounds are given in world space, where particles stay behind at places the object has left.
// Otherwise the greatest distances are added up as if all pointed one way: radius 10, speed 100
// and gravity 50 over 2 seconds without drag, at size 32, give 10 + 200 + 100 + 64 = 374.
std::optional<Rect> ParticleSystem::WorldBounds() {
    if (m_settings.worldSpace)
        return std::nullopt;
    const ParticleSettings& settings = m_settings;
    const float speed = std::max(std::abs(settings.speed.min), std::abs(settings.speed.max));
    const Flight flight(settings.drag, StartLifetime());
    float growth = 1;
    for (const float factor : settings.sizeOverLife)
        growth = std::max(growth, factor);
    // Twice the width leaves room for tall sprites and pivots at their edge.
    const float reach = settings.radius + glm::length(settings.box) / 2 + speed * (flight.coasted + settings.stretch) +
                        std::abs(settings.gravity) * flight.fallen + 2 * settings.sway +
                        2 * settings.size.Largest() * growth;
    return TransformedBox(EmitterToWorld(), Rect::FromCorners(Vec2(-reach), Vec2(reach)));
}

void ParticleSystem::Draw(DrawList& list) {
    CatchUp();
    const Matrix toWorld = EmitterToWorld();
    // The corners are worked out in world coordinates, so the list must not transform them again.
    list.SetTransform(Matrix(1));
    for (const Particle& particle : m_particles)
        DrawParticle(list, particle, toWorld);
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle, const Matrix& toWorld) const {
    const ParticleSettings& settings = m_settings;
    const float age = Time::Now() - particle.birth;
    const float life = age / particle.lifetime;
    const float scale = ScaleOf(toWorld);

    // Gravity and sway act in the world, however the object is turned.
    const Flight flight(settings.drag, age);
    const Vec2 launch = Turned(toWorld, particle.velocity);
    const Vec2 pull(0, -settings.gravity * scale);
    // Subtracting the sine at birth makes the sway start at zero, so the particle appears where it
    // was emitted. The difference can reach 2, hence the doubled sway in WorldBounds.
    const float sway = std::sin(particle.phase + age * SwayRadiansPerSecond) - std::sin(particle.phase);
    const Vec2 center = (settings.worldSpace ? particle.anchor : Vec2(toWorld[3])) +
                        Turned(toWorld, particle.position) + launch * flight.coasted + pull * flight.fallen +
                        Vec2(sway * settings.sway * scale, 0);

    // The index was drawn at birth, so it is checked against the list as it is now. An empty list
    // or an empty slot falls back on the soft dot.
    const bool hasSprite = particle.sprite < Count(settings.sprites) && settings.sprites[particle.sprite];
    const Sprite& sprite = hasSprite ? *settings.sprites[particle.sprite] : Singletons::Get<Shared>().SoftDot();
    const float width = particle.size * OverLife(settings.sizeOverLife, life, 1.0f) * scale;
    // A sprite of 64 by 32 drawn 32 wide becomes 16 high. The lower limit of 1 avoids a division
    // by zero.
    Vec2 size(width, width * sprite.Size().y / std::max(sprite.Size().x, 1.0f));
    if (particle.tumble != 0)
        size.y *= std::cos(particle.phase + particle.tumble * age);

    Vec2 facing(toWorld[0]);
    if (settings.alignToVelocity) {
        // The present velocity without the sway: what drag has left of the launch, plus what
        // gravity has added. At 200 units a second a stretch of 0.1 lengthens the sprite by 20.
        facing = launch * flight.speedLeft + pull * flight.coasted;
        size.x += glm::length(facing) * settings.stretch;
    }
    const Vec2 right = Heading(std::atan2(facing.y, facing.x) + particle.rotation + particle.spin * age);
    const Vec2 up(-right.y, right.x);

    Color color = particle.color * OverLife(settings.colorOverLife, life, Color::White());
    color.a *= OverLife(settings.alphaOverLife, life, 1.0f);
    const PackedColor packed = settings.additive ? PackAdditive(color) : Pack(color);
    // Takes x and y as 0 or 1 for the sides of the sprite's content. Offsets are measured from the
    // pivot, so the pivot lies on the centre and the sprite turns about it.
    const auto corner = [&](float x, float y) {
        const Vec2 across = sprite.Content().Min() + sprite.Content().Size() * Vec2(x, y);
        const Vec2 offset = (across - sprite.Pivot()) * size;
        return Vertex{center + right * offset.x + up * offset.y, sprite.Uv().Min() + sprite.Uv().Size() * Vec2(x, y),
                      packed, 0, Vec4(across, 0, 0)};
    };
    list.AddQuad(sprite.GetTexture().get(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

} // namespace engine
