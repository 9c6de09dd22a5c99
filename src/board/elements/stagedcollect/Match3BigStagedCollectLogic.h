#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

#include <array>

namespace board {

struct BigStagedCollectRuntime : BaseExtBlock {
    static constexpr int FullHp = 6;

    // True when the hit freed a stage's piece.
    bool Hit();
    // False after a move in which it was hit.
    bool IncreaseHp();

    int hp = FullHp;
    // Whether each stage still holds its piece; the first goes first.
    std::array<bool, 3> collectBlockState{true, true, true};
    bool isHitted = false;
};

// Two cells high, with three pieces behind a stage each. One hit cracks a stage and the next frees its piece; a move
// without a hit lets a stage grow back, empty if its piece has gone.
class Match3BigStagedCollectLogic : public Match3UniformHitLogic<BigStagedCollectRuntime> {
public:
    using Match3UniformHitLogic::Match3UniformHitLogic;

    void OnDropEndStepChange() override { NotGrow = true; }
    // True when the end of a move was waiting.
    bool OnDelayProcess() override;

private:
    void InitConfig() override;
    void SpecialHit(Position pos) override;
    void IncreaseHp();

    // A move has ended and its regrowth is still due.
    bool NotGrow = false;
};

} // namespace board
