/*
 * Declares a piece built from two sprite lists, one following Hp and one revealed by events.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceLink : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void RefreshBlock(GameBlock& block) override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    void BlockEvent(int value) override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> links;
    // Position in the list matters: it is both the sprite number and the Hp threshold.
    std::vector<Sprite> bodies;
};

} // namespace level
