/*
 * Keeps the account by which the refill is told yes or no for one kind of piece. The constructor
 * fixes the lifetime limit, AddInitNum enters the pieces of the opening board, OnStepChange raises
 * the allowance as moves pass, and Create checks the account and books the piece in one go.
 * Without a configuration Create refuses.
 */
#include "board/rules/gravity/BlockCreateState.h"

#include "board/data/StageData.h"

namespace board {

BlockCreateState::BlockCreateState(const StageData& stageData, TCreateConfigIndex index, TBlockColor color,
                                   int limitMul) {
    if (!stageData.HasCreateConfigs(index))
        return;
    createConfig = stageData.CreateConfigs.at(engine::ToInt(index));
    // An explicit maximum takes precedence over a limit by targets. With neither, the lifetime
    // count is not limited.
    if (createConfig->LimitMax > 0) {
        m_colleCountLimit = true;
        m_totalCount = createConfig->LimitMax;
    } else if (createConfig->LimitByCollect) {
        SetCollectCountLimit(stageData, color, limitMul);
    }
}

void BlockCreateState::SetCollectCountLimit(const StageData& stageData, TBlockColor color, int limitMul) {
    m_colleCountLimit = true;
    for (const CollectData& target : stageData.CollectTargets) {
        // Several targets of the same kind add up: a factor of 2 with targets of 10 and 5 gives
        // 30. When no target names the kind, the limit is 0 and Create refuses from the start.
        if (target.BlockColor == color)
            m_totalCount += int64_t{limitMul} * target.CollectCount;
    }
}

BlockCreateState BlockCreateState::WithoutLimit() const {
    // Starting from a default object leaves the limit off and its count at zero, so just the
    // public state is copied.
    BlockCreateState copy;
    copy.createConfig = createConfig;
    copy.currentNum = currentNum;
    copy.currentStep = currentStep;
    copy.canCreateNum = canCreateNum;
    return copy;
}

bool BlockCreateState::Create() {
    if (!createConfig || (m_colleCountLimit && m_createdCount >= m_totalCount))
        return false;
    // Below the minimum a piece is free. With a minimum of 2 and a maximum of 5, the pieces dealt
    // at 2, 3 and 4 on the board use up allowance, and at 5 the answer is no.
    if (currentNum >= createConfig->Min) {
        if (currentNum >= createConfig->Max || canCreateNum <= 0)
            return false;
        --canCreateNum;
    }
    ++currentNum;
    ++m_createdCount;
    return true;
}

void BlockCreateState::OnStepChange() {
    if (!createConfig)
        return;
    ++currentStep;
    // Levels use a spacing of -1 to say never.
    const int64_t period = int64_t{createConfig->Space} + 1;
    // A spacing of 2 gives a period of 3, so the allowance rises on every third move, and what was
    // not used carries over. The test for 0 also prevents a division by zero.
    if (period != 0 && currentStep % period == 0) {
        currentStep = 0;
        canCreateNum += createConfig->Num;
    }
}

void BlockCreateState::AddInitNum() {
    ++currentNum;
    ++m_createdCount;
}

} // namespace board
