/*
 * Takes one hit point from a pile with every hit that finds some left. From Hp 2, the first hit
 * leaves 1 and collects here; the second leaves 0 and hands the pile to Release instead.
 */
#include "board/elements/chips/Match3ChipsLogic.h"

#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"

namespace board {

void Match3ChipsLogic::InitConfig() {
    config = BlockConfig::Single(TBlockColor::Chips, 0);
}

void Match3ChipsLogic::SpecialHit(Position pos) {
    const int id = GetDataId(pos);
    const BlockPtr block = id < 0 ? nullptr : BlockOf(id);
    if (!block || block->Hp <= 0)
        return;

    Runtime().ReducePlaneExtraScore(pos);
    m_logic.AddParticle(EMatch3Effect::FX_BlockChips_Effect, pos);
    block->ChangeHP(block->Hp - 1);
    if (block->Hp > 0) {
        m_logic.AddCollect(pos, TBlockColor::Chips);
    } else {
        Release(id);
        GameSound::PlaySoundNextFrame("Game_ChipsClear");
    }
}

} // namespace board
