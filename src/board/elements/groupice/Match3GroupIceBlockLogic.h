#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

struct GroupIceBlockRuntime : BaseExtBlock {
    int iceNum = 4;
    bool loseAllIce = false;
};

// A block with ice on its four neighbours. Each of those that breaks hits it once; only then can it be hit itself.
class Match3GroupIceBlockLogic : public Match3UniformHitLogic<GroupIceBlockRuntime> {
public:
    using Match3UniformHitLogic::Match3UniformHitLogic;

    void OnInit() override;
    // The ice on a cell of a ring has broken.
    void DelGroupIceData(Position pos);

private:
    void InitConfig() override;
    void CreateBlock(Position pos) override;
    void ReleaseBlock(int dataId) override;
    void SpecialHit(Position pos) override;
    void MarkRing(Position pos, bool iced);
};

} // namespace board
