/*
 * Declares a piece that finds its sprites itself instead of listing them as fields.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceBigStagedCollect : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    void Describe(engine::Fields& fields) override;

    engine::NodeHandle rotate;

private:
    std::vector<Sprite> _sprites;
    // Runs parallel to _sprites: entry i is the starting order of sprite i.
    std::vector<int> _spriteDepth;
};

} // namespace level
