/*
 * Declares the view of a honey creator, which adds a countdown number and a shaking clip to the
 * base view.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceHoneyCreator : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void SetDepth(int depth) override;
    void SetBlockMaskMode(bool masked) override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void Describe(engine::Fields& fields) override;

    // Optional: it is tested before each use.
    engine::Handle<engine::ClipPlayer> staticAnim;
    Sprite CD;

private:
    void PlayStatic(bool play);
};

} // namespace level
