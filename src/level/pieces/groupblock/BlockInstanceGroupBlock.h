/*
 * Declares the view of a fruit cake that is put together from separate sprites.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

// Fruit cakes of three flavours.
class BlockInstanceGroupBlock : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void RefreshBlock(GameBlock& block) override;
    void SetDepth(int depth) override;
    void BlockEvent(std::string_view trigger) override;
    void Describe(engine::Fields& fields) override;

    Sprite corner;
    Sprite fruit;
    // Wears the same image as fruit, one order above it.
    Sprite fruit_high;
    Sprite front;
};

} // namespace level
