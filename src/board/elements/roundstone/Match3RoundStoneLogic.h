#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

// A stone that only a special can crack. Any hit breaks a cracked one, and a bottle's shot breaks it outright.
class Match3RoundStoneLogic : public Match3BaseBlockLogic<BaseExtBlock> {
public:
    using Match3BaseBlockLogic::Match3BaseBlockLogic;

    void OnHit(Position pos, bool isSpecial) override { SpecialHit(pos, isSpecial); }
    void OnClearThingsAroundHit(Position pos) override { SpecialHit(pos, false); }
    void OnBottleHit(Position pos) override;

private:
    void InitConfig() override;
    void SpecialHit(Position pos, bool isSpecial);
};

} // namespace board
