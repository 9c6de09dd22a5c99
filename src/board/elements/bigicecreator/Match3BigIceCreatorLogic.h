#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

// A 2 x 2 element that, when its third hit breaks it, spreads ice: two layers on and around its cells, one further out.
class Match3BigIceCreatorLogic : public Match3UniformHitLogic<BaseExtBlock> {
public:
    using Match3UniformHitLogic::Match3UniformHitLogic;

    void OnInit() override;
    bool Hit(int dataId, int times) override;

    // The layers that a creator with that top-left cell would spread now.
    const Grid<int>& GetIceList(Position pos);
    void ExeBigIceCreator(Position pos);

private:
    void InitConfig() override;
    void InitDatas() override;
    void CreateBlock(Position pos) override;
    void ReleaseBlock(int dataId) override;

    void ShowHit(Position pos, int hpLeft);
    // True when the ice can go on past that cell.
    bool AddIcePos(Position p, TDirection dir, int icyType, int step);
    bool CanBigIceCreatorPassThrough(Position p) const;
    bool CanBigIceCreatorCreateTo(Position p) const;

    EMatch3Effect disappearEffect = EMatch3Effect::BlockBigIceCreator_Effect;
    // The cells that have got two layers in the current spread.
    std::vector<Position> InitialIcePos;
    Grid<int> IcePos;
};

} // namespace board
