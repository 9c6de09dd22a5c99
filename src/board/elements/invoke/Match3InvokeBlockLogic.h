#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

struct InvokeBlockRuntime : BaseExtBlock {
    bool hittable = false;
};

// Blocks that wake in turns, about a third at a time. One hit clears a block that is awake; the others take none.
class Match3InvokeBlockLogic : public Match3UniformHitLogic<InvokeBlockRuntime> {
public:
    using Match3UniformHitLogic::Match3UniformHitLogic;

    void OnInit() override;
    void OnDropEndStepChange() override { delayInvokeBlock = true; }
    // True when the end of a move was waiting.
    bool OnDelayProcess() override;
    bool Hit(int dataId, int times) override;

private:
    // What the view is told with "round".
    enum class Round { Asleep, Awake, AboutToSleep };

    void InitConfig() override;
    void ReleaseBlock(int dataId) override;
    void ChangeInvoke();
    void ChangeActiveSet();
    void SetActive(int dataId, bool active);
    void ShowRound(int dataId, Round round);

    // The moves for which the same blocks stay awake, and those since the set last changed.
    static constexpr int stayRound = 2;
    int stayRoundRuntime = 1;
    int LastValidBlockNum = 0;
    // The latest hit cleared a block.
    bool hitted = false;
    std::vector<int> unCovered;
    bool delayInvokeBlock = false;
};

} // namespace board
