/*
 * Scans the board and lists the cells a colour bomb eats, changing nothing itself. Cloth, puzzles
 * and vertical covers are ruled out first; then the cell goes either through the test for eating
 * everything or through the narrower one for a plain colour.
 */
#include "board/elements/colourbomb/Match3EatAColorLogic.h"

#include "board/data/StageDataRuntime.h"
#include "board/families/Families.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"

namespace board {

using enum TBlockColor;

namespace {

// Large elements are struck through their main piece, and not at all once they are spent.
bool IsSpared(const LogicBlock& block) {
    if (HasTrait(block.color, Trait::SparedByColourBomb))
        return true;
    return block.Hp <= 0 && HasTrait(block.color, Trait::SparedWhenSpent);
}

} // namespace

std::vector<Position> Match3EatAColorLogic::GetEatList(TBlockColor color) const {
    const StageDataRuntime& runtime = *m_logic.runtimeStageData;
    std::vector<Position> cells;
    for (const Position p : m_logic.blockArea->Cells()) {
        if (runtime.IsUnderClothOrPuzzle(p))
            continue;
        // A vertical cover shields its cell, except that eating everything still reaches the cell
        // where the cover has its top.
        if (runtime.verticleCoverMap[p] && !(color == EatAColor && runtime.verticleCoverTopMap[p]))
            continue;

        if (color == EatAColor) {
            if (IsEatenWithEverything(p))
                cells.push_back(p);
        } else if (runtime.bubbleCoverMap[p] <= 0 && IsEatAColorEatBlock(p.x, p.y)) {
            // The piece cannot be null here, since IsEatAColorEatBlock refuses an empty cell.
            const BlockPtr block = m_logic.GetBlock(p);
            // A cat-paw candy keeps its kind in color and its changing colour in curColor, so it
            // needs a comparison of its own.
            if (GameUtil::GetMatchColor(block->color) == color || (block->IsCatPawCandy() && block->curColor == color))
                cells.push_back(p);
        }
    }
    return cells;
}

bool Match3EatAColorLogic::IsEatenWithEverything(Position p) const {
    const StageDataRuntime& runtime = *m_logic.runtimeStageData;
    if (runtime.IsMidCover(p))
        return true;
    const BlockPtr block = m_logic.GetBlock(p);
    // A cell without a piece still counts when ice or the top of a vertical cover is there to be
    // struck.
    if (!block)
        return runtime.IsIceCovered(p) || runtime.StrengthIceMap[p] > 0 || runtime.verticleCoverTopMap[p];
    if (IsSpared(*block))
        return false;
    return runtime.verticleCoverTopMap[p] || !block->IsBombOrRainbow() || block->HasSpecialLayer();
}

bool Match3EatAColorLogic::IsEatAColorEatBlock(int x, int y) const {
    const BlockPtr block = m_logic.GetBlock(x, y);
    if (!block || m_logic.runtimeStageData->IsMidCover(x, y))
        return false;
    if (IsOneOf(block->color, PlaneDesign, EatAColor, BottleEmpty) || block->IsPlaneFactory() || block->IsBottle())
        return false;
    return block->CurState() == BlockState::Normal || block->CurState() == BlockState::Locked;
}

} // namespace board
