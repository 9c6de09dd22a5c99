/*
 * Declares a BlockInstanceNormal variant with a number layer and a light in front of it.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstancePlane : public BlockInstanceNormal {
public:
    void Reset() override;
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void SetBlockMaskMode(bool masked) override;
    void Describe(engine::Fields& fields) override;

    Sprite hp;
    // Hidden by Reset and drawn one step above hp.
    Sprite light;
};

} // namespace level
