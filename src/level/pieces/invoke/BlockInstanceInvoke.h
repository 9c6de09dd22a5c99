/*
 * Declares a view that leaves the meaning of its named events to the animator.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceInvoke : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void BlockEvent(std::string_view name, int value) override;
    void Describe(engine::Fields& fields) override;

    Sprite hp;

private:
    // Entry i is the starting order of parts[i]; Init fills both.
    std::vector<int> partsDepth;
    std::vector<Sprite> parts;
};

} // namespace level
