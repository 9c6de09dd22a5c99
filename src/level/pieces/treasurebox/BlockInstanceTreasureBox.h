/*
 * Declares the treasure box's view, whose highlight is just a change of depth: ending it sets
 * depth 0 and does not bring back an earlier depth.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceTreasureBox : public BlockInstance {
public:
    void Init() override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void SetDepth(int depth) override;
    void SetHighLight() override { SetDepth(15000); }
    void HideHighLight() override { SetDepth(0); }
    void BlockEvent(std::string_view name, bool flag) override;

private:
    std::vector<Sprite> sprites;
};

} // namespace level
