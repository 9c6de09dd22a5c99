/*
 * Declares a piece whose visible stages belong to the animator.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceNest : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    // The argument type picks the effect: a number overwrites hp, while a name fires the trigger
    // so called.
    void BlockEvent(int value) override;
    void BlockEvent(std::string_view trigger) override;
    void Describe(engine::Fields& fields) override;

    Sprite cover;
    std::vector<Sprite> water;
};

} // namespace level
