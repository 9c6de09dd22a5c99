#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

struct StatueRuntime : BaseExtBlock {
    // The quarters still covered.
    int hp = 4;
};

// A 2 x 2 statue that is cleared a quarter at a time: one quarter for a match or a bomb, and every quarter that a
// plane or a bottle's shot touches.
class Match3StatueLogic : public Match3BaseBlockLogic<StatueRuntime> {
public:
    using Match3BaseBlockLogic::Match3BaseBlockLogic;

    void OnHit(Position pos, bool isSpecial) override { SpecialHit(pos, isSpecial); }
    void OnClearThingsAroundHit(Position pos) override { SpecialHit(pos, true); }
    void OnBottleHit(Position pos) override { SpecialHit(pos, false); }

private:
    void InitConfig() override;
    void InitDatas() override;
    void InitBlock() override;
    void CreateBlock(Position pos) override;
    void SpecialHit(Position pos, bool oneClearByStep);
};

} // namespace board
