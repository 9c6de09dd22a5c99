/*
 * Declares the view of a piece that shows its Hp as a number of sprites and vanishes when eaten.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceChips : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    void Reset() override;
    void PlayAnim(std::string_view trigger) override;
    void OnTaken() override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> hp;

private:
    std::vector<Sprite> m_sprites;
    // The body's local height, read in Init for Reset.
    float bodyY = 0;
};

} // namespace level
