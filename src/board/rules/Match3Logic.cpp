#include "board/rules/Match3Logic.h"

#include "board/data/StageDataRuntime.h"
#include "board/model/GameUtil.h"
#include "board/rules/ElementLogics.h"
#include "board/rules/random/GameRandom.h"

namespace board {

using enum TBlockColor;
using enum TGameFlow;

bool Match3Logic::IsPlayingGameFlow() const {
    return m_gameFlow < EGameState_SugarCrushAnim || m_gameFlow > EGameState_EndStepBomb;
}

bool Match3Logic::IsEndingFlow() const {
    return m_gameFlow == EGameState_EndEatingSpecial || m_gameFlow == EGameState_EndStepRewarding ||
           m_gameFlow == EGameState_End;
}

BlockPtr Match3Logic::GetBlockInArea(int x, int y) const {
    return GameUtil::CheckPosAvailable(x, y) && !runtimeStageData->IsCovered(x, y) ? GetBlock(x, y) : nullptr;
}

TBlockColor Match3Logic::GetBlockColor(int x, int y) const {
    return GameUtil::CheckPosAvailable(x, y) && m_blocks(x, y) ? m_blocks(x, y)->color : None;
}

int Match3Logic::GetRandomNext() {
    return ChooseSource(*m_random, m_ftueRandom.get()).Next();
}

int Match3Logic::GetRandom(int range) {
    return Remainder(GetRandomNext(), range);
}

int Match3Logic::GetRandom(int min, int max) {
    return ChooseSource(*m_random, m_ftueRandom.get()).Next(min, max);
}

std::string Match3Logic::GetSeed() const {
    const std::string levelSeed = std::to_string(m_random->GetSeed());
    return m_ftueRandom ? std::to_string(m_ftueRandom->GetSeed()) + "+" + levelSeed : levelSeed;
}

ElementLogic* Match3Logic::GetElementLogic(TBlockColor kind) const {
    // clang-format off
    switch (kind) {
    case BigEatAColor2: case BigEatAColor2Empty:        return m_bigEatAColor2.get();
    case BigIceCreator: case BigIceCreatorEmpty:        return m_bigIceCreator.get();
    case BigStagedCollectV: case BigStagedCollectEmpty: return m_bigStagedCollect.get();
    case CatPawCandy:                                   return m_catPawCandy.get();
    case Chips:                                         return m_chips.get();
    case GroupBlock1:                                   return m_groupBlock1.get();
    case GroupBlock2:                                   return m_groupBlock2.get();
    case GroupBlock3:                                   return m_groupBlock3.get();
    case GroupIceBlock:                                 return m_groupIce.get();
    case GrowHP:                                        return m_growHp.get();
    case GrowHPCollect:                                 return m_growHpCollect.get();
    case InvokeBlock:                                   return m_invokeBlock.get();
    case MultipleColor:                                 return m_multipleColor.get();
    case Pizza: case PizzaEmpty:                        return m_pizza.get();
    case PizzaSoftBox: case PizzaSoftBoxEmpty:          return m_pizzaSoftBox.get();
    case RotateColors1:                                 return m_rotateColors.get();
    case RotateColors2: case RotateColorsEmpty:         return m_bigRotateColors.get();
    case RoundStone:                                    return m_roundStone.get();
    case Statue: case StatueEmpty:                      return m_statue.get();
    default:                                            return nullptr;
    }
    // clang-format on
}

bool Match3Logic::IsTransporterMoveEnd() const {
    return m_transporterLogic->IsMoveEnd();
}

Grid<int> Match3Logic::GetBigIceCreatorList(Position pos) {
    return m_bigIceCreator->GetIceList(pos);
}

std::vector<Position> Match3Logic::GetEatAColorList(TBlockColor color) {
    return m_eatAColorLogic->GetEatList(color);
}

void Match3Logic::SetGroupIce(Position p, int dir) {
    if (GameUtil::CheckPosAvailable(p))
        runtimeStageData->GroupIceMap[p] = dir;
}

void Match3Logic::SaveBlockStageData() {
    const std::initializer_list<ElementLogic*> withRecords{m_multipleColor.get(), m_treasureBox.get(),
                                                           m_foldingPaper.get(), m_catPawCandy.get()};
    for (ElementLogic* logic : withRecords)
        logic->OnSaveStageData();
}

} // namespace board
