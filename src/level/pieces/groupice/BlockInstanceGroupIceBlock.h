/*
 * Declares the view of an ice block that closes part by part and counts its hits.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceGroupIceBlock : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    // A pooled view that kept its old count would close the fifth part too early.
    void OnTaken() override { hitNum = 0; }
    void SetDepth(int depth) override;
    void BlockEvent(int value) override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> sprites;
    std::vector<Sprite> cover;
    std::vector<engine::Handle<engine::Animator>> animaters;

private:
    std::vector<int> spriteDepth;
    int hitNum = 0;
};

} // namespace level
