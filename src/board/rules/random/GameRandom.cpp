/*
 * Adds a name, a seed and a draw count to SubtractiveGenerator, and picks between the level's and
 * the tutorial's source.
 */
#include "board/rules/random/GameRandom.h"

#include "board/BoardContext.h"

namespace board {

GameRandom::GameRandom(std::string name) : GameRandom(std::move(name), BoardContext::Instance().NewSeed()) {}

GameRandom::GameRandom(std::string name, int aSeed) : m_seed(aSeed), m_name(std::move(name)), m_rand(aSeed) {}

int GameRandom::Next() {
    ++count;
    return m_rand.Next();
}

int GameRandom::Next(int aMin, int aMax) {
    ++count;
    return m_rand.Next(aMin, aMax);
}

void GameRandom::SetSeed(int seed) {
    m_seed = seed;
    // A new generator restarts the sequence, so the same seed gives the same draws again. The
    // count runs on.
    m_rand = SubtractiveGenerator(seed);
}

void GameRandom::DeepCopy(const GameRandom& copy) {
    m_seed = copy.m_seed;
    count = copy.count;
}

GameRandom& ChooseSource(GameRandom& level, GameRandom* tutorial) {
    return tutorial && BoardContext::Instance().HasFtue() ? *tutorial : level;
}

} // namespace board
