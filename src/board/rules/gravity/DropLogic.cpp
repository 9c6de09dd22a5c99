/*
 * Lets pieces fall, slide and pass through portals, and refills the columns from their birth
 * cells. The grid is changed at once: a piece belongs to its target cell from the moment it sets
 * off, and x_move and y_move merely tell how far from it the piece is still drawn. DropDown makes
 * these moves, and Update then brings the offsets to zero as time passes and lands the pieces. Two
 * locks per column, derived from the pieces in motion, hold back diagonal falls and the player's
 * swaps. InitLogic must run first, since the area and the lock maps are borrowed from Match3Logic.
 */
#include "board/rules/gravity/DropLogic.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"
#include "core/config/CapsConfig.h"
#include "core/config/CustomConfig.h"

namespace board {

using enum TDirection;

namespace {

// The slope lock of a still column. No diagonal fall ends on this row or below it.
constexpr int FreeSlopeLock = 10;
// Lies above row 0, so a column without motion is open to swaps in all its rows.
constexpr int NoSwapLock = -1;
// Keeps a new piece far above the board until its turn comes.
constexpr int WaitingOffset = -1000;
constexpr float RecountInterval = 1;

// A piece that is being eaten counts as well, so both column locks treat its cell as busy.
bool IsInMotion(const BlockPtr& block) {
    return block && (block->IsDroping() || block->IsEating());
}

bool CanFall(const BlockPtr& block) {
    return block && block->IsDropdownable();
}

bool AnyBlock(const Match3Logic& logic, bool (LogicBlock::*test)() const) {
    for (Position cell : logic.blockArea->Cells()) {
        const LogicBlock* block = logic.m_blocks[cell].get();
        if (block && (block->*test)())
            return true;
    }
    return false;
}

} // namespace

void DropLogic::InitLogic(const Match3LockMap& lockMap, const Match3LockMap& dropLockMap) {
    m_blockAreaGame = m_logic.blockArea.get();
    m_lockMap = &lockMap;
    m_dropLockMap = &dropLockMap;
    m_slopeDropLock.fill(FreeSlopeLock);
    m_swapLock.fill(NoSwapLock);
}

// The column locks and the borrowed pointers stay as they are. InitLogic sets them anew for the
// next level.
void DropLogic::ClearLogic() {
    m_bSlopeLocked = false;
    needProcessDropDownEnd = false;
    m_isDroping = false;
    m_isEating = false;
}

const BlockArea& DropLogic::Area() const {
    return engine::Require(m_blockAreaGame);
}

// Straight falls come first: after each step through a portal or round a corner they get another turn.
bool DropLogic::DropDown() {
    bool moved = false;
    bool turned = false;
    do {
        // The locks depend on which pieces are in motion, and the previous round has changed that.
        UpdateLocks();
        const bool fell = DropAllStraight();
        // At most one piece turns per round, and a diagonal fall is tried when no portal could be
        // used. Stopping after one lets the column above it close up before another piece slides
        // into the gap.
        turned = DropFirst(&DropLogic::DropDownPortal) || DropFirst(&DropLogic::DropDownIndirect);
        moved = moved || fell || turned;
    } while (turned);
    UpdateLocks();
    // The favoured side changes after calls that moved something, so that pieces do not pile up on
    // one side and idle calls do not upset the alternation.
    if (moved)
        IsDropFromLeft = !IsDropFromLeft;
    return moved;
}

bool DropLogic::DropAllStraight() {
    bool moved = false;
    // Passes go on until one leaves the whole board unmoved.
    for (bool passMoved = true; passMoved; moved |= passMoved) {
        passMoved = false;
        for (int x = Area().BlockXStart; x <= Area().BlockXEnd; ++x)
            passMoved |= DropDownStraight(x);
    }
    return moved;
}

bool DropLogic::DropFirst(ColumnStep step) {
    for (int x = Area().BlockXStart; x <= Area().BlockXEnd; ++x) {
        if ((this->*step)(x))
            return true;
    }
    return false;
}

bool DropLogic::DropDownStraight(int x) {
    bool moved = false;
    // Going from the bottom up lets a stack fall in one pass. With pieces in rows 3 and 4 above an
    // empty row 5, the lower one goes to 5 and makes room for the other to reach 4.
    for (int y = Area().BlockYEnd; y >= 0; --y) {
        if (CanFall(m_logic.m_blocks(x, y)) && !IsLock(x, y))
            moved |= FallFrom({x, y});
    }
    // The refill waits until the old pieces have fallen, so that the new ones come in on top of
    // them.
    for (int y = Area().BlockYEnd; y >= 0; --y) {
        if (m_logic.PlayingStageData->CheckGridFlag(x, y, GridFlag::Birth) &&
            CheckPosCanDropDown(x, y, false, EDir_Up)) {
            RefillFrom({x, y});
            moved = true;
        }
    }
    return moved;
}

bool DropLogic::FallFrom(Position from) {
    const Position to(from.x, CalDropTarget(from.x, from.y));
    if (to == from)
        return false;
    const BlockPtr block = MoveInGrid(from, to);
    // A piece that is still on its way down this column keeps its speed.
    const bool goesOn = IsInMotion(block) && block->droppingFrom.x == to.x &&
                        !m_logic.PlayingStageData->CheckGridFlag(to.x, to.y, GridFlag::PortalEnd);
    // A fall that goes on keeps its first row and start time. A piece that left row 2 and is sent
    // on from row 4 to row 6 is timed over four rows, without stopping in between.
    if (!goesOn)
        StartFall(*block, from);
    SetMoving(block);
    m_logic.BlockDropStraight(from.x, from.y, to.y);
    // Sets the offset straight away. The piece already belongs to the lower cell, and would
    // otherwise be drawn there for a moment.
    CheckMoveEnd(*block, to);
    return true;
}

// The new pieces all start above the birth cell, one after the other and the lowest first.
void DropLogic::RefillFrom(Position birth) {
    // Set for the time in which the pieces are created, and put back to 0 after the loop.
    m_logic.createYPoint = birth.y;
    const Position above(birth.x, birth.y - 1);
    const int lowest = CalDropTarget(birth.x, birth.y);
    for (int y = lowest; y >= birth.y; --y) {
        m_logic.CreateBlockWithDropConfig(birth.x, y, above.y);
        const BlockPtr block = m_logic.GetBlock(birth.x, y);
        SetMoving(block);
        // This sets the start time that the delay below is added to, so it has to come first.
        StartFall(*block, above);
        block->y_move = WaitingOffset;
        // The start lies in the future for all but the lowest piece. When rows 0 to 3 are filled,
        // row 3 starts at once and row 0 after three intervals. CheckMoveEnd leaves a piece alone
        // until its time has come.
        block->DropingStartTime += core::CustomConfig::Instance().CreateBlockInterval * static_cast<float>(lowest - y);
    }
    m_logic.createYPoint = 0;
}

bool DropLogic::DropDownPortal(int x) {
    const StageData& stage = *m_logic.PlayingStageData;
    for (int y = 0; y <= Area().BlockYEnd; ++y) {
        if (!stage.CheckGridFlag(x, y, GridFlag::PortalEnd) || !IsFree(x, y))
            continue;
        const Position exit(x, y);
        const auto portal = stage.PortalToMap.find(exit.ToInt());
        // An exit without an entry in the map is passed over.
        if (portal == stage.PortalToMap.end())
            continue;
        const Position entrance = portal->second.from;
        if (IsLock(entrance.x, entrance.y) || !CanFall(m_logic.m_blocks[entrance]))
            continue;

        const BlockPtr block = MoveInGrid(entrance, exit);
        SetMoving(block);
        // The fall is timed from the cell just above the exit, so the piece comes out of the
        // portal by one row. Its real origin is recorded separately.
        StartFall(*block, {x, y - 1});
        block->SetDropdownPortal(entrance);
        CheckMoveEnd(*block, exit);
        return true;
    }
    return false;
}

bool DropLogic::DropDownIndirect(int x) {
    const TDirection preferred = IsDropFromLeft ? EDir_LeftUp : EDir_UpRight;
    const TDirection other = IsDropFromLeft ? EDir_UpRight : EDir_LeftUp;
    for (int y = 0; y <= Area().BlockYEnd; ++y) {
        // Rows are searched from the top, so the highest gap that allows a diagonal fall is served
        // first.
        if (!CheckPosCanDropIndirect(x, y) || !CheckPosCanDropDown(x, y, false, EDir_Up))
            continue;
        if (SlideFrom({x, y}, preferred) || SlideFrom({x, y}, other))
            return true;
    }
    return false;
}

bool DropLogic::SlideFrom(Position to, TDirection fromDir) {
    const Position from = GameUtil::GoTo(to, fromDir);
    if (RopeStopIndirect(from, to, fromDir) || !CanFall(m_logic.GetBlockInArea(from.x, from.y)))
        return false;
    const BlockPtr block = MoveInGrid(from, to);
    SetMoving(block);
    // A slide starts its own timing even when the piece was already falling, because CheckMoveEnd
    // reckons with a slide of exactly one row.
    StartFall(*block, from);
    m_logic.BlockDropIndirect(from.x, from.y, to.x, to.y);
    CheckMoveEnd(*block, to);
    return true;
}

// Whatever is in the target cell is overwritten, so callers check beforehand that it is free.
BlockPtr DropLogic::MoveInGrid(Position from, Position to) {
    m_logic.m_blocks[to] = std::exchange(m_logic.m_blocks[from], nullptr);
    return m_logic.m_blocks[to];
}

void DropLogic::SetMoving(const BlockPtr& block) {
    // This must be asked before the state changes, or the piece would look as if it had been
    // moving already and the motion would go unannounced.
    if (!IsInMotion(block))
        ChangeDroppingCount();
    // This also lifts the piece's reshuffle lock.
    engine::Require(block).SetCurState(BlockState::Moving);
}

void DropLogic::StartFall(LogicBlock& block, Position from) const {
    block.droppingFrom = from;
    block.DropingStartTime = m_logic.GetGameTimeSinceStartUp();
}

void DropLogic::CheckMoveEnd(LogicBlock& block, Position to) {
    const float time = m_logic.GetGameTimeSinceStartUp() - block.DropingStartTime;
    // The piece is still waiting for its turn in the refill, and keeps the offset that RefillFrom
    // gave it.
    if (time < 0)
        return;

    const core::CapsConfig& caps = core::CapsConfig::Instance();
    const float width = Area().CurBlockWidth;
    const float height = Area().CurBlockHeight;
    const auto columns = static_cast<float>(to.x - block.droppingFrom.x);
    const auto rows = static_cast<float>(to.y - block.droppingFrom.y);
    const bool slides = to.x != block.droppingFrom.x;
    // Negative offsets lie above the cell. With a height of 100, a speed of 5 and an acceleration
    // of 10, a fall of two rows stands at 100 + 40 - 200 = -60 after 0.2 seconds. After 0.3
    // seconds it would be at 40, past the cell, so the piece lands. A slide has no acceleration.
    const float offset = slides ? time * caps.SlideSpeed * height - height
                                : time * caps.DropSpeed * height + time * time * caps.DropAcc * height - height * rows;
    // Offsets are whole units, so less than one to go is as good as there.
    if (offset > -1) {
        Land(block, to);
        return;
    }
    if (slides)
        block.x_move = static_cast<int>((time * caps.SlideSpeed * width - width) * columns);
    block.y_move = static_cast<int>(offset);
}

void DropLogic::Land(LogicBlock& block, Position cell) {
    block.x_move = 0;
    block.y_move = 0;
    // Update looks after pieces in the Moving state, so this also ends the timing of the fall.
    block.SetCurState(BlockState::MovingEnd);
    block.SetDepthByPosition(cell.x, cell.y);
    m_logic.RefreshBlockAreaPos(cell.x, cell.y);
    needProcessDropDownEnd = true;
}

// Not a mere question: when the piece can fall straight, it is moved here. The two diagonal ways
// are just tested. The three positions are members and are overwritten by each call.
bool DropLogic::CheckDropping(int i, int j) {
    current = {i, j};
    leftDown = GameUtil::GoTo(current, EDir_LeftDown);
    rightDown = GameUtil::GoTo(current, EDir_DownRight);
    return KeepDroping(i, j) || CanSlideTo(current, leftDown, EDir_UpRight) ||
           CanSlideTo(current, rightDown, EDir_LeftUp);
}

bool DropLogic::KeepDroping(int x, int y) {
    return m_logic.m_blocks(x, y) && FallFrom({x, y});
}

// The direction is seen from the target cell, so a slide to the lower left comes from the upper
// right.
bool DropLogic::CanSlideTo(Position from, Position to, TDirection fromDir) const {
    return CheckPosCanDropDown(to.x, to.y, false, EDir_Up) && CheckPosCanDropIndirect(to.x, to.y) &&
           !RopeStopIndirect(from, to, fromDir);
}

void DropLogic::Update(float dt) {
    if (m_isDroping) {
        for (Position cell : Area().Cells()) {
            LogicBlock* block = m_logic.m_blocks[cell].get();
            if (block && block->CurState() == BlockState::Moving)
                CheckMoveEnd(*block, cell);
        }
        m_droppingChangeTime += dt;
        // Each new motion sets the timer back, so the board is recounted once nothing has set off
        // for a while. Until then the flag can stay up although the last piece has landed.
        if (m_droppingChangeTime > RecountInterval)
            RefreshDropingBlockCount();
    }
    if (m_isEating) {
        m_eatingChangeTime += dt;
        if (m_eatingChangeTime > RecountInterval)
            RefreshEatingBlockCount();
    }
}

void DropLogic::ChangeDroppingCount() {
    m_isDroping = true;
    m_droppingChangeTime = 0;
}

void DropLogic::ChangeEatingCount() {
    m_isEating = true;
    m_eatingChangeTime = 0;
}

void DropLogic::RefreshDropingBlockCount() {
    // A recount can lower the flag but not raise it, and a lowered flag spares the search of the
    // board.
    m_isDroping = m_isDroping && AnyBlock(m_logic, &LogicBlock::IsDroping);
    m_droppingChangeTime = 0;
}

void DropLogic::RefreshEatingBlockCount() {
    m_isEating = m_isEating && AnyBlock(m_logic, &LogicBlock::IsEating);
    m_eatingChangeTime = 0;
}

void DropLogic::RefreshDropingOrEating() {
    RefreshDropingBlockCount();
    RefreshEatingBlockCount();
}

bool DropLogic::IsLock(int x, int y) const {
    return engine::Require(m_lockMap).IsLock(x, y) || engine::Require(m_dropLockMap).IsLock(x, y);
}

bool DropLogic::CheckPosCanDropDown(int x, int y, bool checkRopes, TDirection dir) const {
    // The position is tested first, because the lookups after it need a valid cell.
    if (!GameUtil::CheckPosAvailable(x, y) || m_logic.m_blocks(x, y) || m_logic.PlayingStageData->GridData(x, y) == 0)
        return false;
    const StageDataRuntime& layers = *m_logic.runtimeStageData;
    return !layers.IsCovered(x, y) && !layers.IsMidCover(x, y) && !(checkRopes && HasRopes(x, y, dir)) && !IsLock(x, y);
}

int DropLogic::CalDropTarget(int x, int y) const {
    // Returns the starting row when the cell below is taken. The loop relies on IsFree being false
    // below the last row.
    while (IsFree(x, y + 1))
        ++y;
    return y;
}

bool DropLogic::HasRopes(int x, int y, TDirection dir) const {
    return m_logic.runtimeStageData->HasRope({x, y}, dir);
}

// A piece can get round the corner sideways first or downwards first. Ropes stop it when they cut both ways.
bool DropLogic::RopeStopIndirect(Position fromPos, Position pos, TDirection fromDir) const {
    if (m_logic.PlayingStageData->Ropes.empty() || (fromDir != EDir_UpRight && fromDir != EDir_LeftUp) ||
        !GameUtil::CheckPosAvailable(fromPos) || !GameUtil::CheckPosAvailable(pos))
        return false;
    // For a slide from (5, 3) to (4, 4), the sideways way passes (4, 3) and is cut by a rope on
    // the left of the start or on top of the target. The downward way passes (5, 4) and is cut by
    // one below the start or on the right of the target.
    const TDirection leaving = fromDir == EDir_UpRight ? EDir_Left : EDir_Right;
    const TDirection entering = GameUtil::GetOtherDirection(leaving);
    const bool sidewaysFirstIsCut = HasRopes(fromPos.x, fromPos.y, leaving) || HasRopes(pos.x, pos.y, EDir_Up);
    const bool downwardsFirstIsCut = HasRopes(fromPos.x, fromPos.y, EDir_Down) || HasRopes(pos.x, pos.y, entering);
    return sidewaysFirstIsCut && downwardsFirstIsCut;
}

void DropLogic::UpdateLocks() {
    UpdateSlopeLock();
    UpdateSwapLock();
}

void DropLogic::UpdateSlopeLock() {
    m_bSlopeLocked = false;
    // The |= calls the function for every column even after one has reported a lock, which is
    // needed because the call also stores the column's row.
    for (int x = Area().BlockXStart; x <= Area().BlockXEnd; ++x)
        m_bSlopeLocked |= LockSlopeOfColumn(x);
}

// Nothing may slide in under a piece that is on its way down, or that is about to be born.
bool DropLogic::LockSlopeOfColumn(int x) {
    for (int y = Area().BlockYStart; y <= Area().BlockYEnd; ++y) {
        const BlockPtr& block = m_logic.m_blocks(x, y);
        if (IsInMotion(block)) {
            // The lock follows the place where the piece is drawn, not its cell. In row 4 with an
            // offset of -250 and a height of 100, -2.5 + 1 is cut to -1, which gives row 3.
            SetSlopeLock(x, static_cast<int>(static_cast<float>(block->y_move) / Area().CurBlockHeight + 1) + y);
            return true;
        }
        if (!block && IsWaitingForRefill({x, y})) {
            // The gap will be filled from above, so diagonal falls are kept out from the birth
            // cell downwards.
            SetSlopeLock(x, y);
            return true;
        }
        if (y == Area().BlockYEnd - 1)
            SetSlopeLock(x, FreeSlopeLock);
    }
    return false;
}

bool DropLogic::IsWaitingForRefill(Position p) const {
    const StageData& stage = *m_logic.PlayingStageData;
    const StageDataRuntime& layers = *m_logic.runtimeStageData;
    // A box, a cover or a lock on the birth cell holds the refill back, and the column then need
    // not be kept clear for it.
    return stage.CheckGridFlag(p.x, p.y, GridFlag::Birth) && stage.CheckGridFlag(p.x, p.y, GridFlag::GenerateCap) &&
           layers.boxMap[p] <= 0 && !layers.IsCovered(p) && !IsLock(p.x, p.y);
}

void DropLogic::SetSlopeLock(int x, int row) {
    // Just a change of the row asks for the work that follows a drop, so repeated updates of a
    // still board cause none.
    if (std::exchange(m_slopeDropLock.at(x), row) != row)
        needProcessDropDownEnd = true;
}

void DropLogic::UpdateSwapLock() {
    for (int x = Area().BlockXStart; x <= Area().BlockXEnd; ++x) {
        int y = Area().BlockYEnd;
        // Searches upwards for the lowest piece in motion. With motion in rows 2 and 5 the lock is
        // 5, and the rows from 6 on can be swapped.
        while (y >= Area().BlockYStart && !IsInMotion(m_logic.m_blocks(x, y)))
            --y;
        m_swapLock.at(x) = y >= Area().BlockYStart ? y : NoSwapLock;
    }
}

bool DropLogic::CheckMoveWhenDroping(Position p, Position clickMoveSelectPos) const {
    const auto isBelowMotion = [this](Position cell) {
        // The test of x comes before the lookup and also turns down a cleared selection, whose x
        // is -1.
        return cell.x >= 0 && cell.x < BoardSize && cell.y > m_swapLock[cell.x];
    };
    return isBelowMotion(p) && isBelowMotion(clickMoveSelectPos);
}

ColumnFlags DropLogic::GetDropingColumn() const {
    ColumnFlags columns{};
    // One piece in motion is enough to mark its column, and columns outside the area stay
    // unmarked.
    for (Position cell : Area().ColumnCells())
        columns[cell.x] |= IsInMotion(m_logic.m_blocks[cell]);
    return columns;
}

} // namespace board
