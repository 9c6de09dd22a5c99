/*
 * Passes hits on to Match3Logic, which holds the rules and the board. Some calls come back:
 * EatBlock offers its hit to Special first, and ProcessEatChanges uses Ice and ClearAround for the
 * after-effects.
 */
#include "board/rules/hits/HitLogic.h"

#include "board/rules/Match3Logic.h"

namespace board {

bool HitLogic::Special(Position pos, bool isBomb, bool isPlane, float delay) {
    return m_logic.HitSpecialLayerOrBlock(pos, isBomb, isPlane, delay);
}

void HitLogic::Block(Position position, bool bExpoded, Position eatPos, float delay, bool clearAround,
                     bool isEatAColor2) {
    m_logic.EatBlock(position, bExpoded, eatPos, delay, clearAround, isEatAColor2);
}

void HitLogic::Blast(Position pos, float delay, bool clearAround) {
    Block(pos, true, Position::UnAvailablePos, delay, clearAround, false);
}

bool HitLogic::Ice(Position pos, bool isSpecial) {
    const BlockPtr& block = m_logic.m_blocks[pos];
    // An empty cell lets the hit through to the ice. A piece that is not hittable stops it, and
    // the result is then false.
    return (!block || block->hittable) && m_logic.ProcessEatIce(pos.x, pos.y, isSpecial);
}

void HitLogic::ClearAround(Position pos, TBlockColor color) {
    m_logic.ClearThingsAround(pos.x, pos.y, color);
}

void HitLogic::Environment(const DelayProceedGrid& processGrid) {
    m_logic.ProcessEatChanges(processGrid);
}

void HitLogic::Bottle(Position pos, TBlockColor color, TDirection dir) {
    m_logic.ProcessBottle(pos, color, dir);
}

} // namespace board
