/*
 * Keeps the shared rule for group blocks in one base class and gives each of the three kinds a
 * logic of its own through a template that differs only in the configured kind. Each logic has its
 * own records, so one kind can vanish while blocks of another are still on.
 */
#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

// Blocks that a hit switches off. When every block of the kind is off, they all vanish together.
class Match3BaseGroupBlockLogic : public Match3UniformHitLogic<BaseExtBlock> {
public:
    using Match3UniformHitLogic::Match3UniformHitLogic;

    void OnInit() override;
    bool CheckClear() const;

private:
    void SpecialHit(Position pos) override;
    void ReleaseAll();
    void ShowDisappearing();
    void ReleaseGroup();
};

template <TBlockColor Kind>
class Match3GroupBlockLogic : public Match3BaseGroupBlockLogic {
public:
    using Match3BaseGroupBlockLogic::Match3BaseGroupBlockLogic;

private:
    // One hit point means on and zero means off, which is what SpecialHit and CheckClear go by.
    void InitConfig() override { config = BlockConfig::Single(Kind, 1); }
};

class Match3GroupBlock1Logic : public Match3GroupBlockLogic<TBlockColor::GroupBlock1> {
    using Match3GroupBlockLogic::Match3GroupBlockLogic;
};

class Match3GroupBlock2Logic : public Match3GroupBlockLogic<TBlockColor::GroupBlock2> {
    using Match3GroupBlockLogic::Match3GroupBlockLogic;
};

class Match3GroupBlock3Logic : public Match3GroupBlockLogic<TBlockColor::GroupBlock3> {
    using Match3GroupBlockLogic::Match3GroupBlockLogic;
};

} // namespace board
