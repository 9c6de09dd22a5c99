/*
 * Fills a table of 55 numbers from the seed, then draws by subtracting one entry from another and
 * storing the result back.
 */
#include "board/rules/random/SubtractiveGenerator.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace board {

namespace {

constexpr int Modulus = std::numeric_limits<int>::max();
constexpr int SeedBase = 161803398;
constexpr int SeedingStride = 21;
constexpr int MixingRounds = 4;
constexpr int MixingOffset = 30;

int WrappingDifference(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int LiftNegative(int value) {
    return value < 0 ? value + Modulus : value;
}

} // namespace

SubtractiveGenerator::SubtractiveGenerator(int seed) {
    // The smallest int has no positive counterpart, so the largest stands in. A seed and its
    // negative give the same sequence.
    const int magnitude = seed == std::numeric_limits<int>::min() ? Modulus : std::abs(seed);
    int previous = SeedBase - magnitude;
    int current = 1;
    m_state[Lag] = previous;
    for (int i = 1; i < Lag; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each slot from 1 to 54
        // once.
        const int slot = SeedingStride * i % Lag;
        m_state[slot] = current;
        current = LiftNegative(WrappingDifference(previous, current));
        previous = m_state[slot];
    }
    for (int round = 0; round < MixingRounds; ++round) {
        for (int i = 1; i <= Lag; ++i)
            m_state[i] = LiftNegative(WrappingDifference(m_state[i], m_state[1 + (i + MixingOffset) % Lag]));
    }
}

int SubtractiveGenerator::Next() {
    m_next = m_next % Lag + 1;
    m_nextPartner = m_nextPartner % Lag + 1;
    const int difference = WrappingDifference(m_state[m_next], m_state[m_nextPartner]);
    // Keeps the largest int out of the results, so that the sample below stays under 1.
    m_state[m_next] = difference == Modulus ? Modulus - 1 : LiftNegative(difference);
    return m_state[m_next];
}

int SubtractiveGenerator::Next(int min, int max) {
    const double sample = Next() * (1.0 / Modulus);
    // 64 bits, because the span between two ints can exceed an int.
    const int64_t span = int64_t{max} - min;
    return static_cast<int>(static_cast<int64_t>(sample * static_cast<double>(span)) + min);
}

} // namespace board
