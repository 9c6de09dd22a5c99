/*
 * Declares the view of a coloured piece that covers its colour while Hp is 2.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceHard : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void ShowRandomColorState(GameBlock& block, bool show) override;
};

} // namespace level
