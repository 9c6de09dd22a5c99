#pragma once

#include "board/rules/random/SubtractiveGenerator.h"

#include <string>

namespace board {

// A named source of chance that can be replayed from its seed.
class GameRandom {
public:
    // With a fresh seed.
    explicit GameRandom(std::string name);
    GameRandom(std::string name, int aSeed);

    int Next();
    // The upper bound is excluded.
    int Next(int aMin, int aMax);

    const std::string& Name() const { return m_name; }
    int GetSeed() const { return m_seed; }
    void SetSeed(int seed);
    // Takes the other's seed and count, but not its place in the sequence.
    void DeepCopy(const GameRandom& copy);

    // Numbers drawn so far.
    int count = 0;
    // A switch for tracing where two runs part.
    bool debug = false;

private:
    int m_seed;
    std::string m_name;
    SubtractiveGenerator m_rand;
};

// The tutorial's source while a tutorial runs and the level has one, else the level's.
GameRandom& ChooseSource(GameRandom& level, GameRandom* tutorial);

// A raw draw brought below `range`. A range of 0 leaves it as it is.
constexpr int Remainder(int value, int range) {
    if (range == 0)
        return value;
    return range == -1 ? 0 : value % range;
}

} // namespace board
