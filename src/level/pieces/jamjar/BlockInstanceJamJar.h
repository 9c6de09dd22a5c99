#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceJamJar : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void Describe(engine::Fields& fields) override;

    Sprite Bottom;
    std::vector<Sprite> Jams;

private:
    // A machine that was switched off has forgotten its jam, and a trigger sent while it was off was dropped.
    void OnEnable() override;
    void ShowJam(board::TBlockColor color);
};

} // namespace level
