#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

// A pile of chips. Every hit takes one off and collects it.
class Match3ChipsLogic : public Match3UniformHitLogic<BaseExtBlock> {
public:
    using Match3UniformHitLogic::Match3UniformHitLogic;

private:
    void InitConfig() override;
    void SpecialHit(Position pos) override;
};

} // namespace board
