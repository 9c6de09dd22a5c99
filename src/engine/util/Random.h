#pragma once

#include "engine/util/Math.h"

#include <cstdint>
#include <string>

namespace engine {

// A small generator whose whole state is its seed. The board has a generator of its own.
class Random {
public:
    explicit Random(int seed) { SetSeed(seed); }

    // The game's general-purpose generator. Drawing and sound never use it, so that they cannot change a run.
    static Random& Global();

    // A seed for another generator. The host decides the sequence: by chance in play, fixed in the harness.
    static int NewSeed();
    static void SetSeedSequence(uint32_t seed);

    // Lower case, with hyphens.
    static std::string NewGuid();

    int Seed() const { return static_cast<int>(m_state); }
    void SetSeed(int seed) { m_state = static_cast<uint32_t>(seed); }

    uint32_t Next();
    // The upper bound is excluded; equal bounds give that value.
    int Range(int min, int max);
    // Both bounds are included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    Vec2 InsideUnitCircle();

private:
    uint32_t m_state = 0;
};

} // namespace engine
