/*
 * Declares the view of a coloured piece that lights up at Hp 0 and plays a separate effect when it
 * begins to clear.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstancePlaneAngle : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void PlayAnim(std::string_view /*trigger*/) override {}
    void RefreshHp(GameBlock& block) override;
    void BlockEvent(int value) override;
    void SetHighLight() override;
    void HideHighLight() override;
    void Describe(engine::Fields& fields) override;

    // Both nodes are optional: each use tests the handle first.
    engine::NodeHandle activeParticle;
    engine::NodeHandle beginClearParticle;

private:
    void SetActiveParticleOrder(int order);
};

} // namespace level
