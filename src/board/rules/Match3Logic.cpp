/*
 * Answers questions about the board's state and hands requests on to the element logics that the
 * board owns. Level play, the rules and the elements all come through here for cells, game flow
 * and random numbers. Most calls follow the logic pointers without a test, so they need the set-up
 * to have finished.
 */
#include "board/rules/Match3Logic.h"

#include "board/data/StageDataRuntime.h"
#include "board/families/Families.h"
#include "board/model/GameUtil.h"
#include "board/rules/ElementLogics.h"
#include "board/rules/random/GameRandom.h"

namespace board {

using enum TBlockColor;
using enum TGameFlow;

// Compares by the order of the enumerators: everything from EGameState_SugarCrushAnim to
// EGameState_EndStepBomb counts as not playing. A flow added between those two is excluded as
// well.
bool Match3Logic::IsPlayingGameFlow() const {
    return m_gameFlow < EGameState_SugarCrushAnim || m_gameFlow > EGameState_EndStepBomb;
}

bool Match3Logic::IsEndingFlow() const {
    return m_gameFlow == EGameState_EndEatingSpecial || m_gameFlow == EGameState_EndStepRewarding ||
           m_gameFlow == EGameState_End;
}

BlockPtr Match3Logic::GetBlockInArea(int x, int y) const {
    // The bounds test has to stay first, because GetBlock throws outside the grid.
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
    // The tutorial's seed comes first: 12 and 345 give "12+345", while a level without one gives
    // "345".
    return m_ftueRandom ? std::to_string(m_ftueRandom->GetSeed()) + "+" + levelSeed : levelSeed;
}

ElementLogic* Match3Logic::GetElementLogic(TBlockColor kind) const {
    const ElementKinds* member = MemberOf(kind);
    // Null both for a kind that belongs to no family and for a family without a logic.
    return member && member->logic ? member->logic(*this) : nullptr;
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
