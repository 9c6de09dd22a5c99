/*
 * Declares the view of a flower collector that is driven by named events.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceFlowerCollector : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void BlockEvent(std::string_view name, int value) override;
    void BlockEvent(std::string_view name, bool flag) override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> sprites;
    Sprite Num;

private:
    // Starting orders from Init; SetDepth walks both lists with one index, so they must stay
    // equally long.
    std::vector<int> spritesDepth;
};

} // namespace level
