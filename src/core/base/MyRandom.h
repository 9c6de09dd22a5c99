#pragma once

#include "engine/util/Random.h"

namespace core {

// A sequence of the engine's generator that other draws cannot disturb.
class MyRandom {
public:
    MyRandom() : m_seed(engine::Random::Global().Seed()) {}
    explicit MyRandom(int seed) : m_seed(seed) { engine::Random::Global().SetSeed(seed); }

    int GetSeed() const { return m_seed; }
    void SetSeed(int seed) { m_seed = seed; }

    int Next() { return Draw(0, 10000); }
    // Both bounds are included.
    float Next(float min, float max) { return Draw(min, max); }
    // The upper bound is excluded.
    int Next(int min, int max) { return Draw(min, max); }
    int Range(int min, int max) { return Draw(min, max); }

private:
    template <class Number>
    Number Draw(Number min, Number max) {
        engine::Random& random = engine::Random::Global();
        random.SetSeed(m_seed);
        const Number value = random.Range(min, max);
        m_seed = random.Seed();
        return value;
    }

    int m_seed;
};

} // namespace core
