/*
 * Links the particle settings to their authored data. The Describe methods hand over the fields by
 * name, while a FloatRange reads itself from a number or a pair and later yields a value for each
 * particle.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/scene/Fields.h"
#include "engine/util/Random.h"

#include <nlohmann/json.hpp>

namespace engine {

// Uses up one random value even when both ends are equal. For [10, 20] a value of 0.25 gives 12.5.
float FloatRange::Pick(Random& random) const {
    return LerpUnclamped(min, max, random.Value());
}

void FloatRange::Read(const Json& json, FieldReader& reader) {
    Vec2 ends;
    // A plain 5 becomes the range [5, 5].
    if (json.is_number())
        ends = Vec2(json.get<float>());
    else
        ReadValue(ends, json, reader);
    *this = {ends.x, ends.y};
}

void ParticleBurst::Describe(Fields& fields) {
    fields("time", time);
    fields("count", count);
}

// The names are the keys of the authored data, so renaming one cuts it off from what is already
// written. ParticleSystem adds "emission" and the fields of Renderer to the same set.
void ParticleSettings::Describe(Fields& fields) {
    fields("delay", delay);
    fields("duration", duration);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("playOnEnable", playOnEnable);
    fields("burst", burst);
    fields("bursts", bursts);
    fields("rate", rate);
    fields("maxParticles", maxParticles);
    fields("shape", shape);
    fields("radius", radius);
    fields("box", box);
    fields("direction", direction);
    fields("spread", spread);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sway", sway);
    fields("worldSpace", worldSpace);
    fields("followScale", followScale);
    fields("sprites", sprites);
    fields("colors", colors);
    fields("additive", additive);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("tumble", tumble);
    fields("alignToVelocity", alignToVelocity);
    fields("stretch", stretch);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
    fields("colorOverLife", colorOverLife);
}

} // namespace engine
