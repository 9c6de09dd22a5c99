/*
 * Clears a statue by quarters: each of the four cells has a block with one point, and a shared
 * record counts the quarters left. A hit spends its quarter, marks cells as processed, tells the
 * anchor's block which quarter went, and releases the statue with the last one.
 */
#include "board/elements/statue/Match3StatueLogic.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/rules/Match3Logic.h"

namespace board {

void Match3StatueLogic::InitConfig() {
    config = {.maxHp = 1,
              .normalColor = TBlockColor::Statue,
              .collectColor = TBlockColor::Statue,
              .emptyColor = TBlockColor::StatueEmpty,
              .shape = Area(2),
              .disappearEffect = EMatch3Effect::BlockStatue_Disappear,
              .releaseDelayTime = 1};
}

void Match3StatueLogic::InitDatas() {
    for (const int cell : Stage().Statue)
        AddRecord(Position(cell));
}

void Match3StatueLogic::InitBlock() {
    // Naming the base skips the override below, which would add each statue to the stage again.
    for (const StatueRuntime& data : datas)
        ElementLogic::CreateBlock(data.runtimePos);
}

void Match3StatueLogic::CreateBlock(Position pos) {
    ElementLogic::CreateBlock(pos);
    Stage().Add(TStageDataStruct::Statue, pos);
}

void Match3StatueLogic::SpecialHit(Position pos, bool oneClearByStep) {
    if (m_logic.m_clearAroundLockMap.IsLock(pos))
        return;
    const int id = GetDataId(pos);
    const BlockPtr quarter = m_logic.GetBlock(pos);
    // A quarter already at zero is refused, so it cannot be counted twice.
    if (id < 0 || !quarter || quarter->Hp <= 0)
        return;

    Runtime().ReducePlaneExtraScore(pos);
    quarter->ChangeHP(0);
    const Position anchor = Data(id).runtimePos;
    // A match or bomb marks all four cells, a plane or bottle just the one it touched.
    for (const Position cell : oneClearByStep ? config.shape->CellsAt(anchor) : CellRange(pos, 1, 1))
        m_logic.SetProcessThingsAround(cell);

    if (const BlockPtr block = BlockOf(id))
        block->BlockEvent((pos.x - anchor.x) + 2 * (pos.y - anchor.y));
    if (--Data(id).hp == 0)
        Release(id);
    m_logic.AddParticle(EMatch3Effect::StatueEffect, pos);
}

} // namespace board
