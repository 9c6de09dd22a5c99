#pragma once

#include "board/model/Position.h"

#include <vector>

namespace board {

class Match3Logic;

// The cells whose piece has just been uncovered or replaced, waiting for level play to have them tested for matches.
class GameSpecialLayerPool {
public:
    // A queued cell. The time is never set.
    struct DelayProceedSpecialEat {
        Position pos;
        float time = 0;
    };

    explicit GameSpecialLayerPool(Match3Logic& logic) : m_logic(logic) {}

    void Init() { eatPos.clear(); }
    void Add(Position pos) { eatPos.push_back({pos}); }
    bool HasDelayProcess() const { return !eatPos.empty(); }
    // Tests the cells, newest first; those that this adds wait for the next call. False when there were none.
    bool OnDelayProcess();

private:
    Match3Logic& m_logic;
    std::vector<DelayProceedSpecialEat> eatPos;
};

} // namespace board
