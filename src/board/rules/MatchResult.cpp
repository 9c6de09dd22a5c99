/*
 * Resets and lends pooled match results: Get takes a free one, Init marks it used and leaves it
 * unmatched, and the loan clears that mark when it ends.
 */
#include "board/rules/MatchResult.h"

#include "engine/util/Singletons.h"

namespace board {

void MatchResult::Init(Position pos) {
    isUsed = true;
    matched = false;
    genBomb = false;
    secondCheck = false;
    genHp = LogicBlock::KeepHp;
    genColor = TBlockColor::None;
    genSpecial = TSpecialBlock::Normal;
    posToGenSpecial = Position::UnAvailablePos;
    eatPos.assign(1, pos);
    randboxEat.clear();
    honeyCreatorEat.clear();
}

MatchResult_Pool& MatchResult_Pool::Instance() {
    return engine::Singletons::Get<MatchResult_Pool>();
}

PooledMatch MatchResult_Pool::Get(Position pos) {
    MatchResult& result = FindUnused();
    result.Init(pos);
    return PooledMatch(&result);
}

MatchResult& MatchResult_Pool::FindUnused() {
    const size_t count = m_MatchResults.size();
    for (size_t i = 0; i < count; ++i) {
        // The search resumes after the slot lent last and wraps round: with 5 slots and
        // currentIndex at 4 it tries 4, 0, 1, 2, 3.
        const size_t index = (currentIndex + i) % count;
        if (!m_MatchResults[index].isUsed) {
            currentIndex = (index + 1) % count;
            return m_MatchResults[index];
        }
    }
    return m_MatchResults.emplace_back();
}

} // namespace board
