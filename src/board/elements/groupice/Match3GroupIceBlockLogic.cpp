/*
 * Keeps a ring of ice marked on the board around each block. Broken ice reaches DelGroupIceData,
 * which takes a hit point from the blocks beside it, and SpecialHit lets direct hits through once
 * the ring is gone.
 */
#include "board/elements/groupice/Match3GroupIceBlockLogic.h"

#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"

namespace board {

namespace {

// A hit point for each cell of the ring, and one of its own.
constexpr int FullHp = 5;
constexpr int CenterMark = 9;

} // namespace

void Match3GroupIceBlockLogic::InitConfig() {
    config = BlockConfig::Single(TBlockColor::GroupIceBlock, FullHp);
}

void Match3GroupIceBlockLogic::OnInit() {
    for (const GroupIceBlockRuntime& data : datas) {
        if (const BlockPtr block = BlockOf(data))
            block->ChangeHP(FullHp);
        MarkRing(data.runtimePos, true);
    }
}

void Match3GroupIceBlockLogic::CreateBlock(Position pos) {
    ElementLogic::CreateBlock(pos);
    MarkRing(pos, true);
    m_logic.RefreshIceLayer();
}

void Match3GroupIceBlockLogic::ReleaseBlock(int dataId) {
    ElementLogic::ReleaseBlock(dataId);
    // The record is read after the base release, so that release must leave it in place.
    MarkRing(Data(dataId).runtimePos, false);
    m_logic.RefreshIceLayer();
}

void Match3GroupIceBlockLogic::MarkRing(Position pos, bool iced) {
    m_logic.SetGroupIce(pos, iced ? CenterMark : 0);
    // Each neighbour is marked with its direction plus one, because 0 stands for no ice.
    for (const TDirection dir : StraightDirections)
        m_logic.SetGroupIce(GameUtil::GoTo(pos, dir), iced ? engine::ToInt(dir) + 1 : 0);
}

void Match3GroupIceBlockLogic::DelGroupIceData(Position pos) {
    for (const TDirection dir : StraightDirections) {
        // The broken cell belongs to the ring of a neighbour, so the blocks are looked up from it
        // in all four directions.
        const int id = GetDataId(GameUtil::GoTo(pos, dir));
        if (id < 0)
            continue;
        GroupIceBlockRuntime& data = Data(id);
        if (--data.iceNum == 0) {
            data.loseAllIce = true;
            if (!TakeTurn(data.runtimePos))
                continue;
        }
        // The direction leads from the ice to the block, so the opposite one is the side on which
        // the block lost its ice.
        if (const BlockPtr block = BlockOf(data))
            block->BlockEvent(engine::ToInt(GameUtil::GetOtherDirection(dir)));
        Hit(id, 1);
    }
}

void Match3GroupIceBlockLogic::SpecialHit(Position pos) {
    if (const GroupIceBlockRuntime* data = FindData(pos); data && data->loseAllIce)
        CommonHit(pos);
}

} // namespace board
