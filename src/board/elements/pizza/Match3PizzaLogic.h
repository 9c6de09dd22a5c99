#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

// A 2 x 2 box with a lid and eight slices, served at most once in a match. The top-left piece holds the state: its hit
// points are the slices plus the lid, and it is `hittable` once the lid is off.
class Match3BasePizzaLogic : public Match3BaseBlockLogic<BaseExtBlock> {
public:
    using Match3BaseBlockLogic::Match3BaseBlockLogic;

    void OnHit(Position pos, bool isSpecial) override;
    void OnClearThingsAroundHit(Position pos, Position eatPos, TBlockColor color) override;
    // The top-left cell of the pizza on a cell, or the unavailable position.
    Position GetCenterPos(Position pos) const;

protected:
    static constexpr int FullHp = 9;
    static constexpr int SlicesPerBlast = 2;

    void Configure(TBlockColor normal, TBlockColor empty, EMatch3Effect disappearEffect);
    // The slices have been collected one by one.
    void Collect(int /*dataId*/) override {}
    static void Open(LogicBlock& block);
    void CollectSlices(Position pos, int count);
    void ReleaseIfEmpty(int dataId, const LogicBlock& block);
};

// Only a special or a bottle's shot takes off its lid.
class Match3PizzaLogic : public Match3BasePizzaLogic {
public:
    using Match3BasePizzaLogic::Match3BasePizzaLogic;

    void OnInit() override;
    void OnBottleHit(Position pos) override;
    bool Hit(int dataId, int times) override;

private:
    void InitConfig() override;
};

// A match next to it takes off its lid too, and one that starts short of hit points starts open.
class Match3PizzaSoftBoxLogic : public Match3BasePizzaLogic {
public:
    using Match3BasePizzaLogic::Match3BasePizzaLogic;

    void OnInit() override;
    void OnBottleHit(Position pos) override;
    bool Hit(int dataId, int times) override;

private:
    void InitConfig() override;
};

} // namespace board
