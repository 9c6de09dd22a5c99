/*
 * Declares the view of a collect board that fills in four steps and can carry a number.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

// Collect boards, upright or lying.
class BlockInstanceCollectBoard : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void SetDepth(int depth) override;
    void BlockEvent(int value) override;
    void PlayAnim(std::string_view /*trigger*/) override {}
    void Describe(engine::Fields& fields) override;

    engine::NodeHandle rotate;
    engine::NodeHandle offset;
    engine::Handle<core::NumberDrawerSR> seq;
    // Shown from the front of the list as Hp falls, each entry one order above the entry before
    // it.
    std::vector<Sprite> collect;
};

} // namespace level
