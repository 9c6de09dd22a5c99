/*
 * Declares the piece and the state it needs to tell a new layout from a hit.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

// A piece that needs up to four colours matched beside it.
class BlockInstanceMultipleColor : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void SetDepth(int depth) override;
    void BlockEvent(board::BaseExtBlock& record) override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> colors;
    std::vector<Sprite> dirts;
    // Opposite corners, in local space, between which RefreshPosition spreads the colour sprites.
    engine::Vec3 LeftTop{-21.5f, 15.2f, 0};
    engine::Vec3 DownRight{21.5f, -16.8f, 0};

private:
    void RefreshEdit(const std::vector<board::TBlockColor>& list);
    void RefreshPosition();
    void RefreshHit(const std::vector<board::TBlockColor>& list);
    void RefreshRand(const std::vector<int>& indexes);

    // Size of the last list laid out; 0 makes the next list that isn't empty build a layout.
    int colorNum = 0;
    // Colour last seen in each slot; slots beyond these four are not tracked.
    std::array<board::TBlockColor, 4> recordColor{};
};

} // namespace level
