#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

// A piece that gives moves back, with their count in one or two digits.
class BlockInstanceStep : public BlockInstanceNormal {
public:
    void RefreshBlock(GameBlock& block) override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    void SetBlockMaskMode(bool masked) override;
    void Describe(engine::Fields& fields) override;

    Sprite hp_1;
    Sprite hp_10;
    Sprite hp_01;

private:
    int hp_view = -100;
    int depth = 0;
};

} // namespace level
