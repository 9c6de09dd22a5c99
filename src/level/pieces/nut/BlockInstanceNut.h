/*
 * Declares a piece with one sprite layer beyond those of the base.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceNut : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void SetDepth(int depth) override;
    void SetBlockMaskMode(bool masked) override;
    void Describe(engine::Fields& fields) override;

    // Drawn at depth + 6, with a sprite numbered by Hp.
    Sprite hp;
};

} // namespace level
