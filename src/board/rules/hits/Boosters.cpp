// The hammer, the glove, and the knives and forks.

#include "board/data/StageDataRuntime.h"
#include "board/elements/pizza/Match3PizzaLogic.h"
#include "board/elements/verticalcover/Match3VerticalCoverLogic.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/hits/HitLogic.h"
#include "core/config/CapsConfig.h"

#include <algorithm>

namespace board {

using enum TBlockColor;

namespace {

// Beyond the eating of the last struck piece: one for its removal, and one to spare.
constexpr float SweepRemovalMargin = 0.1f;
constexpr float SweepEndMargin = 0.2f;

// By the straight direction in which a piece is carried.
constexpr std::array<BlockAnimState, 4> GloveAnimations{
    BlockAnimState::ToUp_ItemOvengloves, BlockAnimState::ToRight_ItemOvengloves, BlockAnimState::ToDown_ItemOvengloves,
    BlockAnimState::ToLeft_ItemOvengloves};

// Lets the next hit reach what this one has just reached.
void EndWave(Match3Logic& logic) {
    // Both records are cleared together after a special hit; a plain blast clears just the lock
    // map.
    logic.m_verticalCoverLogic->ClearHit();
    logic.m_clearAroundLockMap.Clear();
}

bool StrikeIce(Match3Logic& logic, Position p) {
    const bool broke = logic.m_hitLogic->Ice(p, true);
    // Ice that did not break leaves the lock map as it was. The result matters to the hammer,
    // which reports it as its own success on a PlaneDesign piece.
    if (broke)
        logic.m_clearAroundLockMap.Clear();
    return broke;
}

// Factories and nests ignore specials, but not boosters. False for any other piece.
bool StrikeFactoryOrNest(Match3Logic& logic, const LogicBlock& block, Position p) {
    if (block.IsPlaneFactory())
        logic.HitPlaneFactory(p);
    else if (block.IsNest())
        logic.HitNest(p);
    else
        return false;
    return true;
}

// Notes a big piece as struck. False when it was already.
bool IsFirstStrike(std::vector<Position>& struck, Position anchor) {
    // Big pieces are known by one anchor cell. If a row crosses two cells of the same piece, both
    // give the same anchor, and the second is refused.
    if (engine::Contains(struck, anchor))
        return false;
    struck.push_back(anchor);
    return true;
}

void StrikeSingleCell(Match3Logic& logic, Position p) {
    // A special layer takes the whole strike: when it does, neither the piece nor the ice on the
    // cell is touched.
    if (logic.m_hitLogic->Special(p, true, true, 0)) {
        EndWave(logic);
        return;
    }
    const BlockPtr block = logic.GetBlock(p);
    // The factory or nest is struck inside the condition, so the order of the tests matters. A
    // true result means the hit has been dealt and no blast follows.
    if (block && !StrikeFactoryOrNest(logic, *block, p) && block->color != PlaneDesign) {
        logic.m_hitLogic->Blast(p, 0, true);
        logic.m_clearAroundLockMap.Clear();
    }
    // Reached with or without a piece, so ice on an empty cell is struck too.
    StrikeIce(logic, p);
}

} // namespace

// Returns whether the hammer found something to hit. Layers are tried first, then the piece
// itself.
bool Match3Logic::HammerEat(Position pos) {
    if (runtimeStageData->IsUnderClothOrPuzzle(pos))
        return false;
    if (m_hitLogic->Special(pos, true, true, 0)) {
        GameSound::PlaySoundNextFrame("23UseHammer");
        DropDown();
        EndWave(*this);
        return true;
    }

    const BlockPtr block = GetBlock(pos);
    if (!block)
        return false;
    // This kind is not blasted, so the hammer counts as used only if it breaks ice here.
    if (block->color == PlaneDesign)
        return StrikeIce(*this, pos);
    // Goes to the element's own logic. The fall and the sound below belong to the plain blast
    // alone.
    if (block->IsBigEatAColor2()) {
        GetElementLogic(block->color)->OnHit(pos, false);
    } else if (!StrikeFactoryOrNest(*this, *block, pos)) {
        m_hitLogic->Blast(pos, 0, false);
        DropDown();
        GameSound::PlaySoundNextFrame("23UseHammer");
        m_clearAroundLockMap.Clear();
    }
    return true;
}

bool Match3Logic::IsSelectable(LogicBlock& block) {
    // Any state but Normal rules a piece out, so one that is busy cannot be carried.
    return block.CurState() == BlockState::Normal && !block.HasSpecialLayer() && !block.IsBottle() &&
           !IsOneOf(block.color, Nest, BottleEmpty, Strawberry, Chocolate, SlicedSalmon);
}

bool Match3Logic::CanGloveExchange(Position pos) const {
    // The position check comes first because the later tests index the board with it, and the null
    // test guards the call that follows.
    return GameUtil::CheckPosAvailable(pos) && !runtimeStageData->IsCover(pos) && m_blocks[pos] &&
           m_blocks[pos]->CanGloveExchange();
}

bool Match3Logic::GloveExchange(Position pos1, Position pos2) {
    // The cells must share a row or a column but need not touch: (1,3) and (5,3) pass, (1,3) and
    // (2,4) do not. The two CanGloveExchange calls also guarantee that the pointers dereferenced
    // below are not null.
    if (!CanGloveExchange(pos1) || !CanGloveExchange(pos2) || pos1 == pos2 || (pos1.x != pos2.x && pos1.y != pos2.y))
        return false;
    LogicBlock& first = *m_blocks[pos1];
    LogicBlock& second = *m_blocks[pos2];
    if (!IsSelectable(first) || !IsSelectable(second))
        return false;

    const TDirection dir = GameUtil::GetDirByGrid(pos1, pos2);
    // GloveAnimations is indexed by the number of the direction, so its order must match
    // TDirection. The second piece plays the opposite direction, as the two change places.
    first.PlayAnim(GloveAnimations.at(engine::ToInt(dir)));
    second.PlayAnim(GloveAnimations.at(engine::ToInt(GameUtil::GetOtherDirection(dir))));
    // Going up or right, each piece takes the depth of the cell it is heading for at once. In the
    // other directions the depth is not changed here.
    if (dir == TDirection::EDir_Up || dir == TDirection::EDir_Right) {
        first.SetDepthByPosition(pos2.x, pos2.y);
        second.SetDepthByPosition(pos1.x, pos1.y);
    }
    // The grid still holds both pieces in their old cells when this returns; the pair is stored
    // for the timed move that starts here.
    m_itemGlovePos = {pos1, pos2};
    timerItemGloveMoveBlock.Play();
    return true;
}

float Match3Logic::KnivesAndForksEat(Position pos, float speed, float verticalWaitingTime,
                                     float horizontalWaitingTime) {
    // The row and then the column, so the crossing cell is in it twice.
    std::vector<Position> cells;
    for (int x = blockArea->BlockXStartLine.at(pos.y); x <= blockArea->BlockXEndLine.at(pos.y); ++x)
        cells.emplace_back(x, pos.y);
    // Marks where the column begins in the list. A row of 9 and a column of 9 give 18 entries,
    // with the column starting at index 9.
    const int rowLength = engine::Count(cells);
    for (int y = blockArea->BlockYStartLine.at(pos.x); y <= blockArea->BlockYEndLine.at(pos.x); ++y)
        cells.emplace_back(pos.x, y);
    const int columnLength = engine::Count(cells) - rowLength;

    for (Position cell : cells) {
        // The crossing cell is locked twice. FinishKnivesAndForks walks the same list and releases
        // it twice, so duplicates must not be dropped on one side only.
        m_lockMap.AddLock(cell);
        AddGridFlash(cell, 0);
    }
    // Time runs from the start of the line, not from the chosen cell. At 0.05 a cell and a wait of
    // 0.2, the cell at index 3 is struck after 0.35.
    const auto rowTime = [&](int index) { return static_cast<float>(index) * speed + horizontalWaitingTime; };
    const auto columnTime = [&](int index) { return static_cast<float>(index) * speed + verticalWaitingTime; };
    for (int i = 0; i < rowLength; ++i)
        BlockHitByKnivesAndForks(cells[i], rowTime(i));
    for (int i = 0; i < columnLength; ++i) {
        // The row has already scheduled the crossing cell. Its index still counts, so the cells
        // after it keep their time.
        if (cells[rowLength + i] != pos)
            BlockHitByKnivesAndForks(cells[rowLength + i], columnTime(i));
    }

    // Taking the length as the index gives one step past the last cell of each line, and the later
    // line decides. The end must come after the last strike, because it releases the locks and
    // forgets which big pieces were struck.
    const float duration = std::max(rowTime(rowLength), columnTime(columnLength)) +
                           core::CapsConfig::Instance().EatTime + SweepRemovalMargin + SweepEndMargin;
    // The list is captured by value, since the local one is gone when the timer fires.
    timer.AddDelayFunc(duration, [this, cells] { FinishKnivesAndForks(cells); });
    return duration;
}

bool Match3Logic::CanKnivesAndForksEat(Position pos) const {
    if (!GameUtil::CheckPosAvailable(pos) || runtimeStageData->IsUnderClothOrPuzzle(pos))
        return false;
    // A cover or ice is enough by itself; the cell need not hold a piece.
    return runtimeStageData->IsCover(pos) || runtimeStageData->IsIceCovered(pos) ||
           (m_blocks[pos] && m_blocks[pos]->CanKnivesAndForksEat());
}

void Match3Logic::BlockHitByKnivesAndForks(Position pos, float delayTime) {
    // Whether the cell can be hit is decided when the sweep is scheduled. What is hit is decided
    // at the strike, from the piece that is there by then.
    if (CanKnivesAndForksEat(pos))
        timer.AddDelayFunc(delayTime, [this, pos] { StrikeWithKnivesAndForks(pos); });
}

// A big piece is struck once in a sweep, however many of its cells that crosses.
void Match3Logic::StrikeWithKnivesAndForks(Position pos) {
    const TBlockColor kind = GetBlockColor(pos.x, pos.y);
    if (InRange(kind, BigChocolate, BigChocolateEmpty)) {
        // The anchor serves only to recognise the piece; the hit itself is given the cell that was
        // crossed.
        if (IsFirstStrike(m_hittedBigChocolate, GetBigChocolateBlockPos(pos)))
            HitBigChocolate(pos, true, false);
    } else if (IsOneOf(kind, Pizza, PizzaEmpty)) {
        if (IsFirstStrike(m_hittedPizza, m_pizza->GetCenterPos(pos)))
            GetElementLogic(kind)->OnHit(pos, true);
    } else if (IsOneOf(kind, PizzaSoftBox, PizzaSoftBoxEmpty)) {
        if (IsFirstStrike(m_hittedPizzaSoftBox, m_pizzaSoftBox->GetCenterPos(pos)))
            GetElementLogic(kind)->OnHit(pos, true);
    } else if (m_blocks[pos] && m_blocks[pos]->IsRandboxNoSpecialState()) {
        EatBlockRandbox(pos, true);
    } else if (!IsOneOf(kind, BigEatAColor2, BigEatAColor2Empty)) {
        // Both BigEatAColor2 kinds are left out, so the sweep passes over them without a strike.
        StrikeSingleCell(*this, pos);
    }
}

void Match3Logic::FinishKnivesAndForks(const std::vector<Position>& cells) {
    // All locks go before the second check starts, so no cell is checked while another still holds
    // a lock of this sweep.
    for (Position cell : cells) {
        m_lockMap.ReleaseLock(cell);
        TempKniveForkRefreshBlockLockedState(cell.x, cell.y);
    }
    for (Position cell : cells)
        EatMatchResultSecondCheck(cell, true);
    DropDown();
    ForgetKnivesAndForksHits();
}

// Links take longer to go than the sweep does, and must not be brought back to life.
void Match3Logic::TempKniveForkRefreshBlockLockedState(int x, int y) {
    const BlockPtr& block = m_blocks(x, y);
    if (block && !(block->color == Link && block->IsEating()))
        block->InitLockState(x, y);
}

void Match3Logic::ForgetKnivesAndForksHits() {
    // The lists outlive a sweep, so without this a big piece struck once would be refused in the
    // next one.
    m_hittedBigChocolate.clear();
    m_hittedPizza.clear();
    m_hittedPizzaSoftBox.clear();
}

} // namespace board
