// The random choice of cells for the effects that put something on the board.

#include "board/data/StageDataRuntime.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/random/GameFTUESpecific.h"

#include <algorithm>

namespace board {

namespace {

// Moves cells drawn at random from `candidates` to `picked`, until that holds `total` or there are no more.
void DrawCells(Match3Logic& logic, std::vector<Position>& candidates, int total, std::vector<Position>& picked) {
    // The total includes what `picked` already holds: with 3 cells there and a total of 5, at most
    // 2 more are drawn. Each one costs a random number and leaves the candidates, so it is not
    // drawn again.
    while (engine::Count(picked) < total && !candidates.empty()) {
        const int index = logic.GetRandom(engine::Count(candidates));
        picked.push_back(candidates.at(index));
        candidates.erase(candidates.begin() + index);
    }
}

bool IsReplaceable(const BlockPtr& block) {
    return block && block->IsNormalBlockNoSpecialState() && !block->IsEating();
}

bool IsPlainAndAtRest(const BlockPtr& block) {
    return block && block->IsNormalBlockNoSpecialState() && block->CurState() == BlockState::Normal;
}

// Cells in a dropping column or under a bubble go to the second list, the other eligible ones to
// the first. The lists are appended to and not cleared, so they have to come in empty.
void GetNormalBlockPosListNoDropingFirst(const Match3Logic& logic, const ColumnFlags& dropingColumn,
                                         std::vector<Position>& firstList, std::vector<Position>& secondList,
                                         const std::vector<Position>& exceptList) {
    const StageDataRuntime& layers = *logic.runtimeStageData;
    for (Position cell : logic.blockArea->Cells()) {
        if (layers.IsCovered(cell) || layers.IsMidCover(cell) || GameUtil::CheckPosInList(exceptList, cell) ||
            !IsReplaceable(logic.m_blocks[cell]))
            continue;
        (dropingColumn[cell.x] || layers.bubbleCoverMap[cell] > 0 ? secondList : firstList).push_back(cell);
    }
}

} // namespace

// The result keeps the order of the scan. Callers pick from it by random index, so another order
// would give other cells for the same seed.
std::vector<Position> Match3Logic::GetAvailableBlockPosList() const {
    std::vector<Position> cells;
    for (Position cell : blockArea->Cells()) {
        if (m_blocks[cell] && !runtimeStageData->IsSoftCovered(cell) && !runtimeStageData->IsCovered(cell))
            cells.push_back(cell);
    }
    return cells;
}

std::vector<Position> Match3Logic::FindNormalBlockPos(TBlockColor excludeColor, int count,
                                                      const std::vector<Position>& exceptList) {
    std::vector<Position> candidates = GetAvailableBlockPosList();
    std::erase_if(candidates, [&](Position cell) {
        return GameUtil::CheckPosInList(exceptList, cell) || !IsReplaceable(m_blocks[cell]) ||
               m_blocks[cell]->color == excludeColor;
    });
    std::vector<Position> picked;
    DrawCells(*this, candidates, count, picked);
    return picked;
}

// Lists each colour once, in the order in which the scan first meets it.
std::vector<TBlockColor> Match3Logic::GetBlockAreaNormalColor() const {
    std::vector<TBlockColor> colors;
    for (Position cell : GetAvailableBlockPosList()) {
        // Needs no null test, because GetAvailableBlockPosList leaves out cells without a piece.
        const LogicBlock& block = *m_blocks[cell];
        if (block.IsNormalBlock() && !engine::Contains(colors, block.color))
            colors.push_back(block.color);
    }
    return colors;
}

// A colour bomb is of most use where it can be swapped and will not be carried off.
Position Match3Logic::GetCreateEatAColorPos() {
    // The scripted cell is returned as it is, without the tests below.
    if (const Position scripted = ftueSpecific->Rainbow(); scripted.IsAvailable())
        return scripted;

    std::vector<Position> swappable;
    std::vector<Position> onConveyor;
    std::vector<Position> isolated;
    for (Position cell : GetAvailableBlockPosList()) {
        if (!IsPlainAndAtRest(m_blocks[cell]))
            continue;
        // One neighbour to swap with is enough. Such a cell ranks lower when it lies on a
        // conveyor, and a cell with no such neighbour ranks last.
        if (std::ranges::any_of(StraightDirections, [&](TDirection dir) { return IsExchangeNormalBlock(cell, dir); }))
            (runtimeStageData->transporterMap[cell] ? onConveyor : swappable).push_back(cell);
        else
            isolated.push_back(cell);
    }
    // The first list that holds anything decides, with a single draw. With no swappable cell, 2 on
    // conveyors and 7 isolated, the choice is between the 2.
    for (const std::vector<Position>* cells : {&swappable, &onConveyor, &isolated}) {
        if (!cells->empty())
            return cells->at(GetRandom(engine::Count(*cells)));
    }
    return Position::UnAvailablePos;
}

// The position test has to come first, because the later ones index the grid with `neighbour`. The
// rope is looked up from the side of `fromPos`.
bool Match3Logic::IsExchangeNormalBlock(Position fromPos, TDirection dir) const {
    const Position neighbour = GameUtil::GoTo(fromPos, dir);
    return GameUtil::CheckPosAvailable(neighbour) && !runtimeStageData->HasRope(fromPos, dir) &&
           !runtimeStageData->IsMidCover(neighbour) && IsPlainAndAtRest(m_blocks[neighbour]);
}

std::vector<Position> Match3Logic::FindPlaneFactoryBlessPos(const ColumnFlags& dropingColumn, int n,
                                                            const std::vector<Position>& exceptList) {
    std::vector<Position> firstChoice;
    std::vector<Position> secondChoice;
    GetNormalBlockPosListNoDropingFirst(*this, dropingColumn, firstChoice, secondChoice, exceptList);
    // Both draws share `picked` and the total. For n = 5 and 3 first choices, the first call takes
    // all 3 and the second adds at most 2; with 5 first choices the second adds none.
    std::vector<Position> picked;
    DrawCells(*this, firstChoice, n, picked);
    DrawCells(*this, secondChoice, n, picked);
    return picked;
}

} // namespace board
