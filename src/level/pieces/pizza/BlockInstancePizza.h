/*
 * Declares the piece with its slices, cover and a separate animator for opening it.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

// Pizzas, and the pizza in its soft box.
class BlockInstancePizza : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void Describe(engine::Fields& fields) override;

    // The index ties a slice to Hp: slice i is hidden once Hp is i or less.
    std::vector<Sprite> sprites;
    Sprite cover;
    engine::Handle<engine::Animator> animtor;

private:
    // Orders found at Init; sprites past the tenth are not reordered.
    std::array<int, 10> depths{};
};

} // namespace level
