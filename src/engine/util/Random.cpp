/*
 * Scrambles a counter into random bits and shapes them into ranges, seeds and identifiers.
 */
#include "engine/util/Random.h"

#include "engine/util/Singletons.h"

#include <fmt/format.h>

#include <random>

namespace engine {

namespace {

struct SeedSequence {
    Random generator{static_cast<int>(std::random_device()())};
    bool fixed = false;
};

// Made on first use with a seed from the sequence, so SetSeedSequence must come earlier to decide
// it.
struct GlobalGenerator {
    Random generator{Random::NewSeed()};
};

} // namespace

Random& Random::Global() {
    return Singletons::Get<GlobalGenerator>().generator;
}

int Random::NewSeed() {
    return static_cast<int>(Singletons::Get<SeedSequence>().generator.Next() >> 1);
}

void Random::SetSeedSequence(uint32_t seed) {
    Singletons::Get<SeedSequence>() = {Random(static_cast<int>(seed)), true};
}

std::string Random::NewGuid() {
    SeedSequence& sequence = Singletons::Get<SeedSequence>();
    std::array<uint32_t, 4> words{};
    // A fixed sequence draws from the generator that also supplies NewSeed, so each identifier
    // shifts the seeds that follow.
    for (uint32_t& word : words)
        word = sequence.fixed ? sequence.generator.Next() : std::random_device()();
    // The literal 4 and a fourth group between 8000 and bfff mark a version 4 UUID.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xFFF,
                       words[2] >> 18 | 0x8000, words[2] & 0xFFFF, words[3]);
}

uint32_t Random::Next() {
    // A counter, scrambled: every seed is as good as any other.
    uint32_t bits = m_state += 0x9E3779B9;
    bits = (bits ^ bits >> 16) * 0x21F0AAAD;
    bits = (bits ^ bits >> 15) * 0x735A2D97;
    return bits ^ bits >> 15;
}

int Random::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    // 64 bits hold the product. With bounds 0 and 6, a draw of 2^30 out of 2^31 gives 3.
    return static_cast<int>(min + span * (Next() >> 1) / (int64_t{1} << 31));
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, static_cast<float>(Next() >> 8) / 0xFFFFFF);
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // The square root spreads points evenly over the area, as half the radius encloses only a
    // quarter of it.
    const float radius = std::sqrt(Value());
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
}

} // namespace engine
