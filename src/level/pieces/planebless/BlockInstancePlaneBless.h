/*
 * Declares a BlockInstanceNormal variant with an overlay for each of two Hp values.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstancePlaneBless : public BlockInstanceNormal {
public:
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void SetDepth(int depth) override;
    void SetBlockMaskMode(bool masked) override;
    void Describe(engine::Fields& fields) override;

    // Visible at exactly Hp 2, as hp3 is at exactly Hp 3.
    Sprite hp2;
    Sprite hp3;
};

} // namespace level
