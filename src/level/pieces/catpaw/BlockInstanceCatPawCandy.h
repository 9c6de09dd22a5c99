/*
 * Declares a candy view with two sets of paws, one for the current colour and one for the colour
 * before it.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceCatPawCandy : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void BlockEvent(std::string_view name, int value) override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> sprites;
    std::vector<Sprite> paw;
    std::vector<Sprite> paw_old;

private:
    void DressPaws(const std::vector<Sprite>& paws, int color);

    // Entry i is the starting order of sprites[i].
    std::vector<int> spritesDepth;
    // Stays 0 until the first non-zero colour event.
    int oldColor = 0;
    int currentHP = 0;
};

} // namespace level
