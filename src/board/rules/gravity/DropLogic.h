#pragma once

#include "board/model/LogicBlock.h"
#include "board/rules/BlockArea.h"

namespace board {

class Match3LockMap;

// Lets pieces fall into empty cells: straight down, through portals and diagonally past obstacles, and fills the birth
// cells from above. A piece enters its new cell at once and is then timed on the board's clock until it lands.
class DropLogic {
public:
    explicit DropLogic(Match3Logic& logic) : m_logic(logic) {}

    void InitLogic(const Match3LockMap& lockMap, const Match3LockMap& dropLockMap);
    void ClearLogic();

    // Starts every fall that can start now. True when there was one.
    bool DropDown();
    void Update(float dt);
    // Advances a falling piece, and lands it once it has covered the distance.
    void CheckMoveEnd(LogicBlock& block, Position to);
    // Whether a piece that has just landed has further to go. Straight down it goes on at once.
    bool CheckDropping(int i, int j);

    // Both may stay true for up to a second after the last piece, unless they are recounted.
    bool HasDropingOrEating() const { return m_isDroping || m_isEating; }
    bool IsEating() const { return m_isEating; }
    void ChangeDroppingCount();
    void ChangeEatingCount();
    void RefreshDropingBlockCount();
    void RefreshEatingBlockCount();
    void RefreshDropingOrEating();

    bool IsLock(int x, int y) const;
    // Whether a piece may fall into the cell, entering by side `dir`.
    bool CheckPosCanDropDown(int x, int y, bool checkRopes, TDirection dir) const;
    bool CheckPosCanDropIndirect(int x, int y) const { return y < m_slopeDropLock.at(x); }
    // The lowest row that a piece on the cell could fall to.
    int CalDropTarget(int x, int y) const;
    bool HasRopes(int x, int y, TDirection dir) const;
    // `fromDir` is where the source lies as seen from the target.
    bool RopeStopIndirect(Position fromPos, Position pos, TDirection fromDir) const;

    void UpdateSlopeLock();
    // Some column was locked by the last update.
    bool IsSlopeLocked() const { return m_bSlopeLocked; }
    void UpdateSwapLock();
    // Both cells lie below everything that moves in their columns, so they may be swapped while that falls.
    bool CheckMoveWhenDroping(Position p, Position clickMoveSelectPos) const;
    ColumnFlags GetDropingColumn() const;

    // Has the next frame settle what has landed and start new falls.
    bool needProcessDropDownEnd = false;
    // The side that diagonal falls prefer; it alternates.
    bool IsDropFromLeft = true;

private:
    using ColumnStep = bool (DropLogic::*)(int x);

    void UpdateLocks();
    bool DropAllStraight();
    bool DropFirst(ColumnStep step);
    bool DropDownStraight(int x);
    bool FallFrom(Position from);
    void RefillFrom(Position birth);
    bool DropDownPortal(int x);
    bool DropDownIndirect(int x);
    bool SlideFrom(Position to, TDirection fromDir);
    bool KeepDroping(int x, int y);
    bool CanSlideTo(Position from, Position to, TDirection fromDir) const;

    BlockPtr MoveInGrid(Position from, Position to);
    void SetMoving(const BlockPtr& block);
    void StartFall(LogicBlock& block, Position from) const;
    void Land(LogicBlock& block, Position cell);
    bool IsFree(int x, int y) const { return CheckPosCanDropDown(x, y, true, TDirection::EDir_Up); }
    bool IsWaitingForRefill(Position p) const;
    bool LockSlopeOfColumn(int x);
    void SetSlopeLock(int x, int row);
    const BlockArea& Area() const;

    Match3Logic& m_logic;
    // Taken from the rules when the level starts.
    const BlockArea* m_blockAreaGame = nullptr;
    const Match3LockMap* m_lockMap = nullptr;
    const Match3LockMap* m_dropLockMap = nullptr;

    bool m_bSlopeLocked = false;
    // By column: a diagonal fall may end only above this row.
    std::array<int, BoardSize> m_slopeDropLock{};
    // By column: the lowest row with a piece in motion, or -1.
    std::array<int, BoardSize> m_swapLock{};

    bool m_isDroping = false;
    bool m_isEating = false;
    float m_droppingChangeTime = 0;
    float m_eatingChangeTime = 0;
    // The landed cell and its two lower neighbours, while CheckDropping looks at them.
    Position current;
    Position leftDown;
    Position rightDown;
};

} // namespace board
