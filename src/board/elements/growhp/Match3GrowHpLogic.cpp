/*
 * Heals a block from one hit point to two when a move passes without a hit on it. Hit marks the
 * block as touched, the end of a move raises a flag, and OnDelayProcess then heals the untouched
 * blocks and resets the marks.
 */
#include "board/elements/growhp/Match3GrowHpLogic.h"

#include "board/model/GameSound.h"

#include <utility>

namespace board {

void Match3GrowHpLogic::InitConfig() {
    config = BlockConfig::Single(TBlockColor::GrowHP, FullHp);
    config.disappearEffect = EMatch3Effect::BlockGrowHP_Disappear;
    config.releaseDelayTime = 0.3f;
}

void Match3GrowHpCollectLogic::InitConfig() {
    config = BlockConfig::Single(TBlockColor::GrowHPCollect, FullHp);
}

bool Match3GrowHpLogic::Hit(int dataId, int times) {
    Data(dataId).canIncrease = false;
    // The hit that takes the last point makes no hit sound.
    if (const BlockPtr block = BlockOf(dataId); block && block->Hp > 1)
        GameSound::PlaySoundNextFrame("Game_GrowHPHit");
    return ElementLogic::Hit(dataId, times);
}

bool Match3GrowHpLogic::OnDelayProcess() {
    if (std::exchange(m_isProcessGrowHP, false)) {
        // Healing must come before Clear, which makes all blocks look untouched. On the first pass
        // no mark is set yet, so nothing heals.
        IncreaseHp();
        Clear();
    }
    return true;
}

void Match3GrowHpLogic::IncreaseHp() {
    for (const GrowHpRuntime& data : datas) {
        const BlockPtr block = BlockOf(data);
        if (block && block->Hp == 1 && data.canIncrease) {
            block->ChangeHP(FullHp);
            GameSound::PlaySoundNextFrame("Game_GrowHPHit");
        }
    }
}

void Match3GrowHpLogic::Clear() {
    for (GrowHpRuntime& data : datas)
        data.canIncrease = true;
}

} // namespace board
