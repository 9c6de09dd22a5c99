#pragma once

#include "board/model/BlockColorUtil.h"
#include "board/model/Grid.h"

#include <optional>

namespace board {

class LogicBlock;
class Match3Logic;

// Chooses where planes fly. It scores every cell, favouring what the targets still need and the layers in the way of
// it, and picks the best, at random among equals. A cell is not picked twice until the hit map is cleared.
class GamePlane {
public:
    // The value of a cell that may not be chosen.
    static constexpr int MIN_VALUE = -1000000;

    explicit GamePlane(Match3Logic& logic) : m_logic(logic) {}

    // Notes which kinds the targets still need.
    void ResetCollectTarget();
    void ResetPlaneScore() { m_values.Fill(MIN_VALUE); }

    // Scores the board for a plane on that cell. Its own cell and its neighbours stay eligible whatever the caller
    // asks for, so a plane never goes without a target while there is one.
    void CalcPlaneEatPos(Position planePos, bool canHitNear);
    // The next target by those scores, or the unavailable position.
    Position GetPlaneEatPos();
    // Scores the board with no plane on it, for the editor's overlay.
    const Grid<int>& CalcValues(bool canHitNear);
    void ClearHitMap();

private:
    void ComputeValues(Position planePos, bool canHitNear);
    void MarkNearCells(Position planePos);
    bool IsOutOfReach(Position p, bool canHitNear) const;
    int CellValue(Position p) const;
    TBlockColor ScoringKind(Position p) const;
    int IceValue(Position p) const;
    int KindValue(TBlockColor kind, const LogicBlock* block) const;
    void AddFruitExitBonuses();
    std::optional<int> AddFruitExitBonus(Position fruit);
    void AddFruitPathBonus(Position p, bool rightBelowFruit);
    void MarkHit(Position p);

    Match3Logic& m_logic;
    bool m_planeHitMapChanged = false;
    Grid<int> m_values;
    Grid<bool> m_planeHitMap;
    Grid<bool> m_nearPointMap;
    Grid<int> m_nearLineValue;
    KindTable<bool> m_collectTarget;
};

} // namespace board
