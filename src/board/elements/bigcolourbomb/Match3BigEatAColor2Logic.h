#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

struct BigEatAColor2Block : BaseExtBlock {
    // Still to be matched.
    std::vector<TBlockColor> colors;
    // All that it started with, and whether each is still there.
    std::vector<TBlockColor> originColors;
    std::vector<bool> exist;
    // The entry struck off last, counted from 1. The view zeroes it once shown.
    int lastRemove = 0;
};

// The big colour bomb: 2 x 2, with a list of colours that matches next to it strike off. When the list is empty it
// eats the whole board.
class Match3BigEatAColor2Logic : public Match3BaseBlockLogic<BigEatAColor2Block> {
public:
    using Match3BaseBlockLogic::Match3BaseBlockLogic;

    void OnClearThingsAroundHit(Position pos, Position eatPos, TBlockColor color) override;
    // The hammer strikes off a colour at random.
    void OnHit(Position pos, bool isSpecial) override;
    // Fires those that are ready. While it returns true the rest of the frame has to wait.
    bool OnDelayProcess() override;

private:
    void InitConfig() override;
    void InitDatas() override;
    void InitBlock() override;
    void InitBlockInstance() override { ShowRecords(); }

    static void MarkStruck(BigEatAColor2Block& data, TBlockColor color);
    void AfterStrike(BigEatAColor2Block& data);
    void Fire(Position pos);
    void ShowRays(Position pos, const std::vector<Position>& targets);
    void EndFire(Position pos);

    std::vector<Position> m_delayBigEatAColor2;
    // How many are going off.
    int eating = 0;
};

} // namespace board
