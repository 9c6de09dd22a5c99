/*
 * Declares a piece with a stack of stage sprites over a fixed base picture.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstancePlaneFactory : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void SetDepth(int depth) override;
    void Describe(engine::Fields& fields) override;

    // List order sets both the last digit of the sprite's name and the stacking.
    std::vector<Sprite> hp;
};

} // namespace level
