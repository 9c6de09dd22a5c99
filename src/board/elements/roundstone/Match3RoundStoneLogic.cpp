/*
 * Wears a round stone down by one hit point for each accepted hit and releases it at zero.
 * SpecialHit turns away plain hits on a whole stone, and a bottle's shot goes round that check.
 */
#include "board/elements/roundstone/Match3RoundStoneLogic.h"

#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"

namespace board {

void Match3RoundStoneLogic::InitConfig() {
    config = BlockConfig::Single(TBlockColor::RoundStone, 2);
}

void Match3RoundStoneLogic::SpecialHit(Position pos, bool isSpecial) {
    const int id = GetDataId(pos);
    const BlockPtr block = id < 0 ? nullptr : BlockOf(id);
    // At 2 of 2 points a match is ignored and a special leaves 1; from 1 either kind reaches 0 and
    // releases the stone.
    if (!block || block->Hp <= 0 || (block->Hp == config.maxHp && !isSpecial))
        return;

    Runtime().ReducePlaneExtraScore(pos);
    // Comes before ChangeHP because the effect is given the points held before the hit.
    m_logic.AddParticle(EMatch3Effect::RoundStoneEffect, block->Hp, pos);
    block->ChangeHP(block->Hp - 1);
    if (block->Hp > 0) {
        GameSound::PlaySoundNextFrame("Game_RoundStoneHit");
    } else {
        Release(id);
        GameSound::PlaySoundNextFrame("Game_RoundStoneEat");
    }
}

void Match3RoundStoneLogic::OnBottleHit(Position pos) {
    const int id = GetDataId(pos);
    const BlockPtr block = id < 0 ? nullptr : BlockOf(id);
    if (!block)
        return;

    Runtime().ReducePlaneExtraScore(pos);
    m_logic.AddParticle(EMatch3Effect::RoundStoneEffect, 1, pos);
    block->ChangeHP(0);
    Release(id);
}

} // namespace board
