/*
 * Declares a view with two cover sprites over its body, which overrides the base's setup, depth,
 * Hp and named event steps and reports click type 1.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceBigIceCreator : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void Reset() override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    void BlockEvent(std::string_view name) override;
    void Describe(engine::Fields& fields) override;

    Sprite coverLeft;
    Sprite coverRight;

private:
    void ShowFull();
};

} // namespace level
