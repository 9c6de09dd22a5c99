#pragma once

#include "board/model/LogicBlock.h"

#include <deque>
#include <memory>
#include <vector>

namespace board {

// The match through one cell, its origin, and the special that it makes.
struct MatchResult {
    // Starts afresh, keeping the memory of the lists.
    void Init(Position pos);

    bool isUsed = false;
    bool matched = false;
    // Makes a bomb, and there is a place for it.
    bool genBomb = false;
    // The origin is to be tested again after eating, because it was caged or the match held planes.
    bool secondCheck = false;
    int genHp = LogicBlock::KeepHp;
    TBlockColor genColor = TBlockColor::None;
    TSpecialBlock genSpecial = TSpecialBlock::Normal;
    Position posToGenSpecial = Position::UnAvailablePos;
    // The origin first. Eating the match takes the special's cell out.
    std::vector<Position> eatPos;
    std::vector<Position> randboxEat;
    std::vector<Position> honeyCreatorEat;
};

// Lends out match results, so that the many searches of a frame allocate nothing.
class MatchResult_Pool {
public:
    struct HandBack {
        void operator()(MatchResult* result) const { Free(*result); }
    };

    using Loan = std::unique_ptr<MatchResult, HandBack>;

    static constexpr int MAX = 5;

    static MatchResult_Pool& Instance();

    // The pool grows when all of its results are out.
    Loan Get(Position pos);
    size_t Size() const { return m_MatchResults.size(); }

private:
    static void Free(MatchResult& matchResult) { matchResult.isUsed = false; }
    MatchResult& FindUnused();

    // Growing must not move the results that are out.
    std::deque<MatchResult> m_MatchResults{MAX};
    size_t currentIndex = 0;
};

// A result that goes back to the pool when its last reader lets go of it.
using PooledMatch = MatchResult_Pool::Loan;

} // namespace board
