/*
 * Declares the view of a big chocolate, whose two directions share one animator and one set of
 * sprites.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

// Big chocolate, upright or turned.
class BlockInstanceBigChocolate : public BlockInstance {
public:
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void BlockEvent(std::string_view trigger) override;
    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Animator> animator;
    Sprite hp2;

private:
    // Collected by Init rather than bound in Describe; SetDepth layers them in this order.
    std::vector<Sprite> sprites;
};

} // namespace level
