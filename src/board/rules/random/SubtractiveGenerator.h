#pragma once

#include <array>

namespace board {

// Knuth's subtractive generator. Tutorial boards and recorded plays depend on its exact sequence for every seed,
// including those whose state wraps around.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(int seed);

    // From 0 up to but not including the largest int.
    int Next();
    // From `min` up to but not including `max`; equal bounds still draw, and give that value.
    int Next(int min, int max);

private:
    static constexpr int Lag = 55;

    // Entry 0 is not used.
    std::array<int, Lag + 1> m_state{};
    int m_next = 0;
    int m_nextPartner = 21;
};

} // namespace board
