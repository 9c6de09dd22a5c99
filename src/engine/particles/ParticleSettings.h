#pragma once

#include "engine/render/Sprite.h"
#include "engine/util/Enum.h"
#include "engine/util/Json.h"

namespace engine {

class FieldReader;
class Fields;
class Random;

// A value that each particle draws for itself. Authored as a number or as [min, max].
struct FloatRange {
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float low, float high) : min(low), max(high) {}

    float Largest() const { return std::max(min, max); }
    float Pick(Random& random) const;
    void Read(const Json& json, FieldReader& reader);

    float min;
    float max;
};

// Where particles start. They leave in the fan of directions; on a disc or ring that is outwards.
NAMED_ENUM(EmitterShape, Point, Disc, Ring, Box);

struct ParticleBurst {
    void Describe(Fields& fields);

    float time = 0;
    int count = 0;
};

// How a particle system looks; the members are its fields. Lengths are in units, times in seconds and angles in degrees
// anticlockwise from the right.
struct ParticleSettings {
    void Describe(Fields& fields);

    // Before the first particle.
    float delay = 0;
    // Of one round of emission.
    float duration = 1;
    bool loop = false;
    // Starts a looping system as if it had been running for long.
    bool prewarm = false;
    bool playOnEnable = true;
    // Particles at the start of each round, at later moments of it, and a second throughout.
    int burst = 0;
    std::vector<ParticleBurst> bursts;
    float rate = 0;
    int maxParticles = 300;

    EmitterShape shape = EmitterShape::Point;
    float radius = 0;
    Vec2 box{0};
    // The middle and the whole width of the fan of directions.
    float direction = 90;
    float spread = 360;

    FloatRange lifetime = 1;
    FloatRange speed = 0;
    // Downwards, in units a second squared.
    float gravity = 0;
    // Speed falls to about a third in 1 / drag seconds.
    float drag = 0;
    // From side to side, like a falling leaf.
    float sway = 0;
    // Particles stay where they were born when the object moves, which leaves a trail.
    bool worldSpace = false;
    // Whether the scale of the object and its parents applies.
    bool followScale = true;

    // Each particle takes one of the sprites and one of the colours. Without sprites it is a soft dot.
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<Color> colors;
    bool additive = false;
    // The width; the height follows from the sprite.
    FloatRange size = 32;
    FloatRange rotation = 0;
    // In degrees a second.
    FloatRange spin = 0;
    // Turns over so many times a second, like confetti.
    FloatRange tumble = 0;
    // Points the sprite's right side along its motion, longer by the way it goes in `stretch` seconds.
    bool alignToVelocity = false;
    float stretch = 0;

    // Factors at evenly spaced moments from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 0};
    std::vector<Color> colorOverLife;
};

} // namespace engine
