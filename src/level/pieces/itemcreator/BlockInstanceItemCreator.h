/*
 * Declares a board piece that adds one flying sprite, with its own remembered order, to what
 * BlockInstance draws.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceItemCreator : public BlockInstance {
public:
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void Describe(engine::Fields& fields) override;

    Sprite flyItem;
    // The kinds that it hands out.
    std::array<board::TBlockColor, 6> containColors{board::TBlockColor::Block1, board::TBlockColor::Block2,
                                                    board::TBlockColor::Block3, board::TBlockColor::Block4,
                                                    board::TBlockColor::Block5, board::TBlockColor::Block6};

private:
    // Order that flyItem had at Init, kept so that repeated SetDepth calls don't add 5 again and
    // again.
    int flyItemDepth = 0;
};

} // namespace level
