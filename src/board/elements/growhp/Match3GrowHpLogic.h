#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

struct GrowHpRuntime : BaseExtBlock {
    // It has not been hit since the last move ended.
    bool canIncrease = false;
};

// A block of two hit points that heals at the end of any move that leaves it alone.
class Match3GrowHpLogic : public Match3UniformHitLogic<GrowHpRuntime> {
public:
    using Match3UniformHitLogic::Match3UniformHitLogic;

    void OnDropEndStepChange() override { m_isProcessGrowHP = true; }
    bool OnDelayProcess() override;
    bool Hit(int dataId, int times) override;

protected:
    static constexpr int FullHp = 2;

    // Heals the blocks that the last move left alone.
    virtual void IncreaseHp();

private:
    void InitConfig() override;
    void Clear();

    bool m_isProcessGrowHP = true;
};

// The same block as a level target.
class Match3GrowHpCollectLogic : public Match3GrowHpLogic {
public:
    using Match3GrowHpLogic::Match3GrowHpLogic;

private:
    void InitConfig() override;
};

} // namespace board
